/*
 * Replays graph plans on the frame's windows and links the view commands to the computed series. A
 * view command stores ViewMode, the series is computed again, and the matching plan is drawn and
 * followed by its hint. GraphWindowsOpen records whether a drawing has been completed, and
 * ADD_SOLUTIONS relies on it.
 */
#include "forecast/ui/graph_windows.h"

#include "forecast/core/series.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

namespace {

// A configuration the layer refuses is asked once more as the layer adjusted it; the second
// outcome is not used.
void configure(platform::Frame& frame, int width, int height, const std::string& title) {
    platform::WindowConfig config;
    config.width = width;
    config.height = height;
    config.title = title;
    if (!frame.configure(config)) {
        frame.configure(config);
    }
}

// Opening the unit comes before configuring, because the drawing goes to whatever window the frame
// reports as current. The main window needs no opening.
void draw_window(const WindowPlan& plan, platform::Frame& frame) {
    if (!plan.main_window) {
        frame.open_unit(plan.unit, plan.open_title);
    }
    configure(frame, plan.width, plan.height, plan.title);
    platform::GraphicsWindow& w = frame.current();
    w.set_background_colour(plan.background);
    w.clear();
    w.select_font(plan.font);
    w.set_colour(plan.colour);
    for (const GraphicText& text : plan.graphic_texts) {
        w.move_to(text.x, text.y);
        w.out_gtext(text.text);
    }
    for (const TextRow& row : plan.text_rows) {
        w.set_text_position(row.row, row.column);
        w.out_text(row.text);
    }
    // Texts above use pixel and row positions of the whole window. From here on, drawing is
    // confined to the plot area and uses the plan's own coordinates, so moving the texts below
    // this call would shift them.
    w.set_viewport(plan.plot_area.left, plan.plot_area.top, plan.plot_area.right,
                   plan.plot_area.bottom);
    w.set_window(true, plan.coordinates.x_min, plan.coordinates.y_min, plan.coordinates.x_max,
                 plan.coordinates.y_max);
    w.set_colour(plan.colour);
    for (const Segment& s : plan.segments) {
        w.set_line_style(s.style);
        w.move_to_w(s.x1, s.y1);
        w.line_to_w(s.x2, s.y2);
    }
}

void draw(const GraphPlan& plan) {
    ForecastState& s = app().state;
    replay_graph_plan(plan, app().frame);
    // Set before the message box, so the graphs already count as open while the hint is showing.
    s.GraphWindowsOpen = 1;
    app().frame.message_box(plan.hint_text, plan.hint_caption, platform::MessageIcon::Information);
}

}  // namespace

// Old units are closed and the main window is reset before anything is drawn; a later reset would
// wipe a plan that draws in the main window.
void replay_graph_plan(const GraphPlan& plan, platform::Frame& frame) {
    for (const int unit : plan.close_units) {
        frame.close_unit(unit);
    }
    if (plan.reset_main_window) {
        configure(frame, plan.reset_width, plan.reset_height, plan.reset_title);
        frame.current().set_background_colour(BACKGROUND_COLOUR);
        frame.current().clear();
    }
    for (const WindowPlan& window : plan.windows) {
        draw_window(window, frame);
    }
}

void DRAW_DETAILED_GRAPHS() {
    const GraphPlan plan = plan_detailed_graphs(app().state);
    // Lowered only after the plan has been made from the state, then raised again by draw once all
    // windows are replayed.
    app().state.GraphWindowsOpen = 0;
    draw(plan);
}

void DRAW_GENERAL_GRAPHS() {
    const GraphPlan plan = plan_general_graphs(app().state);
    app().state.GraphWindowsOpen = 0;
    draw(plan);
}

void BUILD_SERIES() {
    ForecastState& s = app().state;
    compute_series(s);
    if (s.ViewMode != 0) {
        DRAW_DETAILED_GRAPHS();
    } else {
        DRAW_GENERAL_GRAPHS();
    }
}

void SHOW_DETAILED_VIEW() {
    ForecastState& s = app().state;
    // Without a ready series the command does nothing, and ViewMode keeps its value too.
    if (s.SeriesReady == 0) {
        return;
    }
    s.ViewMode = 1;
    BUILD_SERIES();
}

void SHOW_GENERAL_VIEW() {
    ForecastState& s = app().state;
    if (s.SeriesReady == 0) {
        return;
    }
    s.ViewMode = 0;
    BUILD_SERIES();
}

}  // namespace forecast::ui

/*
 * Turns the series and legends held in ForecastState into window plans for the two graph views. A
 * static table gives each output's units, titles and decimals, and a ViewGeometry gives the sizes
 * of a view. Both plan functions walk that table; view_window builds the frame of a window, its
 * texts are added, and add_curve scales the series and appends the lines. The state is only read,
 * so series, legends, VariedName and GraphWindowsOpen must be set beforehand.
 */
#include "forecast/core/graph_plan.h"

#include <cmath>

#include "forecast/core/number_text.h"

namespace forecast {

namespace {

enum class Output { Q, Qy, Qx, Ssum, Psum, Lsum, V, Lsry, Lsrx };

// One output's windows in both views. Unit 0 stands for the program's main window. Decimals -1
// marks an integer output, whose legend is one row of I2 fields.
struct OutputWindow {
    Output output;
    int detailed_unit;
    const char* open_title;  // short title a child window is opened with
    const char* long_title;
    // Ends in the opening bracket, since graph_heading adds only the closing one.
    const char* detailed_prefix;
    const char* legend_label;
    int decimals;
    // Equal to detailed_unit except for Q and Lsrx, which trade the main window and unit 80
    // between the views.
    int general_unit;
    const char* general_title;
    const char* general_prefix;
};

// In the order of the detailed view; the general view draws them from the bottom up, Q last.
const OutputWindow OUTPUT_WINDOWS[] = {
    {Output::Q, 0, "Q ", "Q - количество межслойных переходов, образующихся при трассировке", "Q(",
     "Q", -1, 80, "Q ", "Q("},
    {Output::Qy, 10, "Qy", "Qy - габаритные размеры коммутационного поля модуля по Y", "Qy(", "Qy",
     2, 10, "Qy ", "Qy("},
    {Output::Qx, 20, "Qx", "Qx - габаритные размеры коммутационного поля модуля по X", "Qx(", "Qx",
     2, 20, "Qx ", "Qx("},
    {Output::Ssum, 30, "Ssum", "Ssum - Суммарная площадь зон реализации цепей", "Ssum(", "Ssum", 0,
     30, "Ssum ", "Ssum("},
    {Output::Psum, 40, "Psum", "Psum - суммарная длина полупериметров зон реализации цепей",
     "Psum(", "Psum", 1, 40, "Psum ", "Psum("},
    {Output::Lsum, 50, "Lsum", "Lsum - суммарная длина межэлементных связей", "Lsum(", "Lsum", 2,
     50, "Lsum ", "Lsum("},
    {Output::V, 60, "V", "V - количество внешних выводов модуля", "V(", "V", -1, 60, "V ", "V("},
    // The short titles "lср.y" and "lср.x" are written with the Cyrillic letters es and er.
    {Output::Lsry, 70, "lср.y", "lcp.y - средняя длина межэлементной связи по Y", "Lsry(", "lcpy",
     2, 70, "lcp.y", "lcp.y("},
    {Output::Lsrx, 80, "lср.x", "lcp.x - средняя длина межэлементной связи по X", "Lsrx(", "lcpx",
     2, 0, "lcp.x ", "lcp.x("},
};

constexpr const char* DETAILED_HINT_CAPTION = "Подробный вид";
constexpr const char* GENERAL_HINT_CAPTION = "Общий вид";
constexpr const char* DETAILED_HINT =
    "    Вид графиков можно сменить на \"Общий\", чтобы, воспользовавшись пунктом \"Расположить "
    "рядом\", выстроить все графики в пределах экрана.\r"
    "    Отдельные решения могут быть добавлены в общий список с помощью пункта меню \"Добавить "
    "решение\".\r"
    "    Выстроить зависимости от других параметров позволяет пункт \"Другие зависимости\" подменю "
    "\"Графики\".";
constexpr const char* GENERAL_HINT =
    "    Для одновременного просмотра всех графиков на экране, можно воспользоваться пунктом "
    "\"Расположить рядом\" подменю \"Графики\". Вид графиков можно сменить на \"Подробный\", чтобы "
    "отобразить все численные значения.\r"
    "    Отдельные решения могут быть добавлены в общий список с помощью пункта меню \"Добавить "
    "решение\".\r"
    "    Выстроить зависимости от других параметров позволяет пункт \"Другие зависимости\".";

// The geometry that differs between the two views.
struct ViewGeometry {
    int width, height;
    PixelRect plot_area;
    WindowRange coordinates;
    float K;
    double first_x, step_x;
};

// K is four times y_max, so eight equal values draw at half height (1200 / 8 = 150) and a value
// reaches the top once it holds a quarter of the sum. The last point lies at x = 24 + 42 * 7 = 318
// of 390 here, and at 10 + 20 * 7 = 150 of 160 in the general view.
const ViewGeometry DETAILED = {620, 450, {61, 42, 450, 341}, {0, 0, 390, 300}, 1200.0f, 24, 42};
const ViewGeometry GENERAL = {200, 130, {20, 15, 181, 116}, {0, 0, 160, 100}, 400.0f, 10, 20};

// Q and V have no case here and would come back as Lsrx, so callers test is_integer_output first.
const RealValues& real_series(const OutputSeries& s, Output o) {
    switch (o) {
        case Output::Qy:
            return s.Qy;
        case Output::Qx:
            return s.Qx;
        case Output::Ssum:
            return s.Ssum;
        case Output::Psum:
            return s.Psum;
        case Output::Lsum:
            return s.Lsum;
        case Output::Lsry:
            return s.Lsry;
        default:
            return s.Lsrx;
    }
}

const IntValues& int_series(const OutputSeries& s, Output o) {
    return o == Output::Q ? s.Q : s.V;
}

bool is_integer_output(Output o) {
    return o == Output::Q || o == Output::V;
}

std::string graph_heading(const char* prefix, const std::string& name) {
    return fit_to_length(prefix + trim_blanks(name) + ")", 12);
}

// The legend rows of an output's eight values: one row for V and Q, two of four for the reals.
std::vector<std::string> output_legend(const OutputWindow& w, const OutputSeries& series) {
    const std::string label = w.legend_label;
    auto pair = [&](int k) {
        // The number k is both the printed index and the index into the series, which is read from
        // 1.
        const std::string value = is_integer_output(w.output)
                                      ? i_field(int_series(series, w.output)[k], 2)
                                      : f_field(real_series(series, w.output)[k], 10, w.decimals);
        return label + std::to_string(k) + "=" + value;
    };
    auto row = [&](int from, int to) {
        std::string text;
        for (int k = from; k <= to; ++k) {
            text += (k == from ? "" : "; ") + pair(k);
        }
        return fit_to_length(text, LEGEND_LENGTH);
    };
    if (is_integer_output(w.output)) {
        return {row(1, 8)};
    }
    return {row(1, 4), row(5, 8)};
}

// A text written to the window's unit as a free-form record: one leading blank.
std::string record_of(const std::string& text) {
    return FreeFormRecord().text(trim_blanks(text)).str();
}

// Appends two axes, then seven polyline pieces and eight verticals. The axes are pushed before the
// scale is tested, so a window without a usable scale still shows them.
void add_curve(WindowPlan& plan, const ViewGeometry& g, const OutputWindow& w,
               const OutputSeries& series) {
    const double x_max = g.coordinates.x_max;
    const double y_max = g.coordinates.y_max;
    plan.segments.push_back({1, 1, x_max, 1, SOLID_LINE});
    plan.segments.push_back({1, 1, 1, y_max, SOLID_LINE});

    const PlotScaleResult scale = is_integer_output(w.output)
                                      ? plot_scale_of(int_series(series, w.output), g.K)
                                      : plot_scale_of(real_series(series, w.output), g.K);
    plan.plot_scale = scale.scale;
    plan.curve_drawn = scale.drawn;
    if (!scale.drawn) {
        return;
    }
    double height[VALUE_COUNT + 1] = {};
    double x[VALUE_COUNT + 1] = {};
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        const double value = is_integer_output(w.output)
                                 ? static_cast<double>(int_series(series, w.output)[k])
                                 : static_cast<double>(real_series(series, w.output)[k]);
        // For the values 1 to 8 the sum is 36, the detailed scale 1200 / 36 = 33.33, and the last
        // point stands at 266.7 of 300. Height shows a value's share of its own series, so curves
        // of different outputs cannot be compared by height.
        height[k] = static_cast<double>(scale.scale) * value;
        x[k] = g.first_x + g.step_x * (k - 1);
    }
    for (int k = 1; k < VALUE_COUNT; ++k) {
        plan.segments.push_back({x[k], height[k], x[k + 1], height[k + 1], SOLID_LINE});
    }
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        plan.segments.push_back({x[k], 1, x[k], height[k], DASHED_LINE});
    }
}

// An output's window in one view: its unit (0 the main window), titles, size and plot area.
WindowPlan view_window(const OutputWindow& w, const ViewGeometry& g, int unit, const char* title) {
    WindowPlan plan;
    plan.main_window = unit == 0;
    plan.unit = unit;
    plan.open_title = plan.main_window ? "" : w.open_title;
    plan.width = g.width;
    plan.height = g.height;
    plan.title = title;
    plan.plot_area = g.plot_area;
    plan.coordinates = g.coordinates;
    return plan;
}

WindowPlan detailed_window(const OutputWindow& w, const ForecastState& state) {
    WindowPlan plan = view_window(w, DETAILED, w.detailed_unit, w.long_title);

    const std::string name = trim_blanks(state.VariedName);
    plan.graphic_texts.push_back({455, 341, fit_to_length(state.VariedName, 2)});
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        // For k = 1 the label starts at pixel 80, a little left of its vertical at about 61 + 24 =
        // 85. The 42 repeats DETAILED.step_x, so a change to that step or to the plot area's left
        // edge must be made here too.
        plan.graphic_texts.push_back(
            {42 * k + 38, 343, fit_to_length(name + std::to_string(k), 3)});
    }
    const std::string heading = graph_heading(w.detailed_prefix, state.VariedName);
    plan.graphic_texts.push_back({30, 26, heading});

    plan.text_rows.push_back({1, 27, heading});
    plan.text_rows.push_back({24, 1, record_of(state.ValuesLegend)});
    // Integer outputs fill row 25 alone and reals fill rows 25 and 26, which keeps row 27 free for
    // the fixed legend. A third legend row would collide with it.
    int row = 25;
    for (const std::string& legend : output_legend(w, state.OutputSeries)) {
        plan.text_rows.push_back({row++, 1, record_of(legend)});
    }
    plan.text_rows.push_back({27, 1, record_of(state.FixedLegend)});
    add_curve(plan, DETAILED, w, state.OutputSeries);
    return plan;
}

WindowPlan general_window(const OutputWindow& w, const ForecastState& state) {
    WindowPlan plan = view_window(w, GENERAL, w.general_unit, w.general_title);
    plan.graphic_texts.push_back({182, 100, fit_to_length(state.VariedName, 2)});
    plan.graphic_texts.push_back({8, 1, graph_heading(w.general_prefix, state.VariedName)});
    add_curve(plan, GENERAL, w, state.OutputSeries);
    return plan;
}

void plan_closing(GraphPlan& plan, const ForecastState& state) {
    // The list covers the child units of both views, so it does not depend on which view was drawn
    // before, and it holds unit 80 even when Q was left out.
    if (state.GraphWindowsOpen == 1) {
        plan.close_units = {80, 70, 60, 50, 40, 30, 20, 10};
    }
}

// The model computes Q only for ModuleKind 2 and leaves it 0 otherwise, which would give a window
// without a curve.
bool drawn_for(const OutputWindow& w, const ForecastState& state) {
    return w.output != Output::Q || state.ModuleSettings.ModuleKind == 2;
}

}  // namespace

PlotScaleResult plot_scale_of(const RealValues& values, float K) {
    float sum = 0.0f;
    for (const float v : values) {
        if (!std::isfinite(v)) {
            return {};
        }
        sum += v;
    }
    // Finite values can still add up to infinity in 32 bits, so the sum is tested as well. A
    // negative sum would turn the curve upside down.
    if (!(sum > 0.0f) || !std::isfinite(sum)) {
        return {};
    }
    const float scale = static_cast<float>(static_cast<double>(K) / static_cast<double>(sum));
    // A tiny positive sum can push the quotient past the 32-bit range; with K = 1200 this happens
    // below about 3.5e-36, and the curve is then left out.
    return {scale, std::isfinite(scale) && scale > 0.0f};
}

PlotScaleResult plot_scale_of(const IntValues& values, float K) {
    // V saturates at 2147483647 in the model, and eight such values add up to 17179869176, which
    // needs more than 32 bits.
    std::int64_t sum = 0;
    for (const std::int32_t v : values) {
        sum += v;
    }
    if (sum <= 0) {
        return {};
    }
    return {static_cast<float>(static_cast<double>(K) / static_cast<double>(sum)), true};
}

GraphPlan plan_detailed_graphs(const ForecastState& state) {
    GraphPlan plan;
    plan_closing(plan, state);
    if (state.GraphWindowsOpen == 1) {
        // Q owns the main window in this view and has no plan unless ModuleKind is 2, so the reset
        // covers what an earlier view put there. The general view needs no reset because it plans
        // Lsrx into the main window unconditionally.
        plan.reset_main_window = true;
        plan.reset_width = DETAILED.width;
        plan.reset_height = DETAILED.height;
        plan.reset_title = PROGRAM_TITLE;
    }
    for (const OutputWindow& w : OUTPUT_WINDOWS) {
        if (drawn_for(w, state)) {
            plan.windows.push_back(detailed_window(w, state));
        }
    }
    plan.hint_text = DETAILED_HINT;
    plan.hint_caption = DETAILED_HINT_CAPTION;
    return plan;
}

GraphPlan plan_general_graphs(const ForecastState& state) {
    GraphPlan plan;
    plan_closing(plan, state);
    // From Lsrx in the main window up to Qy in unit 10, then Q in unit 80.
    for (auto it = std::rbegin(OUTPUT_WINDOWS); it != std::rend(OUTPUT_WINDOWS); ++it) {
        if (it->output != Output::Q) {
            plan.windows.push_back(general_window(*it, state));
        }
    }
    // Index 0 must stay Q's entry. The loop above skips Q by its output and not by its position,
    // so with another entry in front that output would be planned twice and Q lost.
    if (drawn_for(OUTPUT_WINDOWS[0], state)) {
        plan.windows.push_back(general_window(OUTPUT_WINDOWS[0], state));
    }
    plan.hint_text = GENERAL_HINT;
    plan.hint_caption = GENERAL_HINT_CAPTION;
    return plan;
}

}  // namespace forecast

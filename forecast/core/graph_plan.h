#pragma once
// Everything the graph windows show, computed as plain data: which windows, in which order, with
// which titles, sizes, colours, texts, plot areas and line segments. The window layer replays a
// plan; a test reads it without a display.

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/core/state.h"

namespace forecast {

constexpr int BACKGROUND_COLOUR = 8;  // grey of the 16-colour palette
constexpr int DRAWING_COLOUR = 7;     // light grey
constexpr const char* GRAPH_FONT = "t'Arial'h14pb";
constexpr std::uint16_t SOLID_LINE = 0xFFFF;
constexpr std::uint16_t DASHED_LINE = 0xCCCC;
constexpr const char* PROGRAM_TITLE =
    "Программа прогнозирования параметров монтажно-коммутационной схемы";

// Graphic text in the selected font, its upper left corner at a pixel of the window.
struct GraphicText {
    int x = 0, y = 0;
    std::string text;
    bool operator==(const GraphicText&) const = default;
};

// Text in the window's text font at a row and column counted from 1.
struct TextRow {
    int row = 0, column = 0;
    std::string text;
    bool operator==(const TextRow&) const = default;
};

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

// Window coordinates of the plot area, y upwards.
struct WindowRange {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    bool operator==(const WindowRange&) const = default;
};

// A line in window coordinates in the given line style.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint16_t style = SOLID_LINE;
    bool operator==(const Segment&) const = default;
};

struct WindowPlan {
    bool main_window = false;   // the program's main window, opened by nobody
    int unit = 0;               // unit of the child window otherwise
    std::string open_title;     // short title the child window is opened with
    int width = 0, height = 0;  // configuration in pixels
    std::string title;          // configuration title
    int background = BACKGROUND_COLOUR;
    int colour = DRAWING_COLOUR;
    std::string font = GRAPH_FONT;
    std::vector<GraphicText> graphic_texts;  // in drawing order
    std::vector<TextRow> text_rows;          // in writing order
    PixelRect plot_area;
    WindowRange coordinates;
    float plot_scale = 0.0f;        // K over the sum of the eight values
    bool curve_drawn = false;       // false when the sum gives no usable scale
    std::vector<Segment> segments;  // axes, then polyline and verticals when drawn
};

struct GraphPlan {
    std::vector<int> close_units;    // closed first, in this order
    bool reset_main_window = false;  // detailed view over an earlier drawing
    int reset_width = 0, reset_height = 0;
    std::string reset_title;
    std::vector<WindowPlan> windows;  // in drawing order
    std::string hint_text;
    std::string hint_caption;
};

// The plans of the detailed and the general view for the series and legends of the last
// compute_series; GraphWindowsOpen says whether earlier windows are closed first.
GraphPlan plan_detailed_graphs(const ForecastState& state);
GraphPlan plan_general_graphs(const ForecastState& state);

// The scale of a window: K over the sum of the eight values, or nothing (0 with drawn false) when
// that sum is zero or negative or any value is not finite.
struct PlotScaleResult {
    float scale = 0.0f;
    bool drawn = false;
};
PlotScaleResult plot_scale_of(const RealValues& values, float K);
PlotScaleResult plot_scale_of(const IntValues& values, float K);

}  // namespace forecast

/*
 * Checks the window plans that plan_detailed_graphs and plan_general_graphs build from a forecast
 * state, comparing them as plain data. A test starts from a state whose base solution and
 * eight-point series are already computed, may alter the state, then plans one or both views and
 * compares windows, texts, rows and line segments. Order matters throughout: windows, graphic
 * texts, rows and segments are found by index, so a reordered plan fails even with the same
 * content. The detailed and general views differ in size, window order and place of Q, and module
 * kind 2 adds the Q window that kind 1 lacks.
 */
#include "forecast/core/graph_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "forecast/core/model.h"
#include "forecast/core/series.h"

namespace forecast {
namespace {

// A module at its start values, base solution forecast, B varied over eight equal values.
ForecastState drawn_state(int kind) {
    // ParamValues keeps its defaults, so the eight points come out equal and each output series is
    // constant. The flat curves expected further down depend on this.
    ForecastState s;
    s.ModuleSettings.ModuleKind = kind;
    s.ModuleInputs = initial_inputs();
    // Must run before set_series_at, which copies ModuleOutputs into slot 1; in the other order
    // the slot would get outputs not yet computed.
    COMPUTE_FORECAST(s);
    set_series_at(s.OutputSeries, 1, s.ModuleOutputs);
    s.ValuesEntered = 8;
    s.VariedInput = IN_B;
    compute_series(s);
    return s;
}

// One row of a window table. The pointers refer to string literals, so the tables can be copied
// and extended freely.
struct Expected {
    bool main_window;
    int unit;
    // Empty for the main window, which the tables pair with unit 0; child windows have units 10 to
    // 80.
    const char* open_title;
    const char* title;
    const char* heading;
};

void expect_windows(const GraphPlan& plan, const std::vector<Expected>& expected, int width,
                    int height) {
    // Stops this helper before the loop can index past the end of either list. It does not stop
    // the calling test, which goes on to its next line.
    ASSERT_EQ(plan.windows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        const WindowPlan& w = plan.windows[i];
        EXPECT_EQ(w.main_window, expected[i].main_window);
        EXPECT_EQ(w.unit, expected[i].unit);
        EXPECT_EQ(w.open_title, expected[i].open_title);
        EXPECT_EQ(w.title, expected[i].title);
        EXPECT_EQ(w.width, width);
        EXPECT_EQ(w.height, height);
        EXPECT_EQ(w.background, 8);
        EXPECT_EQ(w.colour, 7);
        EXPECT_EQ(w.font, "t'Arial'h14pb");
        // The heading is the last graphic text of a detailed window, the second of a general one.
        const bool detailed = width == 620;
        // A detailed window has the axis name, eight tick labels and then the heading, hence index
        // 9; a general one has no tick labels, hence index 1.
        const GraphicText& heading = w.graphic_texts[detailed ? 9 : 1];
        EXPECT_EQ(heading.text, expected[i].heading);
    }
}

// Units rise in window order, and headings are filled with blanks to twelve characters. In the lср
// titles the open title has Cyrillic letters where the full title has Latin ones; they look alike
// but do not compare equal, so retyping either one breaks the test.
const std::vector<Expected> DETAILED_WINDOWS = {
    {false, 10, "Qy", "Qy - габаритные размеры коммутационного поля модуля по Y", "Qy(B)       "},
    {false, 20, "Qx", "Qx - габаритные размеры коммутационного поля модуля по X", "Qx(B)       "},
    {false, 30, "Ssum", "Ssum - Суммарная площадь зон реализации цепей", "Ssum(B)     "},
    {false, 40, "Psum", "Psum - суммарная длина полупериметров зон реализации цепей",
     "Psum(B)     "},
    {false, 50, "Lsum", "Lsum - суммарная длина межэлементных связей", "Lsum(B)     "},
    {false, 60, "V", "V - количество внешних выводов модуля", "V(B)        "},
    {false, 70, "lср.y", "lcp.y - средняя длина межэлементной связи по Y", "Lsry(B)     "},
    {false, 80, "lср.x", "lcp.x - средняя длина межэлементной связи по X", "Lsrx(B)     "},
};

// The reverse of the detailed order. lcp.x takes the main window here, which leaves unit 80 free
// for Q.
const std::vector<Expected> GENERAL_WINDOWS = {
    {true, 0, "", "lcp.x ", "lcp.x(B)    "},      {false, 70, "lср.y", "lcp.y", "lcp.y(B)    "},
    {false, 60, "V", "V ", "V(B)        "},       {false, 50, "Lsum", "Lsum ", "Lsum(B)     "},
    {false, 40, "Psum", "Psum ", "Psum(B)     "}, {false, 30, "Ssum", "Ssum ", "Ssum(B)     "},
    {false, 20, "Qx", "Qx ", "Qx(B)       "},     {false, 10, "Qy", "Qy ", "Qy(B)       "},
};

TEST(GraphPlan, DetailedViewOfACircuitHasEightChildWindowsAndNoQ) {
    const GraphPlan plan = plan_detailed_graphs(drawn_state(1));
    expect_windows(plan, DETAILED_WINDOWS, 620, 450);
    EXPECT_TRUE(plan.close_units.empty());  // the first drawing closes nothing
    EXPECT_FALSE(plan.reset_main_window);
    EXPECT_EQ(plan.hint_caption, "Подробный вид");
}

TEST(GraphPlan, DetailedViewOfABoardPutsQInTheMainWindow) {
    std::vector<Expected> expected = DETAILED_WINDOWS;
    // Q goes in front, so in a board's detailed plan every other window moves up by one: Qy is at
    // index 1, Ssum at 3, V at 6 and lcp.x at 8. Later tests index by these places.
    expected.insert(
        expected.begin(),
        {true, 0, "", "Q - количество межслойных переходов, образующихся при трассировке",
         "Q(B)        "});
    expect_windows(plan_detailed_graphs(drawn_state(2)), expected, 620, 450);
}

TEST(GraphPlan, GeneralViewOrderAndQInUnit80ForABoard) {
    expect_windows(plan_general_graphs(drawn_state(1)), GENERAL_WINDOWS, 200, 130);
    std::vector<Expected> expected = GENERAL_WINDOWS;
    expected.push_back({false, 80, "Q ", "Q ", "Q(B)        "});
    const GraphPlan plan = plan_general_graphs(drawn_state(2));
    expect_windows(plan, expected, 200, 130);
    EXPECT_EQ(plan.hint_caption, "Общий вид");
}

TEST(GraphPlan, LaterDrawingsCloseEveryUnitFirst) {
    ForecastState s = drawn_state(1);
    // Stands for an earlier drawing. The units to close are then listed from 80 down to 10, even
    // though a circuit has no Q; only the detailed view also resets the main window.
    s.GraphWindowsOpen = 1;
    const std::vector<int> units = {80, 70, 60, 50, 40, 30, 20, 10};
    const GraphPlan detailed = plan_detailed_graphs(s);
    EXPECT_EQ(detailed.close_units, units);
    EXPECT_TRUE(detailed.reset_main_window);
    EXPECT_EQ(detailed.reset_width, 620);
    EXPECT_EQ(detailed.reset_height, 450);
    EXPECT_EQ(detailed.reset_title,
              "Программа прогнозирования параметров монтажно-коммутационной схемы");
    const GraphPlan general = plan_general_graphs(s);
    EXPECT_EQ(general.close_units, units);
    EXPECT_FALSE(general.reset_main_window);
}

TEST(GraphPlan, DetailedWindowTextsAtTheirPlaces) {
    ForecastState s = drawn_state(2);
    // The series must be computed again after the varied input changes, or the plan would label
    // the old B series with tx.
    s.VariedInput = IN_TX;
    compute_series(s);
    const GraphPlan plan = plan_detailed_graphs(s);
    const WindowPlan& q = plan.windows[0];
    // Tick labels step by 42 like the curve points. The first point lies at 61 + 24 = 85 across
    // the window, and its label starts five pixels to the left, at 80.
    const std::vector<GraphicText> texts = {
        {455, 341, "tx"},  {80, 343, "tx1"},         {122, 343, "tx2"}, {164, 343, "tx3"},
        {206, 343, "tx4"}, {248, 343, "tx5"},        {290, 343, "tx6"}, {332, 343, "tx7"},
        {374, 343, "tx8"}, {30, 26, "Q(tx)       "},
    };
    EXPECT_EQ(q.graphic_texts, texts);
    // Q is an integer output, so its eight values fit one row and the window has four rows; a real
    // output takes two rows and has five. The last row lists the inputs other than the varied one,
    // so tx is absent.
    const std::vector<TextRow> rows = {
        {1, 27, "Q(tx)       "},
        {24, 1, " tx1=18; tx2=18; tx3=18; tx4=18; tx5=18; tx6=18; tx7=18; tx8=18"},
        {25, 1, " Q1= 2; Q2= 2; Q3= 2; Q4= 2; Q5= 2; Q6= 2; Q7= 2; Q8= 2"},
        {27, 1, " B= 2; ty=25; nx= 1; ny= 1; C= 7; Hx= 1; Hy= 1; Bz= 3; Bp= 3; t=1.25; n=2.30"},
    };
    EXPECT_EQ(q.text_rows, rows);

    // Real outputs: two rows of four values in their own fields.
    const WindowPlan& qy = plan.windows[1];
    ASSERT_EQ(qy.text_rows.size(), 5u);
    EXPECT_EQ(qy.text_rows[2],
              (TextRow{25, 1, " Qy1=     67.50; Qy2=     67.50; Qy3=     67.50; Qy4=     67.50"}));
    EXPECT_EQ(qy.text_rows[3],
              (TextRow{26, 1, " Qy5=     67.50; Qy6=     67.50; Qy7=     67.50; Qy8=     67.50"}));
    EXPECT_EQ(plan.windows[3].text_rows[2].text,
              " Ssum1=     8217.; Ssum2=     8217.; Ssum3=     8217.; Ssum4=     8217.");
    EXPECT_EQ(plan.windows[4].text_rows[2].text,
              " Psum1=     453.3; Psum2=     453.3; Psum3=     453.3; Psum4=     453.3");
    EXPECT_EQ(plan.windows[7].text_rows[3].text,
              " lcpy5=     14.43; lcpy6=     14.43; lcpy7=     14.43; lcpy8=     14.43");
    EXPECT_EQ(plan.windows[8].text_rows[2].text,
              " lcpx1=     10.39; lcpx2=     10.39; lcpx3=     10.39; lcpx4=     10.39");
}

// A module big enough for its Ssum (1968348160 as stored) to outgrow the F10.0 field: the field
// widens to the value's seven digits and point, no asterisks.
TEST(GraphPlan, ValuesTooWideForTheirFieldAreWrittenWhole) {
    ForecastState s;
    s.ModuleSettings.ModuleKind = 2;
    s.ModuleInputs = initial_inputs();
    s.ModuleInputs.B = 50;
    s.ModuleInputs.nx = 40;
    s.ModuleInputs.ny = 40;
    // Slots count from 1. Each gets the enlarged inputs, so the points match the base solution
    // whichever input is varied.
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        set_inputs_at(s.ParamValues, k, s.ModuleInputs);
    }
    COMPUTE_FORECAST(s);
    set_series_at(s.OutputSeries, 1, s.ModuleOutputs);
    s.ValuesEntered = 8;
    s.VariedInput = IN_TX;
    compute_series(s);
    const GraphPlan plan = plan_detailed_graphs(s);
    EXPECT_EQ(plan.windows[3].text_rows[2].text,
              " Ssum1=1968348000.; Ssum2=1968348000.; Ssum3=1968348000.; Ssum4=1968348000.");
}

TEST(GraphPlan, GeneralWindowsHaveNoTicksAndNoTextRows) {
    const GraphPlan plan = plan_general_graphs(drawn_state(1));
    const WindowPlan& w = plan.windows[0];
    const std::vector<GraphicText> texts = {{182, 100, "B "}, {8, 1, "lcp.x(B)    "}};
    EXPECT_EQ(w.graphic_texts, texts);
    EXPECT_TRUE(w.text_rows.empty());
    EXPECT_EQ(w.plot_area, (PixelRect{20, 15, 181, 116}));
    EXPECT_EQ(w.coordinates, (WindowRange{0, 0, 160, 100}));
}

// Axes, seven polyline pieces through x0, x0 + step, ... and eight dashed verticals.
void expect_curve(const WindowPlan& w, double x_max, double y_max, double x0, double step,
                  double level) {
    // Two axes at 0 and 1, seven pieces at 2 to 8 and eight verticals at 9 to 16. The size is
    // asserted first because the loops below index up to 16.
    ASSERT_EQ(w.segments.size(), 2u + 7u + 8u);
    EXPECT_EQ(w.segments[0], (Segment{1, 1, x_max, 1, 0xFFFF}));
    EXPECT_EQ(w.segments[1], (Segment{1, 1, 1, y_max, 0xFFFF}));
    for (int k = 1; k <= 7; ++k) {
        const Segment& s = w.segments[1 + k];
        EXPECT_EQ(s.x1, x0 + step * (k - 1));
        EXPECT_EQ(s.x2, x0 + step * k);
        // Heights go through a 32-bit scale and may be off by a rounding error, while the x places
        // are whole numbers and compare exactly.
        EXPECT_NEAR(s.y1, level, 1e-3);
        EXPECT_NEAR(s.y2, level, 1e-3);
        EXPECT_EQ(s.style, 0xFFFF);
    }
    for (int k = 1; k <= 8; ++k) {
        const Segment& s = w.segments[8 + k];
        EXPECT_EQ(s.x1, x0 + step * (k - 1));
        EXPECT_EQ(s.x2, s.x1);
        EXPECT_EQ(s.y1, 1);
        EXPECT_NEAR(s.y2, level, 1e-3);
        EXPECT_EQ(s.style, 0xCCCC);
    }
}

TEST(GraphPlan, EqualValuesDrawAHorizontalLineAtHalfHeight) {
    const ForecastState s = drawn_state(2);
    // The loop binds to a member of the returned plan, which keeps the whole temporary alive until
    // the loop ends. A function returning a reference to the windows would not guarantee that.
    for (const WindowPlan& w : plan_detailed_graphs(s).windows) {
        SCOPED_TRACE(w.title);
        EXPECT_EQ(w.plot_area, (PixelRect{61, 42, 450, 341}));
        EXPECT_EQ(w.coordinates, (WindowRange{0, 0, 390, 300}));
        EXPECT_TRUE(w.curve_drawn);
        // With eight equal values v the scale is 1200 / 8v, so each point has height 150 whatever
        // v is. The general view scales by 400, which gives 50 of 100.
        expect_curve(w, 390, 300, 24, 42, 150);
    }
    for (const WindowPlan& w : plan_general_graphs(s).windows) {
        SCOPED_TRACE(w.title);
        expect_curve(w, 160, 100, 10, 20, 50);
    }
}

TEST(GraphPlan, PointHeightsFollowTheScale) {
    ForecastState s = drawn_state(2);
    // V values 1, 1, 1, 1, 1, 1, 1, 9: sum 16, scale 1200/16 = 75.
    s.OutputSeries.V = IntValues{};
    // Written after compute_series and not computed again, since that would replace these values.
    for (int k = 1; k <= 8; ++k) {
        s.OutputSeries.V[k] = k == 8 ? 9 : 1;
    }
    const GraphPlan plan = plan_detailed_graphs(s);
    const WindowPlan& v = plan.windows[6];
    ASSERT_EQ(v.title, "V - количество внешних выводов модуля");
    EXPECT_EQ(v.plot_scale, 75.0f);
    // The seventh piece runs from 24 + 42 * 6 = 276 to 318, and from 1 * 75 to 9 * 75 = 675,
    // although the area ends at 300.
    EXPECT_EQ(v.segments[8], (Segment{276, 75, 318, 675, 0xFFFF}));  // above the area: clipped
    EXPECT_EQ(v.segments[16], (Segment{318, 1, 318, 675, 0xCCCC}));
}

TEST(GraphPlan, NoCurveWithoutAUsableScale) {
    ForecastState s = drawn_state(2);
    // Q of long narrow boards can cancel out or be negative.
    const std::vector<std::int32_t> zero_sum = {5, -5, 3, -3, 0, 0, 7, -7};
    // The sum is -22900, so the scale would be negative; the list above sums to 0 and would divide
    // by zero.
    const std::vector<std::int32_t> negative = {-10275, -12631, 1, 1, 1, 1, 1, 1};
    for (const auto& q : {zero_sum, negative}) {
        for (int k = 1; k <= 8; ++k) {
            s.OutputSeries.Q[k] = q[static_cast<std::size_t>(k - 1)];
        }
        // Copied by value because the plan is a temporary; a reference to its front window would
        // dangle after this line. Q is first in the detailed view and last in the general one.
        const WindowPlan detailed = plan_detailed_graphs(s).windows.front();
        const WindowPlan general = plan_general_graphs(s).windows.back();
        for (const WindowPlan& w : {detailed, general}) {
            SCOPED_TRACE(w.width);
            EXPECT_EQ(w.graphic_texts.back().text.substr(0, 4), "Q(B)");
            EXPECT_FALSE(w.curve_drawn);
            ASSERT_EQ(w.segments.size(), 2u);  // the axes alone
            EXPECT_EQ(w.segments[0].y1, 1);
        }
        EXPECT_EQ(detailed.text_rows.size(), 4u);  // the texts stay
    }
    // A value that is not finite gives no curve either.
    s.OutputSeries.Ssum[3] = std::numeric_limits<float>::infinity();
    // One infinite value makes the sum infinite and the scale 0, and infinity times 0 is not a
    // number, so no point could be placed.
    const WindowPlan ssum = plan_detailed_graphs(s).windows[3];
    ASSERT_EQ(ssum.title, "Ssum - Суммарная площадь зон реализации цепей");
    EXPECT_FALSE(ssum.curve_drawn);
    EXPECT_EQ(ssum.segments.size(), 2u);
    for (const Segment& seg : ssum.segments) {
        EXPECT_TRUE(std::isfinite(seg.y2));
    }
}

TEST(GraphPlan, ScaleOfTheSum) {
    RealValues reals;
    reals.fill(0.5f);
    // Eight halves sum to 4, and 1200 / 4 = 300. Counting a ninth value would give about 266.67.
    EXPECT_EQ(plot_scale_of(reals, 1200.0f).scale, 300.0f);
    reals.fill(0.0f);
    EXPECT_FALSE(plot_scale_of(reals, 1200.0f).drawn);
    reals[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(plot_scale_of(reals, 400.0f).drawn);
    IntValues ints;
    ints.fill(std::numeric_limits<std::int32_t>::max());  // the sum needs more than 32 bits
    // The sum is 17179869176 and the scale about 2.3e-8, tiny but usable. Wrapped to 32 bits the
    // sum would be -8, and no curve would be drawn.
    const PlotScaleResult big = plot_scale_of(ints, 400.0f);
    EXPECT_TRUE(big.drawn);
    EXPECT_GT(big.scale, 0.0f);
}

TEST(GraphPlan, HintTexts) {
    const ForecastState s = drawn_state(1);
    // Adjacent literals join into one text, so the blank ending a piece separates two words. Each
    // \r starts a paragraph, indented by four blanks.
    EXPECT_EQ(plan_detailed_graphs(s).hint_text,
              "    Вид графиков можно сменить на \"Общий\", чтобы, воспользовавшись пунктом "
              "\"Расположить рядом\", выстроить все графики в пределах экрана.\r    Отдельные "
              "решения могут быть добавлены в общий список с помощью пункта меню \"Добавить "
              "решение\".\r    Выстроить зависимости от других параметров позволяет пункт "
              "\"Другие зависимости\" подменю \"Графики\".");
    EXPECT_EQ(plan_general_graphs(s).hint_text,
              "    Для одновременного просмотра всех графиков на экране, можно воспользоваться "
              "пунктом \"Расположить рядом\" подменю \"Графики\". Вид графиков можно сменить на "
              "\"Подробный\", чтобы отобразить все численные значения.\r    Отдельные решения "
              "могут быть добавлены в общий список с помощью пункта меню \"Добавить "
              "решение\".\r    Выстроить зависимости от других параметров позволяет пункт "
              "\"Другие зависимости\".");
}

}  // namespace
}  // namespace forecast

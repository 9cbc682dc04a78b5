#include "forecast/ui/graph_windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "forecast/core/add_variants.h"
#include "forecast/core/model.h"
#include "forecast/tests/ui/program_fixture.h"
#include "forecast/ui/add_solutions.h"

namespace forecast::ui {
namespace {

using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalScript;
using testing::expect_message;
using testing::label_text;
using testing::ProgramTest;

const QString kDetailedCaption = "Подробный вид";
const QString kGeneralCaption = "Общий вид";

// The further values entered and checked, B chosen: what the series and the graphs start from.
class GraphWindows : public ProgramTest {
  protected:
    void ready(int kind) {
        ForecastState& s = state();
        s.ModuleSettings.ModuleKind = kind;
        s.ParamValues = initial_param_values();
        for (int k = 2; k <= 8; ++k) {
            // B takes 12, 22 and so on up to 72 at positions 2 to 8, while the other inputs keep
            // their start values. Distinct values let the tests tell which position a solution
            // came from.
            s.ParamValues.B[k] = 2 + 10 * (k - 1);
        }
        s.ModuleInputs = inputs_at(s.ParamValues, 1);
        // The forecast works on the module kind and the inputs set above and leaves its result in
        // ModuleOutputs, so it has to run before the outputs are copied to solution slot 1 and
        // series position 1.
        COMPUTE_FORECAST(s);
        set_slot_inputs(s.SolutionList, 1, s.ModuleInputs);
        set_slot_outputs(s.SolutionList, 1, s.ModuleOutputs);
        set_series_at(s.OutputSeries, 1, s.ModuleOutputs);
        s.SolutionCount = 1;
        s.ValuesEntered = 8;
        // Without this flag the view routines and ADD_SOLUTIONS do nothing, as the first test
        // shows.
        s.SeriesReady = 1;
        s.VariedInput = IN_B;
    }

    // Runs a view routine and dismisses its hint, which must carry `caption`.
    void show(void (*routine)(), const QString& caption) {
        ModalScript script;
        script.then([caption](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), caption);
            EXPECT_TRUE(box->text().startsWith("    "));
            platform::testing::accept_message(w);
        });
        routine();
    }

    // The window pointer is dereferenced without a check, so the unit must be open; the loops
    // below assert that first.
    std::string title_of(int unit) { return frame.window_title(*frame.unit_window(unit)); }
};

TEST_F(GraphWindows, ViewsNeedTheSeries) {
    // The script has no steps, so a dialog or hint that appeared would not be expected.
    ModalScript script;  // no window may appear
    SHOW_DETAILED_VIEW();
    SHOW_GENERAL_VIEW();
    ADD_SOLUTIONS();
    EXPECT_EQ(state().ViewMode, 1);
    EXPECT_EQ(state().GraphWindowsOpen, 0);
    EXPECT_FALSE(frame.unit_open(10));
}

TEST_F(GraphWindows, DetailedThenGeneralViewOfABoard) {
    ready(2);
    // In the detailed view the eight child windows carry every output except Q, which belongs to
    // the main window.
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    EXPECT_EQ(state().GraphWindowsOpen, 1);
    const std::pair<int, const char*> detailed[] = {
        {10, "Qy - габаритные размеры коммутационного поля модуля по Y"},
        {20, "Qx - габаритные размеры коммутационного поля модуля по X"},
        {30, "Ssum - Суммарная площадь зон реализации цепей"},
        {40, "Psum - суммарная длина полупериметров зон реализации цепей"},
        {50, "Lsum - суммарная длина межэлементных связей"},
        {60, "V - количество внешних выводов модуля"},
        {70, "lcp.y - средняя длина межэлементной связи по Y"},
        {80, "lcp.x - средняя длина межэлементной связи по X"},
    };
    for (const auto& [unit, title] : detailed) {
        ASSERT_TRUE(frame.unit_open(unit)) << unit;
        EXPECT_EQ(title_of(unit), title);
        EXPECT_EQ(frame.unit_window(unit)->image().size(), QSize(620, 450));
    }
    EXPECT_EQ(frame.window_title(frame.main_window()),
              "Q - количество межслойных переходов, образующихся при трассировке");
    EXPECT_EQ(frame.main_window().image().size(), QSize(620, 450));

    show(SHOW_GENERAL_VIEW, kGeneralCaption);
    // ViewMode is 0 for the general view and 1, its start value, for the detailed one.
    EXPECT_EQ(state().ViewMode, 0);
    // The same eight units are used again, but unit 80 now carries Q and lcp.x moves to the main
    // window. The table differs from the detailed one in that last entry as well as in its shorter
    // titles.
    const std::pair<int, const char*> general[] = {
        {10, "Qy "},   {20, "Qx "}, {30, "Ssum "}, {40, "Psum "},
        {50, "Lsum "}, {60, "V "},  {70, "lcp.y"}, {80, "Q "},
    };
    for (const auto& [unit, title] : general) {
        ASSERT_TRUE(frame.unit_open(unit)) << unit;
        EXPECT_EQ(title_of(unit), title);
        EXPECT_EQ(frame.unit_window(unit)->image().size(), QSize(200, 130));
    }
    EXPECT_EQ(frame.window_title(frame.main_window()), "lcp.x ");
    EXPECT_EQ(frame.main_window().image().size(), QSize(200, 130));

    // Back to the detailed view: the main window is reset and carries Q again.
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    // The main window was at 200 by 130 for the general view, so the full size proves that it was
    // set up afresh and not just drawn over.
    EXPECT_EQ(frame.main_window().image().size(), QSize(620, 450));
    EXPECT_EQ(title_of(80), "lcp.x - средняя длина межэлементной связи по X");
}

// Every child window's title bar shows: no window above it in the stack covers it, unless the
// area could not hold the cascade and a later one began at the top-left corner over it.
TEST_F(GraphWindows, EveryTitleBarShowsWhenTheWindowsOpen) {
    ready(2);
    for (void (*view)() : {SHOW_GENERAL_VIEW, SHOW_DETAILED_VIEW}) {
        show(view, view == SHOW_GENERAL_VIEW ? kGeneralCaption : kDetailedCaption);
        const QList<QMdiSubWindow*> stack =
            frame.window()->findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), 9);
        // The windows open one above the other: a window at the corner begins a cascade.
        std::vector<int> cascade_of;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            const bool begins = i > 0 && stack[i]->pos() == QPoint(0, 0);
            cascade_of.push_back(i == 0 ? 0 : cascade_of.back() + (begins ? 1 : 0));
        }
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (stack[i]->isMaximized()) {
                continue;  // the main window lies behind them all
            }
            const int bar = stack[i]->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            const QRect title(stack[i]->geometry().topLeft(), QSize(stack[i]->width(), bar));
            for (qsizetype j = i + 1; j < stack.size(); ++j) {
                if (cascade_of[static_cast<std::size_t>(j)] !=
                    cascade_of[static_cast<std::size_t>(i)]) {
                    continue;
                }
                EXPECT_FALSE(stack[j]->geometry().contains(title))
                    << stack[i]->windowTitle().toStdString() << " under "
                    << stack[j]->windowTitle().toStdString();
            }
        }
    }
}

TEST_F(GraphWindows, CircuitDrawsNoQWindow) {
    ready(1);
    show(SHOW_GENERAL_VIEW, kGeneralCaption);
    // Unit 80 is where the general view would put Q. In the detailed view the same unit holds
    // lcp.x, so it is open again further down.
    EXPECT_FALSE(frame.unit_open(80));
    EXPECT_TRUE(frame.unit_open(70));
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    EXPECT_EQ(title_of(80), "lcp.x - средняя длина межэлементной связи по X");
    // The main window is reset to the program's own title and left empty.
    EXPECT_EQ(frame.window_title(frame.main_window()),
              "Программа прогнозирования параметров монтажно-коммутационной схемы");
}

TEST_F(GraphWindows, DetailedWindowIsGreyWithLightGreyDrawing) {
    ready(1);
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    const QImage image = frame.unit_window(60)->image();  // V
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb light = qRgb(192, 192, 192);
    EXPECT_EQ(image.pixel(615, 5), grey);  // outside every text and the plot area
    int light_in_plot = 0;
    int grey_in_plot = 0;
    // The plot area is 390 by 300 pixels, 117000 in all. More than 100000 grey ones mean that the
    // drawing is thin lines on a grey ground, not a filled shape.
    for (int y = 42; y <= 341; ++y) {
        for (int x = 61; x <= 450; ++x) {
            // The mask drops the alpha byte, so the comparison depends on the three colour
            // channels alone.
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            light_in_plot += p == (light & 0xFFFFFF);
            grey_in_plot += p == (grey & 0xFFFFFF);
        }
    }
    // Two axes of about 300 and 390 pixels, a polyline and the verticals.
    EXPECT_GT(light_in_plot, 690);
    EXPECT_GT(grey_in_plot, 100000);
}

TEST_F(GraphWindows, ZeroSumQSeriesDrawsAxesOnly) {
    ready(2);
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    // The x axis runs along window y = 1; above it, in the middle of the area, only the curve.
    auto light_above_axis = [this] {
        const QImage image = frame.main_window().image();
        int count = 0;
        for (int y = 42; y <= 330; ++y) {
            for (int x = 80; x <= 440; ++x) {
                count += (image.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0;
            }
        }
        return count;
    };
    EXPECT_GT(light_above_axis(), 0);

    // A Q series that sums to zero has no usable scale.
    ForecastState& s = state();
    for (int k = 1; k <= 8; ++k) {
        s.OutputSeries.Q[k] = k % 2 == 0 ? 5 : -5;
    }
    ModalScript script;
    script.then([](QWidget* w) { platform::testing::accept_message(w); });
    DRAW_DETAILED_GRAPHS();
    EXPECT_EQ(light_above_axis(), 0);
    EXPECT_EQ(s.GraphWindowsOpen, 1);
}

// The entries of the text rows as written: the pairs that "; " parts.
std::vector<std::string> entries_of(const std::map<int, std::string>& rows) {
    std::vector<std::string> entries;
    for (const auto& [row, text] : rows) {
        const QStringList parts =
            QString::fromStdString(text).trimmed().split(QStringLiteral("; "));
        for (const QString& part : parts) {
            entries.push_back(part.trimmed().toStdString());
        }
    }
    return entries;
}

// Every entry stands whole in one of the rows, and no row runs past `columns`.
void expect_entries_whole(const std::map<int, std::string>& rows, int columns,
                          const std::vector<std::string>& entries, const std::string& where) {
    for (const auto& [row, text] : rows) {
        EXPECT_LE(QString::fromStdString(text).size(), columns)
            << where << ", row " << row << ": " << text;
    }
    for (const std::string& entry : entries) {
        const bool whole = std::any_of(rows.begin(), rows.end(), [&entry](const auto& row) {
            return row.second.find(entry) != std::string::npos;
        });
        EXPECT_TRUE(whole) << where << ": " << entry;
    }
}

// The same of the rows a window shows, in the columns it shows.
void expect_entries_whole(const platform::GraphicsWindow& window,
                          const std::vector<std::string>& entries, const std::string& where) {
    expect_entries_whole(window.shown_text_rows(), window.shown_text_columns(), entries, where);
}

// A frame narrower than a detailed window cuts it; its text rows run again through the columns it
// shows, as they do in a window narrowed by hand, and the grown frame gives it its size back.
TEST_F(GraphWindows, DetailedWindowsKeepEveryEntryWholeInANarrowFrame) {
    ready(2);
    frame.window()->showNormal();
    frame.window()->resize(500, 700);
    QCoreApplication::processEvents();
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    QCoreApplication::processEvents();
    const QRect room = qobject_cast<QMdiArea*>(frame.client_area())->viewport()->rect();
    std::map<int, std::map<int, std::string>> cut_rows;
    std::map<int, int> cut_columns;
    for (int unit = 10; unit <= 80; unit += 10) {
        const platform::GraphicsWindow& w = *frame.unit_window(unit);
        EXPECT_LE(w.parentWidget()->width(), room.width()) << unit;
        EXPECT_LT(w.width(), 620) << unit;
        cut_rows[unit] = w.shown_text_rows();
        cut_columns[unit] = w.shown_text_columns();
    }

    frame.window()->showMaximized();
    QCoreApplication::processEvents();
    for (int unit = 10; unit <= 80; unit += 10) {
        const platform::GraphicsWindow& w = *frame.unit_window(unit);
        EXPECT_EQ(w.size(), QSize(620, 450)) << unit;
        EXPECT_FALSE(w.text_scroll_bar_shown()) << unit;
        // At its given size the window shows its rows as they were written.
        const std::map<int, std::string> rows = w.shown_text_rows();
        // The heading, the values, one output row for V or two, the fixed inputs.
        ASSERT_EQ(rows.size(), unit == 60 ? 4u : 5u) << unit;
        EXPECT_NE(rows.at(27).find("Bz= 3; Bp= 3; t=1.25; n=2.30"), std::string::npos);
        const std::vector<std::string> entries = entries_of(rows);
        expect_entries_whole(w, entries, "given size");
        expect_entries_whole(cut_rows[unit], cut_columns[unit], entries,
                             "cut by the frame, unit " + std::to_string(unit));
    }

    // Narrowed by hand, the lcp.x window lays its rows out again for the new width.
    platform::GraphicsWindow& lcpx = *frame.unit_window(80);
    const std::vector<std::string> entries = entries_of(lcpx.shown_text_rows());
    for (const int width : {480, 350, 230}) {
        lcpx.parentWidget()->resize(width, lcpx.parentWidget()->height());
        QCoreApplication::processEvents();
        expect_entries_whole(lcpx, entries, "width " + std::to_string(width));
        EXPECT_TRUE(lcpx.text_scroll_bar_shown()) << width;  // the rows now need more height
    }
}

// Dialog 113 with the captions of B's further values, ticking the boxes of `values`.
ModalScript::Step add_step(std::vector<int> values, ForecastState& s) {
    // The values are copied into the step, but the state is held by reference and must outlive the
    // script that runs it.
    return [values, &s](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Добавить решения");
        EXPECT_EQ(control<QAbstractButton>(w, 1120)->text(), "B =12");
        EXPECT_EQ(control<QAbstractButton>(w, 1126)->text(), "B =72");
        EXPECT_EQ(label_text(w, 1127),
                  "tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1");
        EXPECT_EQ(label_text(w, 1128), "Bz =  3; Bp =  3; t = 1.25; n = 2.30");
        // The boxes are expected empty at each opening, including the second one in the next test,
        // after values have already been added.
        for (int id = 1120; id <= 1126; ++id) {
            EXPECT_FALSE(control<QAbstractButton>(w, id)->isChecked());
        }
        for (const int k : values) {
            // Boxes 1120 to 1126 stand for positions 2 to 8: position 5 is box 1123.
            click(w, 1120 + k - 2);
            EXPECT_TRUE(s.AddSelection[k]);  // at the click
        }
        click(w, 1);
    };
}

TEST_F(GraphWindows, AddingTickedValuesOnce) {
    ready(1);
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    {
        ModalScript script;
        script.then(add_step({3, 5}, state()));
        ADD_SOLUTIONS();
    }
    EXPECT_EQ(state().SolutionCount, 3);
    EXPECT_EQ(state().SolutionList.B[2], 22);
    EXPECT_EQ(state().SolutionList.B[3], 42);
    {
        ModalScript script;  // the same values again: nothing more
        script.then(add_step({3, 5}, state()));
        ADD_SOLUTIONS();
    }
    EXPECT_EQ(state().SolutionCount, 3);
}

TEST_F(GraphWindows, AFullListIsToldAndKept) {
    ready(1);
    show(SHOW_DETAILED_VIEW, kDetailedCaption);
    state().SolutionCount = MAX_SOLUTIONS - 1;
    ModalScript script;
    script.then(add_step({2, 3}, state())).then([](QWidget* w) {
        expect_message(w, "Возможное количество различных решений достигнуто.", "Ввод закончен");
    });
    ADD_SOLUTIONS();
    EXPECT_EQ(state().SolutionCount, MAX_SOLUTIONS);
    EXPECT_EQ(state().SolutionList.B[MAX_SOLUTIONS], 12);
}

}  // namespace
}  // namespace forecast::ui

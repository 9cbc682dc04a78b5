// The forms are readable: every text shows whole by the font's metrics, clear of other controls
// and frame lines, and the fixed cells of the confirmation grids hold their design-time texts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "common/cp1251.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box.h"
#include "platform/testing/layout_check.h"
#include "uncertainty/core/number_text.h"
#include "uncertainty/core/report.h"
#include "uncertainty/core/sweep.h"
#include "uncertainty/tests/small_decision_report.h"
#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

class FormLayout : public ::testing::Test {
  protected:
    FormLayout() { boxes.then_every(platform::testing::accept_message); }

    void SetUp() override {
        XSet& x = program.state.XSet;
        x.nX = 6;
        YSet& y = program.state.YSet;
        y.nY = 7;
        // The longest texts the entry masks let through.
        for (int s = 1; s <= kMaxSolutions; ++s) {
            const float solution[] = {999, 999, 28, 33, 99.9f, 99.9f};
            for (int p = X_Nx; p <= X_Lsry; ++p) {
                x.value(p, s) = solution[p - 1];
            }
        }
        for (int c = 1; c <= kMaxCombinations; ++c) {
            const float combination[] = {96, 14, 3, 3, 5, 5, 2.51f, 3.01f, 0.76f};
            for (int f = Y_B; f <= Y_r; ++f) {
                y.value(f, c) = combination[f - 1];
            }
        }
    }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
    // Members are initialised in the order they are declared, so this reference has to stay below
    // run.
    Program& program = run.program;
};

// The report screen shows its widest lines whole only where the screen has room for them: on a
// screen of the designers' size (1280 x 1024), as the tests' platform is set up.
bool OnTheDesignersScreen() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    return screen.width() >= 1280 && screen.height() >= 1024;
}

// Settled as on screen and checked by the font's metrics.
::testing::AssertionResult Readable(QWidget* form) {
    // The form is settled before it is measured, and the result is kept while the form is hidden,
    // so that it does not stay open behind the next one.
    platform::testing::settle(form);
    ::testing::AssertionResult result = platform::testing::readable(form);
    form->hide();
    return result;
}

TEST_F(FormLayout, EveryFormShowsItsTextsWhole) {
    EXPECT_TRUE(Readable(run.main));
    EXPECT_TRUE(Readable(new TInputF(program, run.main)));
    EXPECT_TRUE(Readable(new TInputxF(program, run.main)));
    EXPECT_TRUE(Readable(new TInputy2F(program, run.main)));
    EXPECT_TRUE(Readable(new TreqF(program, run.main)));
    EXPECT_TRUE(Readable(new TMatrSelF(program, run.main)));
    EXPECT_TRUE(Readable(new TExpertF(program, run.main)));
    EXPECT_TRUE(Readable(new TInpgrfF(program, run.main)));
    EXPECT_TRUE(Readable(new TSelGrfF(program, run.main)));
    EXPECT_TRUE(Readable(new TAboutF(program, run.main)));
    // The charts draw texts of their own, checked below; their form shows its caption whole.
    auto* charts = new TGrafF(program, run.main);
    platform::testing::settle(charts);
    const std::string caption = platform::testing::caption_fault(charts);
    EXPECT_TRUE(caption.empty()) << caption;
    charts->hide();

    // The result of a decision with the longest head texts, for either kind of module.
    program.state.CriterionFlags[OUT_Lsrx] = 1;
    program.state.OpinionSlots[1] = {1, 1, 0};
    program.state.ExpertCount = 1;
    program.state.SlotCount = 2;
    for (const std::uint8_t kind : {0, 1}) {
        program.state.ModuleSettings = {kind, 3, 2};
        const DecisionOutcome decided =
            RunDecision(program.state, program.report_path, program.separator);
        ASSERT_TRUE(decided.computed);
        auto* result = new TResultF(program, run.main, decided.texts);
        EXPECT_EQ(result->Label(50)->text(),
                  kind == 1 ? "печатная плата" : "интегральная микросхема");
        EXPECT_TRUE(Readable(result)) << "module kind " << int(kind);
    }
}

// The report file of the small decision followed by a payoff matrix of nX solutions and the most
// combinations, every cell `value`; its lines.
std::vector<std::string> WriteWideReport(const Program& program, int nX, long double value) {
    PayoffMatrix wide;
    for (int i = 1; i <= nX + 1; ++i) {
        for (int j = 1; j <= PayoffMatrix::columns; ++j) {
            wide(i, j) = value;
        }
    }
    std::vector<std::string> lines = testing::SmallDecisionReport("0,75", "0,75   ");
    for (const std::string& line : WritePayoffMatrix(wide, "Ssum", nX, kMaxCombinations, ",")) {
        lines.push_back(line);
    }
    EXPECT_TRUE(common::write_file_atomic(program.report_path,
                                          *common::utf8_to_cp1251(common::join_crlf_lines(lines)))
                    .ok());
    return lines;
}

// Values of fifteen whole digits and a via count without value widen the result form's value
// cells and frames, and the report screen takes the widest line of a report whose table columns
// grew for scientific values of three significant digits.
TEST_F(FormLayout, TheLongestValueTextsShowWhole) {
    if (!OnTheDesignersScreen()) {
        GTEST_SKIP() << "needs a screen of 1280 x 1024";
    }
    ResultTexts texts;
    texts.ModuleKindText = "печатная плата";
    texts.PinLayoutText = "равномерно по периметру коммутационного поля модуля";
    texts.PlacementCriterionText = "элементы располагаются случайным образом";
    texts.inputs = {"999", "999", "28", "33",   "96",   "14",  "3",
                    "3",   "5",   "5",  "2,51", "3,01", "0,76"};
    texts.outputs.fill("888888888888888");
    texts.Q = "не определено";
    texts.QRowShown = true;
    auto* result = new TResultF(program, run.main, texts);
    EXPECT_EQ(result->Label(41)->text(), "888888888888888");
    EXPECT_TRUE(Readable(result));

    const std::vector<std::string> lines = WriteWideReport(program, 1, -2.786e15L);
    // Eleven columns of nine characters ("-2,79E15" and a blank) after the row label.
    EXPECT_EQ(common::utf8_length(lines[lines.size() - 4]), 7u + 11u * 9u);
    auto* screen = new TScreenF(program, run.main);
    EXPECT_TRUE(Readable(screen));
}

// The about text wraps at its box's width, so nothing of it lies sideways: no sideways bar shows,
// and the cursor taken to the end of each of its first lines (the widest among them) leaves the
// text where it is, every line's first letters in sight.
TEST_F(FormLayout, TheAboutTextWrapsInsideItsBox) {
    auto* about = new TAboutF(program, run.main);
    platform::testing::settle(about);
    QCoreApplication::processEvents();
    EXPECT_FALSE(about->Memo1->horizontalScrollBar()->isVisible());
    for (int line = 1; line <= 10; ++line) {
        QTest::keyClick(about->Memo1, Qt::Key_End);
        EXPECT_EQ(about->Memo1->horizontalScrollBar()->value(), 0) << "line " << line;
        QTest::keyClick(about->Memo1, Qt::Key_Down);
    }
    about->hide();
}

// Shown as on screen: the window's frame inside the screen's available area.
::testing::AssertionResult InsideTheScreen(QWidget* window) {
    platform::testing::settle(window);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    window->hide();
    if (area.contains(frame)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << window->objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " "
           << frame.width() << "x" << frame.height() << " on " << area.width() << "x"
           << area.height();
}

// A report of two solutions and seven combinations with cells of thirteen characters is wider
// than the screen: the report screen stays inside it, its box and both scroll bars inside the
// form, and the box scrolls sideways to the lines' ends.
TEST_F(FormLayout, TheReportScreenStaysInsideTheScreenAndScrolls) {
    const std::vector<std::string> lines = WriteWideReport(program, 2, -888888888888.0L);
    EXPECT_EQ(common::utf8_length(lines[lines.size() - 5]), 7u + 11u * 14u);
    auto* screen = new TScreenF(program, run.main);
    EXPECT_TRUE(InsideTheScreen(screen));
    const QRect inside(QPoint(0, 0), screen->size());
    EXPECT_TRUE(inside.contains(screen->Memo1->geometry()));
    EXPECT_TRUE(inside.contains(screen->Button1->geometry()));
    platform::testing::settle(screen);
    EXPECT_TRUE(screen->Memo1->verticalScrollBar()->isVisible());
    EXPECT_GT(screen->Memo1->horizontalScrollBar()->maximum(), 0);
    screen->hide();
}

// Value texts that widen the result form: its buttons stay centred below the frames, and a form
// that would grow past the screen stops at its edge, the result panel scrolling sideways.
TEST_F(FormLayout, TheResultFormWidensInsideTheScreen) {
    for (const int digits : {60, 400}) {
        ResultTexts texts;
        texts.inputs.fill("1");
        texts.outputs.fill(std::string(static_cast<std::size_t>(digits), '8'));
        texts.Q = "0";
        texts.QRowShown = true;
        auto* result = new TResultF(program, run.main, texts);
        EXPECT_GT(result->width(), 514) << digits;
        EXPECT_TRUE(InsideTheScreen(result)) << digits;
        const int pair_centre = (result->Button1->x() + result->Button2->geometry().right()) / 2;
        EXPECT_LE(std::abs(pair_centre - result->width() / 2), 1) << digits;
        const auto* scroll = result->findChild<QScrollArea*>();
        const QFrame* frame = result->findChild<QFrame*>("Bevel14");
        ASSERT_NE(frame, nullptr);
        const int frames_right = frame->mapTo(result->Panel1, QPoint(frame->width(), 0)).x();
        if (digits == 60) {
            // Fits on the screen: the frames end inside the form, nothing scrolls.
            EXPECT_EQ(scroll, nullptr);
            EXPECT_LT(frames_right, result->width());
        } else {
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->widget(), result->Panel1);
            platform::testing::settle(result);
            EXPECT_GE(scroll->horizontalScrollBar()->maximum(), frames_right - result->width());
            // The sideways bar stands below the panel: no frame's lower edge goes under it.
            ASSERT_TRUE(scroll->horizontalScrollBar()->isVisible());
            for (const QFrame* bevel : result->Panel1->findChildren<QFrame*>()) {
                if (bevel->objectName().startsWith("Bevel") && bevel->isVisibleTo(result)) {
                    EXPECT_LT(bevel->geometry().bottom(), scroll->viewport()->height())
                        << bevel->objectName().toStdString();
                }
            }
            EXPECT_LE(result->Panel2->y(), result->height() - result->Panel2->height());
            EXPECT_GE(result->Panel2->y(), scroll->geometry().bottom() + 1);
            result->hide();
        }
    }
}

// Menu pop-ups and message boxes are windows of their own; they speak in the face of the forms.
TEST(FormFont, MenusAndMessageBoxesUseIt) {
    const std::string form = platform::FormFont().toString().toStdString();
    std::string shown;
    platform::testing::ModalScript boxes({[&shown](QWidget* box) {
        shown = box->findChild<QLabel*>("qt_msgbox_label")->font().toString().toStdString();
        platform::testing::accept_message(box);
    }});
    testing::RunFolder folder;
    testing::StartedProgram run;
    const QList<QAction*> titles = run.main->menuBar()->actions();
    ASSERT_FALSE(titles.isEmpty());
    for (QAction* title : titles) {
        if (title->menu() != nullptr) {
            EXPECT_EQ(title->menu()->font().toString().toStdString(), form)
                << title->text().toStdString();
        }
    }
    platform::ShowMessage(run.main, "Начать печать?", "Вывод результатов на печать");
    EXPECT_EQ(shown, form);
}

// The study grid: every field inside its row's and its column's frame, of its row's width.
TEST_F(FormLayout, StudyFieldsStandInsideTheirFrames) {
    auto* study = new TInpgrfF(program, run.main);
    EXPECT_TRUE(Readable(study));
    std::vector<QRect> rows;
    std::vector<QRect> columns;
    // QLabel is a QFrame too, so the search also returns labels; the shape test below keeps just
    // the panel frames.
    for (const QFrame* frame : study->Panel1->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (frame->frameShape() == QFrame::Panel) {
            // contentsRect is relative to the frame itself. Moving it by the frame's position puts
            // it in the panel's coordinates, which the field geometries are compared in. A frame
            // wider than tall is a row, any other a column.
            const QRect inner = frame->contentsRect().translated(frame->pos());
            (frame->width() > frame->height() ? rows : columns).push_back(inner);
        }
    }
    // The search order says nothing about position. Sorting rows from the top and columns from the
    // left makes rows[k - 1] the frame of input k and columns[p - 1] that of value p.
    std::sort(rows.begin(), rows.end(), [](QRect a, QRect b) { return a.y() < b.y(); });
    std::sort(columns.begin(), columns.end(), [](QRect a, QRect b) { return a.x() < b.x(); });
    // The loops below index both lists, so wrong counts have to end the test here.
    ASSERT_EQ(rows.size(), 12u);
    ASSERT_EQ(columns.size(), 7u);
    // One width per input, in input order; the last two belong to tr and n, whose fields hold
    // decimals such as 1,25.
    const int widths[] = {20, 20, 20, 25, 25, 20, 15, 15, 15, 15, 27, 27};
    for (int k = 1; k <= 12; ++k) {
        for (int p = 1; p <= 7; ++p) {
            const QRect field = study->Field(k, p)->geometry();
            EXPECT_EQ(field.width(), widths[k - 1]) << k << p;
            EXPECT_TRUE(rows[k - 1].contains(field)) << "MaskEdit" << k << p;
            EXPECT_TRUE(columns[p - 1].contains(field)) << "MaskEdit" << k << p;
        }
    }
    // The grid closes: no column frame runs past the row frames.
    for (const QRect& column : columns) {
        // QRect::right() is x + width - 1, the last pixel inside. The added 1 lets a column reach
        // one pixel past the inner edge of the top row, which serves as the measure for the grid.
        EXPECT_LE(column.right(), rows.front().right() + 1) << column.x();
    }
}

// The report screen holds the widest report line unbroken and ends on a whole line, with a
// report as a decision writes it and with a payoff row of the most combinations.
TEST_F(FormLayout, ReportScreenShowsEveryReportLineWhole) {
    if (!OnTheDesignersScreen()) {
        GTEST_SKIP() << "needs a screen of 1280 x 1024";
    }
    QStringList report;
    for (const std::string& line : testing::SmallDecisionReport("0,75", "0,75   ")) {
        report << Utf8(line);
    }
    report << QString(kReportColumns, QLatin1Char('9'));
    auto* screen = new TScreenF(program, run.main);
    screen->Memo1->SetText(report.join("\r\n"));
    EXPECT_TRUE(Readable(screen));
}

TEST_F(FormLayout, EveryChartDrawsWhereNoOtherChartCoversIt) {
    auto* charts = new TGrafF(program, run.main);
    const QRect inside(QPoint(0, 0), charts->size());
    std::vector<QRect> drawn;
    for (int c = 1; c <= kOutputCount; ++c) {
        // The area that draws is the chart view inside the control, so its rectangle is measured,
        // not the control's.
        const QWidget* view = charts->VtChart(c)->findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        // Each view has its own parent, so its origin is mapped to the form before the rectangles
        // are compared.
        drawn.emplace_back(view->mapTo(charts, QPoint(0, 0)), view->size());
        EXPECT_TRUE(inside.contains(drawn.back())) << c;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Starting at i + 1 compares each pair once and no chart with itself.
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(drawn[i].intersects(drawn[j]))
                << "VtChart" << i + 1 << " VtChart" << j + 1;
        }
    }
}

// With the study's initial values, the charts of every input show each text whole: no label of
// either axis and no title is cut to "...".
TEST_F(FormLayout, ChartsOfEveryInputShowTheirTextsWhole) {
    program.state.ModuleSettings.ModuleKind = 1;
    ASSERT_TRUE(SweepPress(program.state, InitialSweepTexts(), program.separator).admitted);
    for (int k = 1; k <= kSweepInputCount; ++k) {
        program.state.SweepParam = static_cast<std::uint8_t>(k);
        auto* charts = new TGrafF(program, run.main);
        platform::testing::settle(charts);
        charts->grab();
        for (int c = 1; c <= kOutputCount; ++c) {
            const QGraphicsScene* scene = charts->VtChart(c)->chart()->scene();
            for (const QGraphicsItem* item : scene->items()) {
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
                    EXPECT_FALSE(text->toPlainText().endsWith("..."))
                        << "input " << k << ", VtChart" << c << ": "
                        << text->toPlainText().toStdString();
                }
            }
        }
        charts->hide();
    }
}

TEST_F(FormLayout, GridCellsHoldTheirDesignTextsWhole) {
    // Clears the counts from SetUp before the form is created, so that the cells are checked with
    // their design texts and not with stored values.
    program.state.XSet.nX = 0;
    program.state.YSet.nY = 0;
    auto* req = new TreqF(program, run.main);
    // Measures the text in the cell's own font; a text exactly as wide as the cell still fits.
    const auto fits = [](const QLabel* cell) {
        return QFontMetrics(cell->font()).horizontalAdvance(cell->text()) <= cell->width();
    };
    for (int s = 1; s <= kMaxSolutions; ++s) {
        for (int p = X_Nx; p <= X_Lsry; ++p) {
            EXPECT_TRUE(fits(req->XCell(p, s))) << req->XCell(p, s)->objectName().toStdString();
        }
    }
    for (int c = 1; c <= kMaxCombinations; ++c) {
        for (int f = Y_B; f <= Y_r; ++f) {
            EXPECT_TRUE(fits(req->YCell(f, c))) << req->YCell(f, c)->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace uncertainty

// The nine dependency charts as the chart form builds them from the interrelation study.

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <cmath>

#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"

namespace uncertainty {
namespace {

class Charts : public ::testing::Test {
  protected:
    Charts() { boxes.then_every(platform::testing::accept_message); }

    // The study on its initial values, then the selection form.
    TSelGrfF* StudyDone() {
        run.main->N7->setEnabled(true);
        run.main->N7->trigger();
        program.InpgrfF->Button1->click();
        return program.SelGrfF;
    }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
    Program& program = run.program;
};

TEST_F(Charts, TitlesLabelsAndValuesOfTheChosenInput) {
    TSelGrfF* choice = StudyDone();
    ASSERT_TRUE(choice->isVisible());
    choice->RadioGroup1->Item(11)->click();
    EXPECT_EQ(program.state.SweepParam, 12);
    choice->Button1->click();
    TGrafF* charts = program.GrafF;
    ASSERT_TRUE(charts->isVisible());
    EXPECT_TRUE(boxes.seen().empty());

    const char* titles[] = {"Lsrx(n)", "Lsry(n)", "V(n)",  "Lsum(n)", "Psum(n)",
                            "Ssum(n)", "Ox(n)",   "Oy(n)", "Q(n)"};
    const char* axes[] = {"Lsr.x", "Lsr.y", "V", "Lsum", "Psum", "Ssum", "Ox", "Oy", "Q"};
    // Point 1 has every input at its first value; the texts are cut to seven characters.
    const char* first_values[] = {"10,3923", "14,4337", "7",    "322,738", "453,345",
                                  "8217,39", "67,5",    "67,5", "1,20437"};
    const char* labels[] = {"2,3", "2,31", "2,32", "2,33", "2,34", "2,35", "2,36"};
    for (int c = 1; c <= kOutputCount; ++c) {
        const platform::Chart* chart = charts->VtChart(c);
        EXPECT_EQ(chart->objectName(), "VtChart" + QString::number(c));
        EXPECT_EQ(chart->TitleText(), titles[c - 1]);
        EXPECT_EQ(chart->AxisTitle(), axes[c - 1]);
        EXPECT_EQ(chart->Data(1), first_values[c - 1]) << c;
        for (int p = 1; p <= kSweepColumns; ++p) {
            EXPECT_EQ(chart->ColumnLabel(p), labels[p - 1]);
        }
    }
    // An integrated circuit, as the settings are at start: no Q chart.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_FALSE(charts->VtChart(c)->isHidden());
    }
    EXPECT_TRUE(charts->VtChart(9)->isHidden());
    EXPECT_DOUBLE_EQ(charts->VtChart(7)->Value(1), 67.5);
}

TEST_F(Charts, RepeatedValuesKeepTheirPlacesAndBackKeepsTheChosenInput) {
    TSelGrfF* choice = StudyDone();
    choice->RadioGroup1->Item(6)->click();
    choice->Button1->click();
    TGrafF* charts = program.GrafF;
    EXPECT_EQ(charts->VtChart(4)->TitleText(), "Lsum(Hx)");
    const char* labels[] = {"1", "2", "3", "3", "3", "3", "3"};
    for (int p = 1; p <= kSweepColumns; ++p) {
        EXPECT_EQ(charts->VtChart(4)->ColumnLabel(p), labels[p - 1]);
    }

    charts->Button2->click();
    EXPECT_FALSE(charts->isVisible());
    TSelGrfF* again = program.SelGrfF;
    ASSERT_NE(again, choice);
    EXPECT_EQ(again->RadioGroup1->ItemIndex(), 6);
    EXPECT_EQ(program.state.SweepParam, 7);
    again->Button1->click();
    EXPECT_EQ(program.GrafF->VtChart(1)->TitleText(), "Lsrx(Hx)");
    // "Отмена" of a selection builds no charts and leaves the decision step where it was.
    TGrafF* shown = program.GrafF;
    program.GrafF->Button2->click();
    program.SelGrfF->Button2->click();
    EXPECT_EQ(program.GrafF, shown);
    EXPECT_FALSE(run.main->N3->isEnabled());
}

// The study's first values are those of B 96, Nx 1, Ny 17, C 14 on a printed board: every point
// with all inputs at their first value has a via count without value (Ox·Oy/tr - Lsum/2 =
// -708.84), which the Q chart leaves out; its axis spans the other points and zero only.
TEST_F(Charts, AViaCountWithoutValueIsLeftOutOfTheQChart) {
    program.state.ModuleSettings.ModuleKind = 1;
    run.main->N7->setEnabled(true);
    run.main->N7->trigger();
    TInpgrfF* study = program.InpgrfF;
    const char* first[] = {"96", "28", "33", "001", "017",  "14",
                           "1",  "1",  "3",  "3",   "1,25", "2,30"};
    for (int k = 1; k <= kSweepInputCount; ++k) {
        study->Field(k, 1)->SetText(first[k - 1]);
    }
    study->Button1->click();
    ASSERT_TRUE(program.SelGrfF != nullptr && program.SelGrfF->isVisible());
    program.SelGrfF->RadioGroup1->Item(SW_Ny - 1)->click();
    program.SelGrfF->Button1->click();
    const platform::Chart* q = program.GrafF->VtChart(OUT_Q);
    ASSERT_TRUE(q->isVisible());
    EXPECT_EQ(q->Data(1), "не определено");
    EXPECT_TRUE(std::isnan(q->Value(1)));
    for (int p = 2; p <= kSweepColumns; ++p) {
        EXPECT_GT(q->Value(p), 0) << p;
    }
    const auto axes = q->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(qobject_cast<const QValueAxis*>(axes.front())->min(), 0);
}

// A study that is refused (B of 97) or fails (Nx of 000 divides by zero) leaves the tables with
// its values: the selection form and the chart form of the earlier, admitted study close, so that
// no chart of those values is drawn and no chart leads on to the decision.
TEST_F(Charts, ARefusedOrFailedStudyClosesTheFormsOfTheEarlierOne) {
    struct Case {
        int k, p;
        const char* text;
        bool charts_open;  // the earlier study got as far as its charts
        bool error_box;
    };
    for (const Case c : {Case{SW_B, 3, "97", false, false}, Case{SW_Nx, 2, "000", true, true}}) {
        SCOPED_TRACE(c.text);
        TSelGrfF* choice = StudyDone();
        ASSERT_TRUE(choice->isVisible());
        QPointer<QWidget> later = choice;
        if (c.charts_open) {
            choice->Button1->click();
            later = program.GrafF.data();
        }
        ASSERT_TRUE(later->isVisible());
        boxes.clear_seen();

        run.main->N7->trigger();
        TInpgrfF* study = program.InpgrfF;
        study->Field(c.k, c.p)->SetText(c.text);
        study->Button1->click();
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen().front().error_icon, c.error_box);
        EXPECT_TRUE(study->isVisible());
        EXPECT_TRUE(later == nullptr || !later->isVisible());
        EXPECT_TRUE(program.SelGrfF == nullptr || !program.SelGrfF->isVisible());
        EXPECT_TRUE(program.GrafF == nullptr || !program.GrafF->isVisible());
        EXPECT_FALSE(run.main->N3->isEnabled());
        study->close();
    }
}

}  // namespace
}  // namespace uncertainty

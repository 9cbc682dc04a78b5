// The main road of the program through its real forms: settings, design solutions, combinations,
// the interrelation study and its charts, the confirmation, criteria and experts, down to the
// bytes of the report, its screen view and its printing.

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "common/cp1251.h"
#include "common/text_file.h"
#include "platform/forms/printer.h"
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

using testing::SeenBox;

// The report of the road below: the small decision with r typed as 0,75 in both combinations.
std::vector<std::string> ExpectedReport(const std::string& separator) {
    return testing::SmallDecisionReport("0,75", "0,75   ", separator);
}

// A number text of the road written with a comma, as the program writes it with `separator`.
QString Sep(const char* text, const std::string& separator) {
    return QString(text).replace(",", QString::fromStdString(separator));
}

// The texts a chart shows on the screen: its titles and the labels of both axes.
QStringList DrawnTexts(const platform::Chart* chart) {
    QStringList texts;
    for (const QGraphicsItem* item : chart->chart()->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
            texts << text->toPlainText();
        }
    }
    return texts;
}

SeenBox Step(const char* caption, const char* text) {
    return {caption, text, false};
}

// The road under a comma and under a point as the user's decimal separator, whatever the locale
// the tests run in: the forms' masks and initial texts carry a comma in both.
class WholeRoad : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { boxes.then_every(platform::testing::accept_message); }

    const std::string sep = GetParam();
    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run{sep};
    Program& program = run.program;
};

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, WholeRoad, ::testing::Values(",", "."),
                         [](const auto& info) { return info.param == "," ? "Comma" : "Point"; });

TEST_P(WholeRoad, FromTheSettingsToTheReportItsScreenAndItsPrint) {
    TForm1& main = *run.main;
    // At start only the input and the file menu can be used.
    EXPECT_TRUE(main.N2->isEnabled());
    EXPECT_FALSE(main.N7->isEnabled());
    EXPECT_FALSE(main.N3->isEnabled());
    EXPECT_FALSE(main.N8->menuAction()->isEnabled());
    EXPECT_FALSE(main.N9->isEnabled());
    EXPECT_FALSE(main.N10->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "znach2.txt"));

    // Settings: a printed board with pins on two opposite sides.
    main.N2->trigger();
    TInputF* input = program.InputF;
    ASSERT_TRUE(input->isVisible());
    input->RadioGroup3->Item(1)->click();
    input->RadioGroup1->Item(1)->click();
    input->Button1->click();
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(program.state.ModuleSettings.ModuleKind, 1);
    EXPECT_EQ(program.state.ModuleSettings.PinLayout, 2);

    // Two design solutions.
    TInputxF* x = program.InputxF;
    ASSERT_TRUE(x->isVisible());
    x->MaskEdit1->SetText("2");
    x->Button1->click();
    EXPECT_TRUE(x->MaskEdit1->isReadOnly());
    EXPECT_EQ(x->Label9->text(), "2");
    x->Values[2]->SetText("21");
    x->Values[4]->SetText("12,5");
    x->Button1->click();
    EXPECT_FALSE(x->isVisible());

    // Two combinations differing in Hx.
    TInputy2F* y = program.Inputy2F;
    ASSERT_TRUE(y->isVisible());
    y->MaskEdit1->SetText("2");
    y->Values[7]->SetText("2,50");
    y->Values[8]->SetText("0,75");
    y->Button2->click();
    y->Values[2]->SetText("2");
    y->Button2->click();
    EXPECT_FALSE(y->isVisible());
    EXPECT_TRUE(main.N7->isEnabled());

    // The interrelation study on its initial values, charts of tr.
    main.N7->trigger();
    program.InpgrfF->Button1->click();
    ASSERT_TRUE(program.SelGrfF->isVisible());
    program.SelGrfF->RadioGroup1->Item(10)->click();
    program.SelGrfF->Button1->click();
    TGrafF* charts = program.GrafF;
    ASSERT_TRUE(charts->isVisible());
    const char* titles[] = {"Lsrx(tr)", "Lsry(tr)", "V(tr)",  "Lsum(tr)", "Psum(tr)",
                            "Ssum(tr)", "Ox(tr)",   "Oy(tr)", "Q(tr)"};
    // Point 1 has every input at its first value (the study's own worked values).
    const char* first_values[] = {"10,3923", "14,4337", "7",    "322,738", "453,345",
                                  "8217,39", "67,5",    "67,5", "1,20437"};
    const char* labels[] = {"1,25", "1,26", "1,27", "1,28", "1,29", "1,3", "1,31"};
    charts->grab();
    for (int c = 1; c <= kOutputCount; ++c) {
        const platform::Chart* chart = charts->VtChart(c);
        EXPECT_TRUE(chart->isVisible()) << c;
        EXPECT_EQ(chart->TitleText(), titles[c - 1]);
        EXPECT_EQ(chart->Data(1), Sep(first_values[c - 1], sep)) << c;
        for (int p = 1; p <= kSweepColumns; ++p) {
            EXPECT_EQ(chart->ColumnLabel(p), Sep(labels[p - 1], sep));
        }
        // What the chart shows carries the same separator, the value axis included.
        for (const QString& text : DrawnTexts(chart)) {
            if (text == chart->AxisTitle()) {
                continue;  // "Lsr.x": a name, not a number
            }
            EXPECT_FALSE(text.contains(sep == "," ? "." : ",")) << c << " " << text.toStdString();
        }
    }
    // Q falls from 1,2 as tr grows: value ticks 0 to 1,5 in steps of 0,5.
    EXPECT_TRUE(DrawnTexts(charts->VtChart(OUT_Q)).contains(Sep("0,5", sep)));
    EXPECT_FALSE(main.N3->isEnabled());
    charts->Button1->click();
    EXPECT_TRUE(main.N3->isEnabled());

    // Confirmation: two columns of each grid.
    main.N3->trigger();
    TreqF* req = program.reqF;
    ASSERT_TRUE(req->isVisible());
    EXPECT_EQ(req->XCell(X_Tx, 2)->text(), "21");
    EXPECT_EQ(req->XCell(X_Lsrx, 2)->text(), Sep("12,5", sep));
    EXPECT_EQ(req->YCell(Y_n, 1)->text(), Sep("2,5", sep));
    EXPECT_EQ(req->YCell(Y_tr, 2)->text(), Sep("1,25", sep));
    EXPECT_TRUE(req->XCell(X_Nx, 3)->isHidden());
    EXPECT_EQ(req->YCell(Y_Hx, 2)->text(), "2");
    EXPECT_TRUE(req->YCell(Y_B, 3)->isHidden());
    req->Button1->click();

    // Lsrx and Ox get a payoff matrix.
    TMatrSelF* criteria = program.MatrSelF;
    ASSERT_TRUE(criteria->isVisible());
    EXPECT_FALSE(criteria->CheckBox(OUT_Q)->isHidden());
    criteria->CheckBox(OUT_Lsrx)->setChecked(true);
    criteria->CheckBox(OUT_Ox)->setChecked(true);
    criteria->Button1->click();

    // Two experts: (2,1) and (2,2).
    TExpertF* experts = program.ExpertF;
    ASSERT_TRUE(experts->isVisible());
    EXPECT_EQ(experts->ListBox1->Items(),
              QStringList({"1", "1", "18", "25", Sep("10,5", sep), Sep("14,5", sep)}));
    experts->MaskEdit1->SetText("2");
    experts->Button6->click();
    EXPECT_EQ(experts->ListBox1->Items()[2], "21");
    experts->Button1->click();
    EXPECT_EQ(experts->Label9->text(), "2");
    experts->Button4->click();
    EXPECT_EQ(experts->ListBox2->Items()[2], "2");
    experts->Button1->click();

    // The result form and the report.
    TResultF* result = program.ResultF;
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(result->Label(50)->text(), "печатная плата");
    EXPECT_EQ(result->Label(21)->text(), "1");
    EXPECT_EQ(result->Label(23)->text(), "18");
    EXPECT_EQ(result->Label(27)->text(), "2");
    EXPECT_EQ(result->Label(33)->text(), Sep("0,75", sep));
    EXPECT_EQ(result->Label(34)->text(), Sep("10,39", sep));
    EXPECT_EQ(result->Label(40)->text(), Sep("127,5", sep));
    EXPECT_EQ(result->Label(42)->text(), "0");
    EXPECT_FALSE(result->Label(42)->isHidden());

    const std::vector<SeenBox> steps = {
        Step("Ввод исходных данных", "Далее необходимо ввести сочетания неопределенных факторов"),
        Step("Ввод исходных данных",
             "Теперь необходимо провести оценку взаимосвязи параметров модуля ЭВА"),
        Step("Расчет базового конструктивного решения",
             "Далее необходимо провести расчет базового конструктивного решения"),
        Step("Принятие базового конструктивного решения",
             "Теперь необходимо выбрать критерии для расчета платежных матриц"),
        Step("Принятие базового конструктивного решения",
             "Методом экспертных оценок необходимо определить конкретные значения подлежащие "
             "рассмотрению"),
        Step("Расчет базового конструктивного решения", "Базовое проектное решение принято"),
    };
    EXPECT_EQ(testing::SeenBoxes(boxes), steps);

    const std::vector<std::string> expected = ExpectedReport(sep);
    const auto bytes = common::read_file(folder.path() / "znach2.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, common::to_cp1251(common::join_crlf_lines(expected)));
    EXPECT_TRUE(main.N8->menuAction()->isEnabled());
    EXPECT_TRUE(main.N9->isEnabled());
    EXPECT_TRUE(main.N10->isEnabled());

    // On the screen: the report's lines.
    main.N9->trigger();
    TScreenF* screen = program.ScreenF;
    ASSERT_TRUE(screen->isVisible());
    QStringList lines;
    for (const std::string& line : expected) {
        lines << QString::fromStdString(line);
    }
    EXPECT_EQ(screen->Memo1->Text(), lines.join("\r\n"));

    // On paper, here a PDF file: sixty lines a page.
    boxes.clear_seen();
    const QString pdf = QString::fromStdString((folder.path() / "report.pdf").string());
    platform::DefaultPrinter().SetOutputFile(pdf);
    main.N10->trigger();
    platform::DefaultPrinter().SetOutputFile("");
    const std::vector<SeenBox> printing = {
        Step("Вывод результатов на печать", "Начать печать?"),
        Step("Вывод результатов на печать", "Передача данных на печать успешно завершена."),
    };
    EXPECT_EQ(testing::SeenBoxes(boxes), printing);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    EXPECT_TRUE(document.startsWith("%PDF"));
    const auto pages = document.count("/Type /Page\n") + document.count("/Type /Page\r") +
                       document.count("/Type /Page ") + document.count("/Type /Page/");
    EXPECT_EQ(pages, static_cast<qsizetype>((expected.size() + 59) / 60));

    // "Выход" of the result form ends the program.
    result->Button2->click();
    EXPECT_EQ(run.terminations, 1);
}

}  // namespace
}  // namespace uncertainty

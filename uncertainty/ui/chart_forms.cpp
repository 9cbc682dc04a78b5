/*
 * Takes the user through a parameter study in three windows: a grid of values for every input, a
 * choice of the input to vary, and nine charts of the outputs against it. The windows share the
 * program's state: an accepted grid goes into it through SweepPress, the choice through
 * SweepParamChosen, and the chart window reads the result once, when it is created. Each window
 * opens the next or the previous one through OpenStep, and accepting the charts enables N3 on the
 * main form. Inputs, outputs and columns count from 1, while radio items and array indexes count
 * from 0.
 */
#include "uncertainty/ui/chart_forms.h"

#include <QAction>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <algorithm>

#include "platform/app/refused_control.h"
#include "uncertainty/core/charts.h"
#include "uncertainty/core/sweep.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/main_form.h"

namespace uncertainty {

namespace {

// One input's row in the grid: its caption, the edit mask of its seven fields and their width in
// pixels. Columns are 34 pixels apart with frames 32 wide, so a wider field than the present 27
// soon runs over its frame.
struct StudyRow {
    const char* label;
    const char* mask;
    int width;
};

// Entry k - 1 describes input k. The same index picks the initial texts and the texts handed to
// SweepPress, so moving a row here alone would put values under the wrong caption.
constexpr std::array<StudyRow, kSweepInputCount> kStudyRows = {{
    {"B[2;96] - коэффициент связности элементов:", "99;1;_", 20},
    {"Tx[18;28] - шаг размещения элементов по оси 0Х:", "99;1;_", 20},
    {"Ty[25;33] - шаг размещения элементов по оси 0Y:", "99;1;_", 20},
    {"Nx - количество элементов расположенных по оси 0Х:", "999;1;_", 25},
    {"Ny - количество элементов расположенных по оси 0Y:", "999;1;_", 25},
    {"C[7;14] - среднее количество активных выводов элемента:", "99;1;_", 20},
    {"Hx[1;3] - количество соединений, блокируемых внешним выводом элемента по Х:", "9;1;_", 15},
    {"Hy[1;3] - количество соединений, блокируемых внешним выводом элемента по Y:", "9;1;_", 15},
    {"Bz[3;5] - количество каналов трассировки, блокируемых шинами \"Земля\":", "9;1;_", 15},
    {"Bp[3;5] - количество каналов трассировки, блокируемых шинами \"Питание\":", "9;1;_", 15},
    {"tr[1,25;2,5] - шаг сетки трассировки сигнальных соединений:", "9,99;1;_", 27},
    {"n[2,3;3] - средний размер цепи активных выводов элементов:", "9,99;1;_", 27},
}};

// Same order as kStudyRows. The position is what SweepParamChosen receives, so item 10 is tr; a
// new or moved entry has to match the input numbering.
const QStringList kChartInputItems = {
    "B - коэффициент связности элементов",
    "Tx - шаг размещения элементов по оси 0Х",
    "Ty - шаг размещения элементов по оси 0Y",
    "Nx - количество элементов расположенных по оси 0Х",
    "Ny - количество элементов расположенных по оси 0Y",
    "C - среднее количество активных выводов элемента",
    "Hx - количество соединений, блокируемых внешним выводом элемента по Х",
    "Hy - количество соединений, блокируемых внешним выводом элемента по Y",
    "Bz - количество каналов трассировки, блокируемых шинами \"Земля\"",
    "Bp - количество каналов трассировки, блокируемых шинами \"Питание\"",
    "tr - шаг сетки трассировки сигнальных соединений",
    "n - средний размер цепи активных выводов элементов",
};

struct ChartPlace {
    int left, top, width, height;
};

// Entry c - 1 places output chart c, in the form's pixels. Places overlap and some start at
// negative coordinates: chart 1 ends at x = 249 while chart 2 begins at 232.
constexpr std::array<ChartPlace, kOutputCount> kChartPlaces = {{
    {-16, -16, 265, 193},
    {232, -8, 289, 185},
    {512, 0, 281, 177},
    {-24, 160, 273, 193},
    {232, 168, 289, 185},
    {504, 168, 289, 185},
    {-24, 336, 273, 177},
    {232, 336, 289, 177},
    {504, 336, 289, 177},
}};

// The edges of chart c's place that lie outside the form or under a chart made after it (to its
// right or below). The chart draws inside the rest, so that its title and axis texts stay seen.
QMargins HiddenEdges(int c) {
    const ChartPlace& own = kChartPlaces[c - 1];
    const int right = own.left + own.width;
    const int bottom = own.top + own.height;
    // Chart 1 starts at (-16, -16), so 16 pixels are cut at the left and at the top. Charts 2 and
    // 4 then cover 17 more on the right (249 - 232) and at the bottom (177 - 160).
    QMargins hidden(std::max(0, -own.left), std::max(0, -own.top), 0, 0);
    // Only later charts matter, because Qt stacks a newly made sibling above the earlier ones.
    // This relies on TGrafF creating the charts in ascending order.
    for (int later = c + 1; later <= kOutputCount; ++later) {
        const ChartPlace& other = kChartPlaces[later - 1];
        const bool beside = other.top < bottom && other.top + other.height > own.top;
        const bool below = other.left < right && other.left + other.width > own.left;
        if (beside && other.left > own.left && other.left < right) {
            // The widest cover counts: over chart 2, chart 3 hides 9 pixels on the right and chart
            // 6 hides 17, so 17 stays. A chart both to the right and below, as chart 5 is to chart
            // 1, is charged to the right edge only.
            hidden.setRight(std::max(hidden.right(), right - other.left));
        } else if (below && other.top > own.top && other.top < bottom) {
            hidden.setBottom(std::max(hidden.bottom(), bottom - other.top));
        }
    }
    return hidden;
}

}  // namespace

// Either pointer may be null when its form is not there, so each is tested on its own.
void CloseFormsOfTheStudy(Program& program) {
    if (program.SelGrfF != nullptr) {
        program.SelGrfF->close();
    }
    if (program.GrafF != nullptr) {
        program.GrafF->close();
    }
}

// Seven values of every input.

TInpgrfF::TInpgrfF(Program& program, QWidget* owner)
    : platform::Form("InpgrfF", "Оценка взаимосвязи параметров модуля ЭВА", 704, 402, owner),
      program_(program) {
    Panel1 = new platform::Panel("Panel1", this);
    Panel1->setGeometry(4, 4, 689, 331);
    Label1 = MakeLabel(Panel1, "Label1", "Введите дополнительные значения:", 12, 10);
    SetTextColor(Label1, kNavy);
    for (int p = 1; p <= kSweepColumns; ++p) {
        const int x = 446 + 34 * (p - 1);
        MakeBevel(Panel1, QString(), x - 2, 14, 32, 309);
        MakeLabel(Panel1, QString(), QString::number(p), x + 10, 16);
    }
    const SweepTexts initial = InitialSweepTexts();
    for (int k = 1; k <= kSweepInputCount; ++k) {
        const StudyRow& row = kStudyRows[k - 1];
        const int y = 34 + 24 * (k - 1);
        // The row frames reach past the last column's frame, so that the grid closes.
        MakeBevel(Panel1, QString(), 20, y - 1, 661, 23);
        MakeLabel(Panel1, QString(), row.label, 22, y + 4);
        for (int p = 1; p <= kSweepColumns; ++p) {
            auto* field = new platform::MaskEdit(
                "MaskEdit" + QString::number(k) + QString::number(p), row.mask, Panel1);
            // Of the row's own width, inside its column's frame.
            field->setGeometry(446 + 34 * (p - 1), y, row.width, 21);
            field->SetText(Utf8(initial[k - 1][p - 1]));
            fields_[k - 1][p - 1] = field;
        }
    }
    Panel2 = new platform::Panel("Panel2", this);
    Panel2->setGeometry(4, 336, 689, 37);
    Button1 = MakeButton(Panel2, "Button1", "OK", 230, 4);
    Button2 = MakeButton(Panel2, "Button2", "Отмена", 348, 4);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
}

// Hands all the fields over as typed; reading them as numbers with the user's separator is left to
// SweepPress. A refusal keeps this form open with its texts, so the user can correct them and
// press again.
void TInpgrfF::Button1Click() {
    SweepTexts texts;
    for (int k = 1; k <= kSweepInputCount; ++k) {
        for (int p = 1; p <= kSweepColumns; ++p) {
            texts[k - 1][p - 1] = Std(Field(k, p)->Text());
        }
    }
    const SweepOutcome outcome = SweepPress(program_.state, texts, program_.separator);
    if (!outcome.admitted) {
        // The tables now hold the refused or half-computed values: a selection or chart form of an
        // earlier study would chart them, and its charts would lead on to the decision.
        CloseFormsOfTheStudy(program_);
        // A failure takes precedence over a step message, so at most one of the two is shown.
        if (!outcome.failure.empty()) {
            ShowFailure(this, outcome.failure);
        } else if (outcome.message) {
            ShowStepMessage(this, *outcome.message);
        }
        // Not every refusal names a field. When one does, its k and p count from 1, as Field
        // expects.
        if (outcome.refused) {
            platform::FocusRefusedControl(Field(outcome.refused->k, outcome.refused->p));
        }
        return;
    }
    OpenStep(program_, this, nullptr, this, program_.SelGrfF);
}

void TInpgrfF::Button2Click() {
    close();
}

// The choice of the charted input.

TSelGrfF::TSelGrfF(Program& program, QWidget* owner, int item)
    : platform::Form("SelGrfF", "Выбор вида графиков", 500, 394, owner), program_(program) {
    Panel1 = new platform::Panel("Panel1", this);
    Panel1->setGeometry(4, 4, 485, 321);
    RadioGroup1 = new platform::RadioGroup(
        "RadioGroup1",
        "Зависимость выходных параметров конструктивно-функционального модуля ЭВА от:",
        kChartInputItems, Panel1);
    RadioGroup1->setGeometry(10, 10, 463, 299);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->on_click = [this] { RunGuarded(this, [this] { RadioGroup1Click(); }); };
    Panel2 = new platform::Panel("Panel2", this);
    Panel2->setGeometry(4, 326, 485, 37);
    Button3 = MakeButton(Panel2, "Button3", "<<Назад", 70, 4);
    Button1 = MakeButton(Panel2, "Button1", "ОК", 186, 4);
    Button2 = MakeButton(Panel2, "Button2", "Отмена", 302, 4);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });

    // Runs before a passed item is applied, so that the restored choice is the last one written to
    // the state.
    RunGuarded(this, [this] { FormCreate(); });
    // Coming back from the charts restores their input. Item 0 is already selected above, and
    // anything out of range, such as -1, leaves that first entry. The handler is called directly
    // so that the state follows the button shown.
    if (item > 0 && item < RadioGroup1->ItemCount()) {
        RadioGroup1->SetItemIndex(item);
        RadioGroup1Click();
    }
}

void TSelGrfF::FormCreate() {
    SelectionFormCreated(program_.state);
}

void TSelGrfF::RadioGroup1Click() {
    const int item = RadioGroup1->ItemIndex();
    // A negative index means no button is selected; the state then keeps its earlier choice.
    if (item >= 0) {
        SweepParamChosen(program_.state, item);
    }
}

void TSelGrfF::Button1Click() {
    OpenStep(program_, this, nullptr, this, program_.GrafF);
}

void TSelGrfF::Button2Click() {
    close();
}

void TSelGrfF::Button3Click() {
    OpenStep(program_, this, nullptr, this, program_.InpgrfF);
}

// The nine dependency charts.

TGrafF::TGrafF(Program& program, QWidget* owner)
    : platform::Form("GrafF", "Оценка взаимосвязи параметров модуля ЭВА", 802, 583, owner),
      program_(program) {
    for (int c = 1; c <= kOutputCount; ++c) {
        const ChartPlace& place = kChartPlaces[c - 1];
        auto* chart = new platform::Chart("VtChart" + QString::number(c), kSweepColumns, this);
        chart->setGeometry(place.left, place.top, place.width, place.height);
        const QMargins hidden = HiddenEdges(c);
        chart->setContentsMargins(hidden);
        // Set before FormCreate fills the chart, with the same separator BuildCharts uses for its
        // texts.
        chart->SetDecimalSeparator(Utf8(program_.separator));
        charts_[c - 1] = chart;
    }
    Panel1 = new platform::Panel("Panel1", this);
    Panel1->setGeometry(0, 516, 791, 37);
    Button2 = MakeButton(Panel1, "Button2", "<< Назад", 282, 4);
    Button1 = MakeButton(Panel1, "Button1", "OK", 398, 4);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    // Enter at once goes on to the decision, as the form's default; back is a choice of its own.
    Button1->setFocus(Qt::OtherFocusReason);

    RunGuarded(this, [this] { FormCreate(); });
}

void TGrafF::FormCreate() {
    // Kept as the form's own copy, so that going back selects the input these charts show even if
    // SweepParam has changed since.
    charted_input_ = program_.state.SweepParam;
    const ChartPlan plan = BuildCharts(program_.state, program_.separator);
    for (int c = 1; c <= kOutputCount; ++c) {
        VtChart(c)->SetAxisTitle(Utf8(plan[c - 1].axis_title));
        VtChart(c)->setVisible(plan[c - 1].visible);
    }
    // The writes are applied strictly in the order given, because they depend on each other:
    // Column moves the chart's current column, and the ColumnLabel and Data writes carry no column
    // themselves. Reordering them would put labels and values in the wrong place.
    for (const ChartWrite& write : ChartWriteOrder(plan)) {
        platform::Chart* chart = VtChart(write.chart);
        switch (write.property) {
            case ChartWrite::TitleText:
                chart->SetTitleText(Utf8(write.text));
                break;
            case ChartWrite::Column:
                chart->SetColumn(write.column);
                break;
            case ChartWrite::ColumnLabel:
                chart->SetColumnLabel(Utf8(write.text));
                break;
            case ChartWrite::Data:
                chart->SetData(Utf8(write.text));
                break;
        }
    }
}

// Accepting the charts is what opens the way to the decision: N3 is enabled here and not when
// going back, and only after the step message has been shown.
void TGrafF::Button1Click() {
    close();
    ShowStepMessage(this, kGoToDecision);
    program_.Form1->N3->setEnabled(true);
}

// Turns the input number back into a radio item for the selection form: charts of tr, input 11,
// reopen it with item 10 selected.
void TGrafF::Button2Click() {
    OpenStep(program_, this, nullptr, this, program_.SelGrfF, charted_input_ - 1);
}

}  // namespace uncertainty

/*
 * Decides the design and shows its result in a form of two framed columns, inputs on the left and
 * outputs on the right. DecideAndShowResult runs the decision and, if it succeeds, opens the form
 * with the resulting texts. The constructor lays out numbered labels with placeholder texts;
 * FormCreate then replaces the texts by number, widens the columns to fit and finally widens the
 * form. Row order in the two tables must match the order of the texts, since both are walked by
 * the same index.
 */
#include "uncertainty/ui/result_form.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "platform/window/screen_room.h"
#include "uncertainty/core/decision.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/main_form.h"

namespace uncertainty {

namespace {

using ValueRow = TResultF::ValueRow;

// The rows in the order of the result texts.
constexpr std::array<ValueRow, 13> kInputRows = {{
    {6, "Nx", 21},
    {7, "Ny", 22},
    {8, "Tx", 23},
    {9, "Ty", 24},
    {12, "B", 25},
    {13, "C", 26},
    {14, "Hx", 27},
    {15, "Hy", 28},
    {16, "Bz", 29},
    {17, "Bp", 30},
    {18, "tr", 31},
    {19, "n", 32},
    {20, "r", 33},
}};

// Each row gives the caption's label number, its text and the value's label number. Q has to stay
// last: FormCreate fills every row but the last from `outputs` and takes label 42 from the
// separate Q text.
constexpr std::array<ValueRow, 9> kOutputRows = {{
    {11, "Lср.х", 34},
    {10, "Lср.y", 35},
    {43, "V", 36},
    {44, "Lsum", 37},
    {45, "Psum", 38},
    {46, "Ssum", 39},
    {47, "Ox", 40},
    {48, "Oy", 41},
    {49, "Q", 42},
}};

// Also the height of a row's frame, so neighbouring frames meet without a gap.
constexpr int kRowStep = 18;
constexpr int kValueWidth = 60;

}  // namespace

// Panel1 must exist before the first call. The number is the key by which later code finds the
// label, so using one twice would replace the earlier entry.
QLabel* TResultF::Add(int number, const QString& text, int x, int y) {
    QLabel* label = MakeLabel(Panel1, "Label" + QString::number(number), text, x, y);
    labels_[number] = label;
    return label;
}

TResultF::TResultF(Program& program, QWidget* owner, const ResultTexts& texts)
    : platform::Form("ResultF", "Базовое конструктивное решение", 514, 400, owner),
      program_(program),
      texts_(texts) {
    Panel1 = new platform::Panel("Panel1", this);
    Panel1->setGeometry(0, 0, 514, 330);
    // Each text of the head line follows its fixed caption, as in the report.
    const auto after = [](const QLabel* caption) { return caption->geometry().right() + 1; };
    const QLabel* head1 = Add(1, "Модуль ЭВА - ", 8, 8);
    // QRect::right() is the last pixel inside, hence the 1 added in `after`: a caption at x 8 and
    // 80 wide has right 87, and its text starts at 88.
    Add(50, "Label50", after(head1), 8);
    const QLabel* head2 = Add(2, "Внешние выводы расположены ", 8, 26);
    Add(51, "Label51", after(head2), 26);
    const QLabel* head3 = Add(3, "Критерий размещения элементов - ", 8, 44);
    Add(52, "Label52", after(head3), 44);
    SetTextColor(Add(4, "Входные параметры модуля:", 8, 66), kNavy);
    SetTextColor(Add(5, "Выходные параметры модуля:", 260, 66), kNavy);

    const int top = 86;
    for (std::size_t i = 0; i < kInputRows.size(); ++i) {
        const int y = top + kRowStep * static_cast<int>(i);
        input_bevels_.push_back(
            MakeBevel(Panel1, "Bevel" + QString::number(i + 1), 6, y - 2, 160, kRowStep));
        Add(kInputRows[i].caption, kInputRows[i].text, 12, y);
        Add(kInputRows[i].value, "Label" + QString::number(kInputRows[i].value), 80, y)
            ->setFixedWidth(kValueWidth);
    }
    for (std::size_t i = 0; i < kOutputRows.size(); ++i) {
        const int y = top + kRowStep * static_cast<int>(i);
        // Numbering goes on after the 13 input frames, from Bevel14. The Q row's frame is renamed
        // below and its pointer kept, so that FormCreate can hide it.
        QFrame* frame =
            MakeBevel(Panel1, "Bevel" + QString::number(i + 14), 258, y - 2, 160, kRowStep);
        output_bevels_.push_back(frame);
        Add(kOutputRows[i].caption, kOutputRows[i].text, 264, y);
        const QString initial = kOutputRows[i].value == 42
                                    ? QString("Lср.у")
                                    : "Label" + QString::number(kOutputRows[i].value);
        Add(kOutputRows[i].value, initial, 332, y)->setFixedWidth(kValueWidth);
        if (kOutputRows[i].value == 42) {
            frame->setObjectName("Bevel29");
            Bevel29 = frame;
        }
    }
    // Under the outputs, where the panel has room for them.
    Add(53, "Вероятность успешной трассировки модуля", 258, top + kRowStep * 10);
    Add(54, "при данных значениях = 1.00", 258, top + kRowStep * 11);

    Panel2 = new platform::Panel("Panel2", this);
    Panel2->setGeometry(0, 330, 514, 44);
    Button1 = MakeButton(Panel2, "Button1", "OK", 140, 8);
    Button2 = MakeButton(Panel2, "Button2", "Выход", 262, 8);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });

    // Comes last because FormCreate uses the labels and frames, and through FitToFrames the panels
    // and buttons too.
    RunGuarded(this, [this] { FormCreate(); });
}

void TResultF::FormCreate() {
    const ResultTexts& texts = texts_;
    Label(50)->setText(Utf8(texts.ModuleKindText));
    Label(51)->setText(Utf8(texts.PinLayoutText));
    Label(52)->setText(Utf8(texts.PlacementCriterionText));
    for (std::size_t i = 0; i < kInputRows.size(); ++i) {
        Label(kInputRows[i].value)->setText(Utf8(texts.inputs[i]));
    }
    for (std::size_t i = 0; i + 1 < kOutputRows.size(); ++i) {
        Label(kOutputRows[i].value)->setText(Utf8(texts.outputs[i]));
    }
    Label(42)->setText(Utf8(texts.Q));
    // Hiding the Q row does not take it out of the column: its value and frame still count when
    // the widths are fitted.
    if (!texts.QRowShown) {
        Label(49)->hide();
        Label(42)->hide();
        Bevel29->hide();
    }
    // These labels stand in no layout, so setText alone would leave them at the width of their
    // placeholders.
    for (int number : {50, 51, 52}) {
        Label(number)->adjustSize();
    }
    // Both columns are fitted first, because FitToFrames measures the right edges of the frames
    // they leave.
    FitColumn(kInputRows, input_bevels_);
    FitColumn(kOutputRows, output_bevels_);
    FitToFrames();
}

// Measures the value texts in their own fonts and never goes below kValueWidth. A widest text of
// 75 pixels gives a growth of 15: value labels become 75 wide and frames go from 160 to 175, while
// their left edges stay.
template <std::size_t N>
void TResultF::FitColumn(const std::array<ValueRow, N>& rows, const std::vector<QFrame*>& bevels) {
    int widest = kValueWidth;
    for (const ValueRow& row : rows) {
        const QLabel* value = Label(row.value);
        widest = std::max(widest, QFontMetrics(value->font()).horizontalAdvance(value->text()));
    }
    const int grown = widest - kValueWidth;
    if (grown == 0) {
        return;
    }
    // A value wider than its cell widens every cell and frame of its column.
    for (const ValueRow& row : rows) {
        Label(row.value)->setFixedWidth(widest);
    }
    for (QFrame* bevel : bevels) {
        bevel->resize(bevel->width() + grown, bevel->height());
    }
}

void TResultF::FitToFrames() {
    constexpr int kMargin = 6;
    int right = 0;
    for (const std::vector<QFrame*>* bevels : {&input_bevels_, &output_bevels_}) {
        for (const QFrame* bevel : *bevels) {
            right = std::max(right, bevel->geometry().right());
        }
    }
    // The output frames normally end at pixel 417, so 424 is wanted and the form of 514 stays as
    // it is. Output frames grown by 176 want 600: if the screen has room for 560, the form becomes
    // 560 wide, Panel1 600, and the scroll area below is needed.
    const int wanted = right + kMargin + 1;
    if (wanted <= width()) {
        return;
    }
    // The form widens with its frames as far as the screen holds it, its buttons centred below;
    // the result panel scrolls sideways to what the screen cannot show.
    resize(std::max(width(), std::min(wanted, platform::ScreenRoom(this).width())), height());
    Panel1->resize(wanted, Panel1->height());
    Panel2->resize(width(), Panel2->height());
    const int pair = Button2->geometry().right() - Button1->x() + 1;
    const int left = (width() - pair) / 2;
    // Button2 moves first, since its new place is reckoned from Button1's old x. With `left` at
    // 200 and the buttons at 140 and 262, Button2 goes to 322 and Button1 to 200, keeping their
    // distance.
    Button2->move(left + Button2->x() - Button1->x(), Button2->y());
    Button1->move(left, Button1->y());
    if (wanted > width()) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName("ScrollBox1");
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The sideways bar takes its room below the panel, not from the panel's last row; the
        // buttons move down by as much.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        scroll->setGeometry(0, 0, width(), Panel1->height() + bar);
        // setWidget makes Panel1 a child of the scroll area, which owns it from here on; the
        // member pointer stays valid.
        scroll->setWidget(Panel1);
        scroll->show();
        Panel2->move(Panel2->x(), scroll->geometry().bottom() + 1);
        // The form grows only if the lowered buttons need it: a bar of 16 puts Panel2's end at
        // 390, within the height of 400, while a bar of 30 needs 404.
        resize(width(), std::max(height(), Panel2->geometry().bottom() + 1));
    }
}

void TResultF::Button1Click() {
    close();
}

void TResultF::Button2Click() {
    if (program_.terminate) {
        program_.terminate();
    }
}

// The decision runs while the experts' form is still open, so a failure leaves that form and its
// entries in place.
void DecideAndShowResult(Program& program, QWidget* experts, const StepMessage* message) {
    const DecisionOutcome outcome =
        RunDecision(program.state, program.report_path, program.separator);
    if (!outcome.computed) {
        ShowFailure(program.Form1, outcome.failure);
        // The box stood over the main form, which the window manager brings forward as the box
        // closes: the experts' form would stay hidden behind it, with their opinions.
        experts->raise();
        experts->activateWindow();
        return;
    }
    // Closing only hides the form; its deletion is deferred, so it can still own the message box
    // below.
    experts->close();
    if (message != nullptr) {
        ShowStepMessage(experts, *message);
    }
    if (outcome.menu_enabled) {
        TForm1* main = program.Form1;
        main->N8->menuAction()->setEnabled(true);
        main->N9->setEnabled(true);
        main->N10->setEnabled(true);
    }
    // No closing form or message is passed, as both were dealt with above. OpenStep closes a
    // result form still open from an earlier decision and hands the texts to the new form's
    // constructor.
    OpenStep(program, nullptr, nullptr, experts, program.ResultF, outcome.texts);
}

}  // namespace uncertainty

/*
 * Collects the criteria to calculate with and then the opinions of the experts, each opinion being
 * the solution and the combination currently shown in two lists. The forms hold little of their
 * own: ticks and texts go to CriteriaPress or ExpertPress together with program_.state, and
 * FollowStep acts on the returned outcome. The expert number and the shown solution and
 * combination live in that state, so the lists and the number label are redrawn from it after a
 * change. Both constructors create their controls first and run FormCreate last, because it
 * touches those controls.
 */
#include "uncertainty/ui/criteria_forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/app/refused_control.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {

namespace {

// Entry k - 1 captions CheckBox k, whose tick is handed on as output k. Reordering the captions
// alone would make a tick select a different output from the one it names.
constexpr std::array<const char*, kOutputCount> kCriterionCaptions = {
    "Lср.х - средняя длина межэлементных  связей по оси ОХ",
    "Lср.y - средняя длина межэлементных  связей по оси ОY",
    "V - количество внешних выводов модуля",
    "Lсум - суммарная длина межэлементных связей",
    "Pсум - суммарная длина полупериметров зон реализации цепей",
    "Sсум - суммарная площадь зон реализации цепей",
    "Ох - габаритные размеры коммутационного поля модуля по оси ОХ",
    "Оy - габаритные размеры коммутационного поля модуля по оси ОY",
    "Q - количество межслойных переходов, образующихся при трассировке сигнальных соединений",
};

// These names stand beside the list items by position, so their order has to match the order of
// the texts from SolutionListTexts; the names below depend on CombinationListTexts in the same
// way.
constexpr std::array<const char*, 6> kSolutionRowNames = {
    "Nx:", "Ny:", "Tx:", "Ty:", "Lср.х:", "Lср.у:"};
constexpr std::array<const char*, 9> kCombinationRowNames = {
    "B:", "C:", "Hx:", "Hy:", "Bz:", "Bp:", "tr:", "n:", "r:"};

// Height in pixels of one list item and also the step between the row names. Both use this
// constant so that names and values stay level.
constexpr int kListRow = 16;

}  // namespace

// The outputs that get a payoff matrix.

TMatrSelF::TMatrSelF(Program& program, QWidget* owner)
    : platform::Form("MatrSelF", "Расчет платежной матрицы", 569, 337, owner), program_(program) {
    Label1 = MakeLabel(this, "Label1",
                       "На основании скольких и каких критериев рассчитывается платежная матрица?",
                       8, 8);
    MakeBevel(this, QString(), 8, 28, 553, 238);
    // Boxes are 25 pixels apart: box 9 starts at 34 + 25 * 8 = 234 and ends at 255, inside the
    // frame that ends at 266.
    for (int k = 1; k <= kOutputCount; ++k) {
        // The form is the parent and deletes the box; boxes_ holds a plain pointer for lookup.
        auto* box = new QCheckBox(Utf8(kCriterionCaptions[k - 1]), this);
        box->setObjectName("CheckBox" + QString::number(k));
        box->setGeometry(16, 34 + 25 * (k - 1), 540, 21);
        boxes_[k - 1] = box;
    }
    Button1 = MakeButton(this, "Button1", "ОК", 150, 280);
    Button2 = MakeButton(this, "Button2", "Отмена", 300, 280);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TMatrSelF::FormCreate() {
    // A new check box is unticked and a hidden one cannot be clicked, so Button1Click reports this
    // output as not chosen without a special case.
    if (!QCriterionOffered(program_.state.ModuleSettings)) {
        CheckBox(OUT_Q)->hide();
    }
}

void TMatrSelF::Button1Click() {
    std::array<bool, kOutputCount> ticked{};
    for (int k = 1; k <= kOutputCount; ++k) {
        ticked[k - 1] = CheckBox(k)->isChecked();
    }
    // The form does not judge the ticks itself, not even when there are none; CriteriaPress
    // decides and FollowStep carries out its answer.
    FollowStep(program_, this, CriteriaPress(program_.state, ticked));
}

void TMatrSelF::Button2Click() {
    close();
}

// The experts' picks.

TExpertF::TExpertF(Program& program, QWidget* owner)
    : platform::Form("ExpertF", "Ввод экспертных оценок", 505, 360, owner), program_(program) {
    MakeLabel(this, "Label1", "Мнения скольких экспертов будут учитываться  (не более 5):", 8, 14);
    // The mask leaves room for one digit. Whether the number is acceptable is decided by
    // ExpertPress, which receives the text as typed.
    MaskEdit1 = new platform::MaskEdit("MaskEdit1", "9;1;_", this);
    MaskEdit1->setGeometry(380, 10, 30, 21);
    MaskEdit1->SetText("5");
    MakeBevel(this, QString(), 4, 40, 497, 1);

    const QLabel* label8 = MakeLabel(this, "Label8", "Мнение эксперта N", 8, 50);
    Label9 = MakeLabel(this, "Label9", "1", label8->geometry().right() + 4, 50, 30, 13);
    MakeLabel(this, "Label21", "Выберите сочетания проектных решений и неопределенных факторов:", 8,
              70);

    MakeLabel(this, "Label10", "Х - множество проектных решений:", 8, 92);
    // Name i is at 114 + 16 * i, four pixels below the matching item position in the list that
    // starts at 110. The sixth name is at 194 and the list ends at 212.
    for (std::size_t i = 0; i < kSolutionRowNames.size(); ++i) {
        MakeLabel(this, QString(), kSolutionRowNames[i], 16, 114 + kListRow * static_cast<int>(i));
    }
    ListBox1 = new platform::ListBox("ListBox1", this);
    ListBox1->setGeometry(70, 110, 80, 6 * kListRow + 6);
    Button5 = MakeButton(this, "Button5", "<<", 70, 262, 38, 25);
    Button6 = MakeButton(this, "Button6", ">>", 112, 262, 38, 25);

    MakeLabel(this, "Label11", "Y - множество неопределенных факторов:", 260, 92);
    for (std::size_t i = 0; i < kCombinationRowNames.size(); ++i) {
        MakeLabel(this, QString(), kCombinationRowNames[i], 268,
                  114 + kListRow * static_cast<int>(i));
    }
    ListBox2 = new platform::ListBox("ListBox2", this);
    ListBox2->setGeometry(310, 110, 80, 9 * kListRow + 6);
    Button3 = MakeButton(this, "Button3", "<<", 310, 262, 38, 25);
    Button4 = MakeButton(this, "Button4", ">>", 352, 262, 38, 25);
    for (platform::ListBox* list : {ListBox1, ListBox2}) {
        // Equal item heights without spacing keep item i beside its row name; a height taken from
        // the font would let the two drift apart down the list.
        list->setUniformItemSizes(true);
        list->setSpacing(0);
        list->setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(kListRow));
    }
    MakeBevel(this, QString(), 4, 294, 497, 1);

    Button1 = MakeButton(this, "Button1", "Ввод мнения эксперта", 110, 304, 150);
    Button2 = MakeButton(this, "Button2", "Отмена", 280, 304);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button5, this, [this] { Button5Click(); });
    OnClick(Button6, this, [this] { Button6Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    OnClick(Button4, this, [this] { Button4Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TExpertF::FillX() {
    // The list is emptied first because AddItem appends; otherwise the previous solution would
    // remain above the new one.
    ListBox1->Clear();
    for (const std::string& text :
         SolutionListTexts(program_.state.XSet, program_.state.ShownX, program_.separator)) {
        ListBox1->AddItem(Utf8(text));
    }
}

void TExpertF::FillY() {
    ListBox2->Clear();
    for (const std::string& text :
         CombinationListTexts(program_.state.YSet, program_.state.ShownY, program_.separator)) {
        ListBox2->AddItem(Utf8(text));
    }
}

void TExpertF::FormCreate() {
    // This comes before the two fills, which read ShownX and ShownY from the state it is given.
    ExpertFormCreated(program_.state);
    FillX();
    FillY();
}

void TExpertF::Button1Click() {
    // The pick itself is not passed: ExpertPress finds it in the state, as the paging buttons left
    // it. The form supplies just the typed number of experts.
    const StepOutcome outcome = ExpertPress(program_.state, Std(MaskEdit1->Text()));
    if (outcome.count_locked) {
        // Nothing in this form makes the field editable again, so a locked count holds until the
        // form is closed.
        MaskEdit1->SetReadOnly(true);
    }
    // ExpertPress may have changed the number, so the label is read back from the state and not
    // counted here.
    Label9->setText(QString::number(program_.state.ExpertNumber));
    FollowStep(program_, this, outcome);
    if (outcome.count_refused) {
        platform::FocusRefusedControl(MaskEdit1);
    }
}

void TExpertF::Button2Click() {
    close();
}

void TExpertF::Button5Click() {
    // The direction is -1 for back and +1 for forward. When PageShownX reports no change, the list
    // already shows the right solution and is left alone.
    if (PageShownX(program_.state, -1)) {
        FillX();
    }
}

void TExpertF::Button6Click() {
    if (PageShownX(program_.state, +1)) {
        FillX();
    }
}

void TExpertF::Button3Click() {
    // Buttons 3 and 4 page the combinations, independently of the solutions paged by 5 and 6.
    if (PageShownY(program_.state, -1)) {
        FillY();
    }
}

void TExpertF::Button4Click() {
    if (PageShownY(program_.state, +1)) {
        FillY();
    }
}

}  // namespace uncertainty

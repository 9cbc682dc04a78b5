// The fields, tabs and display modes of the main window, over the field table's rules.

#include "algselect/ui/main_window.h"

#include <QLayout>
#include <algorithm>

#include "algselect/core/number_text.h"
#include "platform/app/refused_control.h"
#include "platform/forms/message_box.h"

namespace algselect {

namespace {

// Turns the int indices used across the form into the unsigned index of std::array. It checks
// nothing, so the caller must keep the index between 0 and kFieldCount - 1.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// The control's side of a key rule: the character passed on, or the null character.
void ApplyKeyOutcome(const KeyOutcome& outcome, QWidget* control, QChar& key) {
    switch (outcome.action) {
        case KeyAction::Pass:
            // The outcome's character is written back instead of leaving the typed one in place,
            // so a key rule may replace one character with another.
            key = QChar(static_cast<char16_t>(outcome.key));
            break;
        case KeyAction::MoveFocus:
            platform::FocusNextControl(control);
            // The key is cleared after the focus has moved as well, so a key that serves to move
            // on is not also passed on as text.
            key = QChar();
            break;
        case KeyAction::Swallow:
            key = QChar();
            break;
    }
}

}  // namespace

// An index outside 0 to kFieldCount - 1, such as -1, gives null instead of reading past the array;
// CheckFieldRange and Edit1Exit depend on that.
platform::Edit* TForm1::FieldEdit(int index) const {
    return index >= 0 && index < kFieldCount ? fields_[At(index)] : nullptr;
}

double TForm1::CheckFieldRange(int index) const {
    const platform::Edit* edit = FieldEdit(index);
    if (edit == nullptr) {
        // No such field: nothing there reads as a number.
        return kFieldNotNumber;
    }
    // The namespace must be spelled out: inside the class the plain name finds this one-argument
    // member and hides the free function that holds the rule.
    return algselect::CheckFieldRange(index, edit->text().toStdString(), DecSep);
}

FieldTexts TForm1::ReadFieldTexts() const {
    FieldTexts texts;
    for (int i = 0; i < kFieldCount; ++i) {
        texts[At(i)] = fields_[At(i)]->text().toStdString();
    }
    return texts;
}

void TForm1::WriteFieldTexts(const FieldTexts& texts) {
    for (int i = 0; i < kFieldCount; ++i) {
        const QString text = QString::fromStdString(texts[At(i)]);
        // Only fields whose text differs are set, so a rule that changed one text touches one
        // control and leaves the others as the user had them.
        if (fields_[At(i)]->text() != text) {
            fields_[At(i)]->setText(text);
        }
    }
}

// Tab numbers do not follow the order of the tasks: placement is on TabSheet3 and routing on
// TabSheet2. This mapping and GroupOf must stay inverses, so that GroupOf(TabOf(group)) gives the
// group back.
QWidget* TForm1::TabOf(TaskGroup group) const {
    switch (group) {
        case TaskGroup::Partitioning:
            return TabSheet1;
        case TaskGroup::Placement:
            return TabSheet3;
        case TaskGroup::Routing:
            return TabSheet2;
    }
    return TabSheet1;
}

std::optional<TaskGroup> TForm1::GroupOf(const QWidget* tab) const {
    if (tab == TabSheet1) {
        return TaskGroup::Partitioning;
    }
    if (tab == TabSheet2) {
        return TaskGroup::Routing;
    }
    if (tab == TabSheet3) {
        return TaskGroup::Placement;
    }
    return std::nullopt;
}

TaskGroup TForm1::ActiveGroup() const {
    // With no active page, or one that is not a task tab, partitioning is assumed, so callers get
    // a usable group in every case.
    return GroupOf(PageControl1->ActivePage()).value_or(TaskGroup::Partitioning);
}

TabsShown TForm1::ShownTabs() const {
    TabsShown shown{};
    for (TaskGroup g : {TaskGroup::Partitioning, TaskGroup::Placement, TaskGroup::Routing}) {
        // The flag's place is the group's enum value, not the tab's position in the page control;
        // the core rules that take TabsShown get it in this form.
        shown[static_cast<std::size_t>(g)] = PageControl1->PageVisible(TabOf(g));
    }
    return shown;
}

platform::ComboBox* TForm1::AlgorithmCombo(TaskGroup group) const {
    switch (group) {
        case TaskGroup::Partitioning:
            return ComboBox1;
        case TaskGroup::Placement:
            return ComboBox8;
        case TaskGroup::Routing:
            return ComboBox6;
    }
    return ComboBox1;
}

platform::Panel* TForm1::AlgorithmPanel(TaskGroup group) const {
    switch (group) {
        case TaskGroup::Partitioning:
            return Panel1;
        case TaskGroup::Placement:
            return Panel3;
        case TaskGroup::Routing:
            return Panel2;
    }
    return Panel1;
}

void TForm1::FocusFirstField() {
    // The result of FieldEdit is used unchecked, so each group's first_field must be a valid field
    // index.
    FieldEdit(GroupInfo(ActiveGroup()).first_field)->setFocus(Qt::OtherFocusReason);
}

void TForm1::ClearFields() {
    for (platform::Edit* edit : fields_) {
        edit->setText("");
    }
}

// The rule works on copies of the texts and of the two homogeneity selections, which are then
// written back to the controls. A null start_tab, which PreviousTab is until it is first set,
// reaches the rule as nullopt.
void TForm1::SyncEqualFields(QWidget* start_tab) {
    FieldTexts texts = ReadFieldTexts();
    HomogeneityItems homogeneity{ComboBox2->ItemIndex(), ComboBox4->ItemIndex()};
    algselect::SyncEqualFields(texts, homogeneity, GroupOf(start_tab), ShownTabs());
    WriteFieldTexts(texts);
    ComboBox2->SetItemIndex(homogeneity.partitioning);
    ComboBox4->SetItemIndex(homogeneity.placement);
}

void TForm1::ClampFieldsToRange() {
    FieldTexts texts = ReadFieldTexts();
    const std::vector<int> unreadable = algselect::ClampFieldsToRange(texts, ShownTabs(), DecSep);
    // The adjusted texts go back before any message opens, so the fields already show them while
    // the user reads. Each unreadable field then gives one message: two such fields mean two boxes
    // in a row.
    WriteFieldTexts(texts);
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        ShowError("Ошибка MaxMin!");
    }
}

void TForm1::ShowInitialMode() {
    PageControl1->hide();
    for (platform::Panel* p : {Panel1, Panel2, Panel3, Panel4, Panel5}) {
        p->hide();
    }
}

void TForm1::ShowBrowseMode() {
    PageControl1->show();
    Panel4->hide();
    for (platform::Panel* p : {Panel5, Panel1, Panel2, Panel3}) {
        p->show();
    }
    // An earlier ShowDecisionMode may have hidden some tabs, so all three are brought back here.
    for (QWidget* tab : {TabSheet1, TabSheet2, TabSheet3}) {
        PageControl1->SetPageVisible(tab, true);
    }
    // Growing comes last because the height needed depends on which panels and tabs are shown by
    // now.
    GrowToContents();
}

// The wrapped labels need more height than the window's plain minimum tells, the more so with the
// record bar and the algorithm panels shown: the window grows until every label shows whole.
void TForm1::GrowToContents() {
    QLayout* column = centralWidget()->layout();
    // Panels may just have been shown or hidden; activating the layout applies that before the
    // sizes below are read.
    column->activate();
    // Each dimension takes the larger of the present and the minimum size, so the window never
    // shrinks here, even if the user has enlarged it.
    QSize wanted = size().expandedTo(minimumSizeHint());
    const int central = centralWidget()->width();
    if (column->hasHeightForWidth()) {
        const int needed = column->totalHeightForWidth(central);
        // Window height less central height is what the parts around the central widget take. With
        // a window of 600, a central widget of 540 and 580 needed, the result is 60 + 580 = 640.
        wanted.setHeight(std::max(wanted.height(), height() - centralWidget()->height() + needed));
    }
    if (wanted != size()) {
        resize(wanted);
    }
}

// The flags come in the order partitioning, placement, routing, which differs from the tab
// numbers: the second goes to TabSheet3 and the third to TabSheet2.
void TForm1::ShowDecisionMode(bool partitioning, bool placement, bool routing) {
    for (platform::Panel* p : {Panel1, Panel2, Panel3, Panel5}) {
        p->hide();
    }
    PageControl1->show();
    Panel4->show();
    PageControl1->SetPageVisible(TabSheet1, partitioning);
    PageControl1->SetPageVisible(TabSheet2, routing);
    PageControl1->SetPageVisible(TabSheet3, placement);
    GrowToContents();
}

bool TForm1::InBrowseMode() const {
    // Panel1 doubles as the mode flag: ShowBrowseMode shows it and the other two modes hide it.
    // isHidden() reports the panel's own state, whereas isVisible() would also be false while a
    // parent is not on screen.
    return !Panel1->isHidden();
}

bool TForm1::PageControl1Changing() {
    const std::optional<int> refusing = FirstRefusingField(ActiveGroup(), ReadFieldTexts(), DecSep);
    if (!refusing) {
        return true;
    }
    platform::FocusRefusedControl(FieldEdit(*refusing));
    return false;
}

void TForm1::PageControl1Change() {
    if (InBrowseMode()) {
        // Browsing starts again at record 1 on the new tab. ShowRecord reads the number from
        // Edit16, so it must be set first.
        Edit16->setText("1");
        ShowRecord();
        return;
    }
    // The sync starts from the tab recorded at the last change, so it must run before PreviousTab
    // is overwritten with the new page.
    SyncEqualFields(PreviousTab);
    PreviousTab = PageControl1->ActivePage();
}

void TForm1::Edit1Exit(int index) {
    platform::Edit* edit = FieldEdit(index);
    if (edit != nullptr && FieldKeepsFocus(index, edit->text().toStdString(), DecSep)) {
        platform::FocusRefusedControl(edit);
    }
}

void TForm1::Edit1KeyPress(int index, QChar& key) {
    ApplyKeyOutcome(FieldKeyRule(key.unicode(), DecSep), FieldEdit(index), key);
}

void TForm1::ComboBox1KeyPress(QWidget* combo, QChar& key) {
    ApplyKeyOutcome(ComboKeyRule(key.unicode()), combo, key);
}

void TForm1::Edit16KeyPress(QChar& key) {
    ApplyKeyOutcome(RecordNumberKeyRule(key.unicode()), Edit16, key);
}

void TForm1::ShowError(const QString& text) {
    platform::ShowMessage(this, text, "Error");
}

}  // namespace algselect

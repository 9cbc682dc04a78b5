// The main window's menus, tabs, fields and combo boxes as the designer uses them.

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include "algselect/tests/ui/shown_window_fixture.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"

namespace algselect {
namespace {

// Drives a shown main window through mouse clicks, key events and direct calls, then reads back
// its fields, combo boxes, tabs and panels. Tests that need entry fields first call
// EnterDecisionMode, which leaves the partitioning tab active, and then change tabs either
// directly through SetActivePage or by a click on the tab bar. Where a message box will come up, a
// ModalScript has to be in place before the triggering call, because that call does not return
// until the box is closed.
class MainWindow : public testing::ShownMainWindow {
  protected:
    // Looks the field up by its object name at run time; an unknown name gives null, which the
    // callers dereference unchecked.
    platform::Edit* Field(const char* name) { return form->findChild<platform::Edit*>(name); }

    // Relies on the tab bar and Pages() sharing one index order. A page that is not in the list
    // causes no click and no failure here.
    void ClickTab(QWidget* tab) {
        QTabBar* bar = form->PageControl1->TabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (form->PageControl1->Pages()[static_cast<std::size_t>(i)] == tab) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            }
        }
    }

    void EnterDecisionMode() {
        form->ShowDecisionMode(true, true, true);
        form->PageControl1->SetActivePage(form->TabSheet1);
        // The page change handling works from PreviousTab, so it is set to match the active page;
        // the next click then counts as leaving partitioning.
        form->PreviousTab = form->TabSheet1;
    }
};

TEST_F(MainWindow, MenusWithTheirCaptionsShortcutsAndStates) {
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    } items[] = {
        {"File_Exit", "Выход", "", true},
        {"Teach_OpenBD", "Открыть БД...", "Ctrl+O", true},
        {"Teach_SaveBD", "Сохранить текущую БД как...", "Ctrl+S", false},
        {"Teach_calc", "Рассчитать параметры", "Ctrl+R", false},
        {"Teach_SaveParam", "Сохранить параметры...", "", true},  // the start-up enabled it
        {"N2", "Запуск принятия решения", "Ctrl+Z", true},
        {"Work_OpenParam", "Открыть параметры...", "", true},
        {"N5", "Помощь", "F1", true},
        {"N7", "О программе...", "Ctrl+F1", true},
    };
    for (const auto& item : items) {
        auto* action = form->findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption);
        // An empty string makes an empty QKeySequence, so the rows with "" assert that the item
        // has no shortcut at all.
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    }
    QStringList menus;
    for (QAction* a : form->MainMenu1->actions()) {
        menus << a->text();
    }
    EXPECT_EQ(menus, QStringList({"Файл", "Обучение", "Принятие решения", "Помощь"}));
    EXPECT_TRUE(form->N3->isSeparator());
}

TEST_F(MainWindow, TabsInTheirOrderWithPartitioningActive) {
    QTabBar* bar = form->PageControl1->TabBar();
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(0), "Компоновка");
    EXPECT_EQ(bar->tabText(1), "Размещение");
    EXPECT_EQ(bar->tabText(2), "Трассировка");
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    // The order in the row is not that of the sheet numbers: placement, the second tab, is
    // TabSheet3, and routing, the third, is TabSheet2.
    EXPECT_EQ(form->PageControl1->Pages()[1], form->TabSheet3);
    EXPECT_EQ(Field("Edit14")->MaxLength(), 10);
    EXPECT_EQ(Field("Edit3")->MaxLength(), 2);
    EXPECT_EQ(Field("Edit23")->MaxLength(), 0);
    EXPECT_EQ(form->ComboBox8->count(), 10);
    // -1 means that no item is chosen yet.
    EXPECT_EQ(form->ComboBox2->ItemIndex(), -1);
}

TEST_F(MainWindow, TypingAFieldTakesDigitsAndTheSeparatorOnly) {
    EnterDecisionMode();
    form->PageControl1->SetActivePage(form->TabSheet2);
    platform::Edit* edit = Field("Edit14");
    edit->setFocus();
    // The point turns into a decimal comma, while the letter and the minus are dropped, which
    // leaves "1,5".
    QTest::keyClicks(edit, "1.5a-");
    EXPECT_EQ(edit->text(), "1,5");
    // The event is built by hand with key code 0, so only its text carries the letter; keyClicks
    // is meant for Latin characters.
    QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, "б");
    QApplication::sendEvent(edit, &cyrillic);
    EXPECT_EQ(edit->text(), "1,5");
}

TEST_F(MainWindow, EnterMovesAlongTheTabOrder) {
    EnterDecisionMode();
    Field("Edit1")->setFocus();
    QTest::keyClick(Field("Edit1"), Qt::Key_Return);
    EXPECT_TRUE(Field("Edit2")->hasFocus());
    Field("Edit7")->setFocus();
    QTest::keyClick(Field("Edit7"), Qt::Key_Return);
    EXPECT_TRUE(form->ComboBox2->hasFocus());
    QTest::keyClick(form->ComboBox2, Qt::Key_Return);
    EXPECT_TRUE(form->ComboBox3->hasFocus());

    // A widget on a hidden page cannot hold the focus, so the page is turned before Edit17 is
    // focused. The next stop is Edit20: the tab order decides, not the numbers in the names.
    form->PageControl1->SetActivePage(form->TabSheet3);
    Field("Edit17")->setFocus();
    QTest::keyClick(Field("Edit17"), Qt::Key_Return);
    EXPECT_TRUE(Field("Edit20")->hasFocus());
}

TEST_F(MainWindow, ComboBoxesTakeNoTypedText) {
    EnterDecisionMode();
    form->ComboBox3->SetItemIndex(1);
    form->ComboBox3->setFocus();
    // A plain QComboBox would search its items for the letter and open its list on the space.
    // Starting from item 1 lets a move in either direction show.
    QTest::keyClicks(form->ComboBox3, "m ");
    EXPECT_EQ(form->ComboBox3->ItemIndex(), 1);
}

TEST_F(MainWindow, LeavingAFieldWithABadValueKeepsTheFocusThere) {
    EnterDecisionMode();
    platform::Edit* edit3 = Field("Edit3");
    edit3->setText("11");
    edit3->setFocus();
    QTest::keyClick(edit3, Qt::Key_Tab);
    EXPECT_TRUE(edit3->hasFocus());
    // Emptiness is no bad value: the same Tab that 11 held back now moves on to Edit4.
    edit3->setText("");
    QTest::keyClick(edit3, Qt::Key_Tab);
    EXPECT_TRUE(Field("Edit4")->hasFocus());
}

TEST_F(MainWindow, ABadValueKeepsItsTabFromBeingLeft) {
    EnterDecisionMode();
    Field("Edit1")->setText("0");
    // The focus is put on a different field from the bad one, so the refusal must come from a
    // check of the whole tab, and the focus must jump back to Edit1.
    Field("Edit5")->setFocus();
    ClickTab(form->TabSheet2);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    EXPECT_TRUE(Field("Edit1")->hasFocus());
    // An empty field does not refuse.
    Field("Edit1")->setText("");
    ClickTab(form->TabSheet2);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
}

TEST_F(MainWindow, ChangingTheTabInDecisionModeCarriesEqualFields) {
    EnterDecisionMode();
    Field("Edit4")->setText("120");
    form->ComboBox2->SetItemIndex(2);
    // Leaving partitioning copies its entries outwards: one click carries 120 from Edit4 into both
    // Edit10 and Edit22, and item 2 from ComboBox2 into ComboBox4.
    ClickTab(form->TabSheet2);
    EXPECT_EQ(Field("Edit10")->text(), "120");
    EXPECT_EQ(Field("Edit22")->text(), "120");
    EXPECT_EQ(form->ComboBox4->ItemIndex(), 2);
    EXPECT_EQ(form->PreviousTab, form->TabSheet2);
    // Back on partitioning, the routing tab's entry wins.
    Field("Edit9")->setText("6");
    // Edit4 still holds 120 here, so the two equal fields disagree; the tab being left supplies
    // the value, and 80 replaces 120.
    Field("Edit10")->setText("80");
    ClickTab(form->TabSheet1);
    EXPECT_EQ(Field("Edit4")->text(), "80");
    EXPECT_EQ(Field("Edit18")->text(), "6");
}

TEST_F(MainWindow, ChangingTheTabInBrowseModeStartsAtRecordOne) {
    form->ShowBrowseMode();
    form->Cases.lists[4].push_back(Matrix(1, 9));  // the placement group has one record
    // Any number but 1 will do here, so that the reset by the tab change can be seen.
    form->Edit16->setText("3");
    ClickTab(form->TabSheet3);
    EXPECT_EQ(form->Edit16->text(), "1");
    EXPECT_FALSE(form->PageControl1->isHidden());
    EXPECT_FALSE(form->Panel5->isHidden());
    EXPECT_TRUE(form->Panel4->isHidden());
}

TEST_F(MainWindow, DisplayModesShowTheirParts) {
    // The third flag stands for routing, so TabSheet2 is the one left in view, and the active page
    // has to move there from the hidden TabSheet1.
    form->ShowDecisionMode(false, false, true);
    EXPECT_FALSE(form->Panel4->isHidden());
    EXPECT_TRUE(form->Panel5->isHidden());
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_FALSE(form->PageControl1->PageVisible(form->TabSheet1));
    EXPECT_TRUE(form->PageControl1->PageVisible(form->TabSheet2));
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    form->ShowBrowseMode();
    EXPECT_TRUE(form->InBrowseMode());
    // Browse mode brings back the page that the decision mode before it had hidden.
    EXPECT_TRUE(form->PageControl1->PageVisible(form->TabSheet1));
    form->ShowInitialMode();
    EXPECT_TRUE(form->PageControl1->isHidden());
    EXPECT_FALSE(form->InBrowseMode());
}

TEST_F(MainWindow, ClampingMovesValuesToTheBoundsAndReportsBadText) {
    EnterDecisionMode();
    Field("Edit1")->setText("500");
    Field("Edit15")->setText("0,1");
    // Two separators make no number, so there is nothing to clamp: the text stays as typed and
    // gives the single message, while 500 drops to 300 and 0,1 rises to 0,4 silently.
    Field("Edit5")->setText("1,2,3");
    std::vector<QString> messages;
    platform::testing::ModalScript script({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        messages.push_back(box->windowTitle() + ": " + box->text());
        box->accept();
    }});
    form->ClampFieldsToRange();
    EXPECT_EQ(Field("Edit1")->text(), "300");
    EXPECT_EQ(Field("Edit15")->text(), "0,4");
    EXPECT_EQ(Field("Edit5")->text(), "1,2,3");
    EXPECT_EQ(messages, std::vector<QString>{"Error: Ошибка MaxMin!"});
}

TEST_F(MainWindow, FieldOperations) {
    EXPECT_EQ(form->FieldEdit(14)->objectName(), "Edit15");
    // Field indices skip Edit16, which holds the record number in browse mode, so from index 15 on
    // the names run two ahead. Valid indices end at 21.
    EXPECT_EQ(form->FieldEdit(15)->objectName(), "Edit17");
    EXPECT_EQ(form->FieldEdit(22), nullptr);
    EXPECT_EQ(form->FieldEdit(-1), nullptr);
    // An index without a field gives the same result as text that is not a number.
    EXPECT_EQ(form->CheckFieldRange(22), kFieldNotNumber);
    Field("Edit14")->setText("1,25");
    // 1.25 has an exact binary form, so comparing doubles for equality holds here.
    EXPECT_EQ(form->CheckFieldRange(13), 1.25);
    form->ClearFields();
    EXPECT_EQ(Field("Edit14")->text(), "");
}

TEST_F(MainWindow, AboutBoxHasSixLines) {
    QString text;
    QString caption;
    platform::testing::ModalScript script({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        caption = box->windowTitle();
        box->accept();
    }});
    form->N7->trigger();
    EXPECT_EQ(caption, "О программе");
    const QStringList lines = text.split('\n');
    // Splitting after six breaks yields a seventh, empty piece. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 7);  // six lines, each ended by a break
    EXPECT_EQ(lines[0], "     Данная программа реализует выбор рациональных");
    EXPECT_EQ(lines[2], "основе преварительно посчитанных оценок технологических");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], QString(43, ' ') + "Версия 1.2");
    EXPECT_EQ(lines[6], "");
}

// Takes the place of the desktop's document opener.
class Opener : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    // QDesktopServices calls this by name through the meta-object, so it must stay a slot with
    // this signature, and the class needs Q_OBJECT and the moc include at the end.
    void Open(const QUrl& url) { opened << url; }
};

TEST_F(MainWindow, HelpOpensTheManualInTheProgramsFolder) {
    Opener opener;
    QDesktopServices::setUrlHandler("file", &opener, "Open");
    // Moves the working directory away from the program's folder, so the manual is found only if
    // its path is built from that folder.
    std::filesystem::current_path("/");
    form->N5->trigger();
    EXPECT_TRUE(opener.opened.isEmpty());  // no manual, nothing shown
    folder.WriteBytes("Readme_3.doc", "{\\rtf1 }");
    form->N5->trigger();
    // The handler is global and points at a local object, so it is removed before the assertion,
    // which returns from the test at once when it fails.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(
        opener.opened[0],
        QUrl::fromLocalFile(QString::fromStdString((folder.path() / "Readme_3.doc").string())));
}

TEST_F(MainWindow, ExitClosesTheWindow) {
    form->File_Exit->trigger();
    // Closing only hides the form; the fixture still owns the object, so it can be asked.
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace algselect

#include "main_window_test.moc"

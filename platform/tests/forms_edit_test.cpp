/*
 * Drives edit fields, a list-only combo and a menu shortcut in one real window, using simulated
 * keys and focus changes. The fixture builds a new window for each test and waits until it is
 * active, since keyboard focus and shortcuts depend on that. Tests then install hooks on the
 * controls, send keys and read back the text, the focus or a counter. A key hook receives its
 * character by reference: what it leaves there is what the field inserts, and a null QChar
 * swallows the key.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/menu.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

// A window with three fields in a column and a list-only combo below them.
class FieldsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        owned = std::make_unique<QMainWindow>();
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        // Creation order is also Qt's default tab order, which the focus tests rely on: first,
        // second, third, combo. Only this field gets a length limit; the others report 0.
        first = new Edit("First", central, 3);
        second = new Edit("Second", central);
        third = new Edit("Third", central);
        combo = new ComboBox("Combo", {"one", "two", "three"}, central);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(third), static_cast<QWidget*>(combo)}) {
            layout->addWidget(w);
        }
        window().setCentralWidget(central);
        menu = AddMenu(window().menuBar(), "Work", "Work");
        window().show();
        window().activateWindow();
        // A fatal failure here keeps the test body from running, so no test goes on without an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // Owns the window and, through Qt's parent chain, the controls; the raw pointers below are
    // valid only while it lives.
    std::unique_ptr<QMainWindow> owned;
    QMainWindow& window() { return *owned; }
    Edit* first = nullptr;
    Edit* second = nullptr;
    Edit* third = nullptr;
    ComboBox* combo = nullptr;
    QMenu* menu = nullptr;
};

TEST_F(FieldsWindow, KeyFilterReplacesAndSwallowsTypedCharacters) {
    first->on_key_press = [](QChar& key) {
        if (key == '.') {
            key = ',';
        } else if (!key.isDigit()) {
            key = QChar();
        }
    };
    first->setFocus();
    // The point becomes a comma, while "a" and "-" are swallowed, leaving "1,5". That is already
    // three characters, the field's whole length.
    QTest::keyClicks(first, "1.5a-");
    EXPECT_EQ(first->text(), "1,5");
    // The field takes no more than its length.
    QTest::keyClicks(first, "99");
    EXPECT_EQ(first->text(), "1,5");
}

TEST_F(FieldsWindow, LengthLimitsWhatTheUserTypesButNotWhatTheProgramSets) {
    EXPECT_EQ(first->MaxLength(), 3);
    EXPECT_EQ(second->MaxLength(), 0);
    // Five characters set by the program stay whole despite the limit of 3, but a further typed
    // character is refused.
    first->setText("150.5");
    EXPECT_EQ(first->text(), "150.5");
    first->setFocus();
    first->end(false);
    QTest::keyClicks(first, "1");
    EXPECT_EQ(first->text(), "150.5");
    // A typed character replaces the selection, so it fits again.
    first->selectAll();
    // "7" replaces the selected text, "8" and "9" fill the field up to 3, and "0" is dropped.
    QTest::keyClicks(first, "7890");
    EXPECT_EQ(first->text(), "789");
    // Text inserted as a paste is refused whole when it does not fit.
    first->clear();
    first->insert("12345");
    EXPECT_EQ(first->text(), "");
    first->insert("12");
    EXPECT_EQ(first->text(), "12");
    // Deleting stays possible in an over-long text.
    first->setText("12345");
    first->end(false);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "1234");
}

TEST_F(FieldsWindow, EnterCanMoveTheFocusToTheNextControl) {
    first->on_key_press = [this](QChar& key) {
        if (key == kEnterChar) {
            FocusNextControl(first);
            // Clearing the character after moving the focus keeps the Enter from being handled any
            // further by the field being left.
            key = QChar();
        }
    };
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "");
    // Hidden controls are passed over.
    second->hide();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(third->hasFocus());
}

// Tab gives the focus to the second field for a moment, then the first field's hook takes it back.
// The second field loses focus through that, but its own hook must not run: it would claim the
// focus again and the two hooks would keep calling each other.
TEST_F(FieldsWindow, ExitHookMayKeepTheFocusWithoutTwoFieldsFightingForIt) {
    int first_exits = 0;
    int second_exits = 0;
    first->on_exit = [&] {
        ++first_exits;
        first->setFocus();
    };
    second->on_exit = [&] {
        ++second_exits;
        second->setFocus();
    };
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first_exits, 1);
    EXPECT_EQ(second_exits, 0);
}

TEST_F(FieldsWindow, ExitHookRunsOnlyForChangesBetweenControls) {
    int exits = 0;
    first->on_exit = [&] { ++exits; };
    first->setFocus();
    // This is the event Qt sends when the whole window is deactivated. The focus stays with the
    // field inside its window, so it does not count as leaving it.
    QFocusEvent window_left(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(first, &window_left);
    EXPECT_EQ(exits, 0);
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1);
}

TEST_F(FieldsWindow, ComboTakesNoTypedTextAndShowsNoItemAtMinusOne) {
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(1);
    combo->setFocus();
    QChar seen;
    combo->on_key_press = [&](QChar& key) { seen = key; };
    // "t" begins both "two" and "three", so Qt's own combo search could react to it. The hook sees
    // the character unchanged, yet the selection stays at 1.
    QTest::keyClicks(combo, "t");
    EXPECT_EQ(seen, QChar('t'));
    EXPECT_EQ(combo->ItemIndex(), 1);
    // With three items the valid indexes are 0 to 2; 7 clears the selection instead of keeping the
    // old one.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// Ctrl+Z is also undo in a QLineEdit, which normally claims such a key before any shortcut. The
// enabled menu item must get it even while the field has the focus.
TEST_F(FieldsWindow, MenuShortcutWinsOverTheFieldsOwnKeys) {
    int runs = 0;
    QAction* item =
        AddMenuItem(menu, "Start", "Start", QKeySequence("Ctrl+Z"), false, [&] { ++runs; });
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runs, 0);  // disabled
    item->setEnabled(true);
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(item->objectName(), "Start");
}

}  // namespace
}  // namespace platform

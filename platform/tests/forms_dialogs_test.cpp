/*
 * Checks the dialog, message box, memo and status bar wrappers by running them as real Qt widgets.
 * Calls that open a modal window block until it closes, so those tests first queue a step on a
 * ModalScript; the step receives the open widget, inspects or fills it and closes it. Values are
 * copied into locals inside the step or read from the dialog's fields once the call has returned.
 * The remaining tests call the wrappers directly and send key events themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "platform/forms/file_dialog.h"
#include "platform/forms/handler_guard.h"
#include "platform/forms/memo.h"
#include "platform/forms/message_box.h"
#include "platform/forms/status_bar.h"
#include "platform/testing/modal_driver.h"

namespace platform {
namespace {

// The list alternates descriptions and masks. "*.*" turns into Qt's "*", semicolons between masks
// become spaces, and a description with no mask after it yields no filter at all.
TEST(FormsFileDialog, NameFiltersFromAFilterList) {
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {"Базы данных САПР|*.bd|Все файлы|*.*", {"Базы данных САПР (*.bd)", "Все файлы (*)"}},
        {"Texts|*.txt;*.log", {"Texts (*.txt *.log)"}},
        {"", {}},
        {"Lonely description", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter.toStdString();
    }
}

TEST(FormsFileDialog, SaveAddsTheDefaultExtensionAndCancelChangesNothing) {
    QTemporaryDir folder;
    FileDialog dialog(FileDialog::Kind::Save, "SaveDialog1");
    dialog.InitialDir = folder.path();
    dialog.Filter = "Базы данных САПР|*.bd|Все файлы|*.*";
    dialog.DefaultExt = "bd";
    testing::ModalScript script;
    script.then([](QWidget* modal) {
        auto* file_dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(file_dialog, nullptr);
        EXPECT_EQ(file_dialog->objectName(), "SaveDialog1");
        // The typed name has no extension, so the ".bd" expected below can only come from
        // DefaultExt.
        file_dialog->findChild<QLineEdit*>("fileNameEdit")->setText("cases");
        // QFileDialog declares accept() protected, so it is invoked by name through the
        // meta-object.
        QMetaObject::invokeMethod(file_dialog, "accept");
    });
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName, QDir(folder.path()).filePath("cases.bd"));

    // The same dialog object runs again and is rejected: Execute returns false and FileName still
    // holds the path from the first run.
    script.then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName, QDir(folder.path()).filePath("cases.bd"));
}

TEST(FormsFileDialog, OpenTakesThePresetNameInItsFolder) {
    QTemporaryDir folder;
    FileDialog dialog(FileDialog::Kind::Open, "OpenDialog2");
    // InitialDir stays unset, so the folder has to come from the preset path itself. The file is
    // never created on disk, yet accepting returns its name.
    dialog.FileName = QDir(folder.path()).filePath("default.par");
    testing::ModalScript script;
    script.then([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName, QDir(folder.path()).filePath("default.par"));
}

TEST(FormsMessageBox, ShowsTextAndCaptionWithOneButton) {
    QString text;
    QString caption;
    int buttons = 0;
    testing::ModalScript script;
    script.then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        buttons = static_cast<int>(box->buttons().size());
        box->accept();
    });
    ShowMessage(nullptr, "Ошибка MaxMin!", "Error");
    EXPECT_EQ(text, "Ошибка MaxMin!");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(buttons, 1);
}

TEST(FormsHandlerGuard, AnEscapingExceptionIsShownAndGoesNoFurther) {
    QString text;
    testing::ModalScript script;
    script.then([&](QWidget* modal) {
        text = qobject_cast<QMessageBox*>(modal)->text();
        static_cast<QDialog*>(modal)->accept();
    });
    bool after = false;
    // If the exception left RunHandler, the line after it would not run and the test would fail.
    // The text shown is the exception's own message.
    RunHandler(nullptr, [] { throw std::runtime_error("broken"); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(text, "broken");
}

TEST(FormsMemo, LineEndsAreShownAsOneBreakEach) {
    // "\r\r\n" counts as one break, while "\r\n\r\n" counts as two, so a blank line survives. A
    // lone "\r", even at the end, is a break too.
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {"a\r\nb", "a\nb"}, {"a\r\r\nb", "a\nb"},         {"a\nb", "a\nb"},
        {"a\rb", "a\nb"},   {"a\r\n\r\nb\r", "a\n\nb\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayedText(c.stored), c.shown) << c.stored.toStdString();
    }
}

TEST(FormsMemo, KeepsItsTextAndPassesTypedCharactersToItsFilter) {
    Memo memo("Memo1");
    memo.SetText("one\r\r\ntwo");
    memo.AppendText("!");
    // Text() returns the stored string with its original line ends; only the widget's plain text
    // has them collapsed.
    EXPECT_EQ(memo.Text(), "one\r\r\ntwo!");
    EXPECT_EQ(memo.toPlainText(), "one\ntwo!");
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_TRUE(memo.font().fixedPitch());
    QString typed;
    memo.on_key_press = [&](QChar& key) { typed += key; };
    QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
    // This event carries no text, so the character 27 seen by the hook has to be derived from the
    // key code.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&memo, &m);
    QApplication::sendEvent(&memo, &esc);
    EXPECT_EQ(typed, QString("m") + QChar(27));
    // The hook saw both keys, but the memo is read-only, so neither changed the text.
    EXPECT_EQ(memo.Text(), "one\r\r\ntwo!");
}

TEST(FormsStatusBar, HoldsOnePanelText) {
    StatusBar bar("StatusBar1");
    bar.SetPanelText("Добро пожаловать");
    EXPECT_EQ(bar.PanelText(), "Добро пожаловать");
}

}  // namespace
}  // namespace platform

// Qt's own texts speak Russian once the program is set up, and every window carries the
// programs' icon rather than Qt's.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <memory>

#include "platform/app/application.h"
#include "platform/forms/file_dialog.h"
#include "platform/frame/frame.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

// One Cyrillic letter anywhere is enough, so a text that mixes scripts passes. Ё and ё are listed
// apart because Unicode keeps them outside the А-я run of letters.
bool Cyrillic(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")));
}

// The visible texts of a window's labels and buttons.
QStringList ShownTexts(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo leaves out children hidden inside the window, whose texts the user does not
        // see, and does not depend on the window itself being on screen.
        if (label->isVisibleTo(window) && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty()) {
            texts << button->text();
        }
    }
    return texts;
}

class RussianQtTexts : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite, because Qt's standard widgets take their
    // texts from the translation in force when they are built.
    static void SetUpTestSuite() { ASSERT_TRUE(UseRussianQtTexts()); }
};

TEST_F(RussianQtTexts, FileDialogsSpeakRussian) {
    for (const FileDialog::Kind kind : {FileDialog::Kind::Open, FileDialog::Kind::Save}) {
        FileDialog dialog(kind, "OpenDialog1");
        dialog.Filter = "Базы данных|*.bd";
        QStringList shown;
        // Execute blocks in the dialog's own event loop, so the check is queued beforehand and
        // runs inside that loop. The texts are copied out there and judged after the dialog has
        // closed.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = ShownTexts(box);
            // Pictures are taken only when the variable names a folder. The window title becomes
            // the file name.
            const QString shots = qEnvironmentVariable("TARVO_LAYOUT_SHOTS");
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                box->grab().save(shots + "/" + box->windowTitle() + ".png");
            }
            box->reject();
        });
        EXPECT_FALSE(dialog.Execute(nullptr));
        // "Look in:", "File name:", "Files of type:", "Open" / "Save", "Cancel".
        ASSERT_GE(shown.size(), 5);
        // The minimum of five texts above keeps this loop from passing on an empty list.
        for (const QString& text : shown) {
            EXPECT_TRUE(Cyrillic(text)) << text.toStdString();
        }
    }
}

TEST_F(RussianQtTexts, MessageBoxButtonsAndFieldMenusSpeakRussian) {
    QMessageBox box(QMessageBox::Question, "TARVO2_CAD", "Текст",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (QAbstractButton* button : box.buttons()) {
        EXPECT_TRUE(Cyrillic(button->text())) << button->text().toStdString();
    }
    QLineEdit edit("10,5");
    // createStandardContextMenu hands the menu over to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // Counts the entries that have a text, so that a menu with none, or with separators alone,
    // fails below.
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(Cyrillic(action->text())) << action->text().toStdString();
            ++named;
        }
    }
    EXPECT_GE(named, 5);
}

TEST(ProgramIcons, EveryWindowCarriesTheProgramsIcon) {
    // QIcon has no equality operator, so icons are compared as images drawn at one size, 32
    // pixels. A null image would make the comparisons below meaningless, hence the assertion.
    const QImage own = ProgramIcon().pixmap(32).toImage();
    ASSERT_FALSE(own.isNull());
    SetUpProgram();
    Frame frame("t");
    frame.start(true, {});
    // The unit has to be open before the search below, which looks for its child window in the
    // client area.
    ASSERT_TRUE(frame.open_unit(10, "Qy"));
    for (const QMdiSubWindow* child : frame.client_area()->findChildren<QMdiSubWindow*>()) {
        EXPECT_EQ(child->windowIcon().pixmap(32).toImage(), own)
            << child->windowTitle().toStdString();
    }
    EXPECT_EQ(frame.window()->windowIcon().pixmap(32).toImage(), own);
}

}  // namespace
}  // namespace platform

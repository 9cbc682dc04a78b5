// Qt's own texts speak Russian once the program is set up, and every window carries the
// programs' icon rather than Qt's.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/atomic_write.h"
#include "common/save_failure_text.h"
#include "common/testing/child_process.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"
#include "platform/app/application.h"
#include "platform/app/user_locale.h"
#include "platform/forms/file_dialog.h"
#include "platform/frame/frame.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

// One Cyrillic letter anywhere is enough, so "120,6 КБ" passes and so would a text that mixes in
// Latin words. Ё and ё are listed apart because they lie outside the А-я range.
bool Cyrillic(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")));
}

// The visible texts of a window's labels and buttons.
QStringList ShownTexts(const QWidget* window) {
    QStringList texts;
    // Walks all descendants, not only direct children. isVisibleTo(window) leaves out what is
    // hidden inside the window, and buttons that show just an icon fall out below by their empty
    // text.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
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
    // Runs once, before the suite's first test. These tests need Qt's texts alone, so they do not
    // go through SetUpProgram().
    static void SetUpTestSuite() { ASSERT_TRUE(UseRussianQtTexts()); }
};

TEST_F(RussianQtTexts, FileDialogsSpeakRussian) {
    for (const FileDialog::Kind kind : {FileDialog::Kind::Open, FileDialog::Kind::Save}) {
        FileDialog dialog(kind, "OpenDialog1");
        dialog.Filter = "Базы данных|*.bd";
        // Filled by the timer's lambda while Execute() runs. If it stayed empty, the loop over it
        // would pass without checking anything, which is why the size is asserted first.
        QStringList shown;
        // Queued before Execute(), which blocks in the dialog's own event loop; the timer fires
        // inside that loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = ShownTexts(box);
            const QString shots = qEnvironmentVariable("TARVO_LAYOUT_SHOTS");
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                box->grab().save(shots + "/" + box->windowTitle() + ".png");
            }
            // Ends the modal loop, so Execute() returns false below.
            box->reject();
        });
        EXPECT_FALSE(dialog.Execute(nullptr));
        // "Look in:", "File name:", "Files of type:", "Open" / "Save", "Cancel".
        ASSERT_GE(shown.size(), 5);
        for (const QString& text : shown) {
            EXPECT_TRUE(Cyrillic(text)) << text.toStdString();
        }
    }
}

TEST_F(RussianQtTexts, MessageBoxButtonsAndFieldMenusSpeakRussian) {
    QMessageBox box(QMessageBox::Question, "TARVO2_CAD", "Текст",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The box is never shown; its standard buttons have their texts as soon as they are created.
    for (QAbstractButton* button : box.buttons()) {
        EXPECT_TRUE(Cyrillic(button->text())) << button->text().toStdString();
    }
    QLineEdit edit("10,5");
    // The caller owns the menu that Qt builds here, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // Counts the entries checked, so that an empty menu cannot pass.
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(Cyrillic(action->text())) << action->text().toStdString();
            ++named;
        }
    }
    EXPECT_GE(named, 5);
}

TEST(RussianFileSizes, CountBytesWithTheirPluralAndLargerSizesInBinaryUnits) {
    // The last two digits choose the plural: 22 and 1023 take "байта", while 11, 12 and 112 take
    // "байт" although 1 and 2 differ. From 1024 on the size is divided by powers of 1024 and
    // rounded to one decimal: 123456 / 1024 = 120.56 gives "120,6 КБ", and 5000000 / 1048576 =
    // 4.77 gives "4,8 МБ".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 байт"},        {1, "1 байт"},        {2, "2 байта"},      {5, "5 байт"},
        {11, "11 байт"},      {12, "12 байт"},      {21, "21 байт"},     {22, "22 байта"},
        {112, "112 байт"},    {1023, "1023 байта"}, {1024, "1,0 КБ"},    {1536, "1,5 КБ"},
        {123456, "120,6 КБ"}, {5000000, "4,8 МБ"},  {1048576, "1,0 МБ"}, {3221225472, "3,0 ГБ"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(RussianFileSize(bytes), QString::fromUtf8(text)) << bytes;
    }
}

// Under C.UTF-8 as under ru_RU.UTF-8: sizes, types and dates of the file list in Russian, in
// columns that hold them; and the numbers of the programs keep the user's separator.
TEST(RussianFileLists, SizesTypesAndDatesInRussianInColumnsWideEnough) {
    SetUpProgram();
    // The default locale turns Russian while UserLocale() must still follow the system: under
    // C.UTF-8 its decimal separator is a point, where the Russian one is a comma.
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(UserLocale().decimalPoint(), QLocale::system().decimalPoint());

    QTemporaryDir dir;
    const QDateTime stamp(QDate(2026, 3, 5), QTime(14, 7));
    // The sizes reach each form of the text: one byte, a few, the exception for 12, then the
    // larger units.
    const std::pair<const char*, qint64> files[] = {
        {"a.txt", 1}, {"b.txt", 3}, {"c.bd", 12}, {"d.par", 123456}, {"e.txt", 5000000}};
    for (const auto& [name, size] : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
        // Comes after resize(), which itself changes the modification time.
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("папка"));

    FileDialog dialog(FileDialog::Kind::Open, "OpenDialog1");
    dialog.InitialDir = dir.path();
    // Keyed by file name; the value holds the other three columns in order: size, type, date.
    std::map<QString, QStringList> rows;
    std::vector<std::string> cut;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The object name of the detailed list inside Qt's own file dialog; a platform's native
        // dialog has no such widget to find.
        auto* view = box->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        // Rows are counted under the view's root index, the folder being shown, and not from the
        // top of the model.
        const auto row_texts = [&](int row) {
            QStringList texts;
            for (int column = 0; column < 4; ++column) {
                texts << model->index(row, column, view->rootIndex()).data().toString();
            }
            return texts;
        };
        // Sizes and types come in after the names.
        const bool loaded = QTest::qWaitFor([&] {
            // Six rows are the five files and the folder. The type in column 2 tells that a row is
            // complete; the size cannot, because it stays empty for the folder.
            if (model->rowCount(view->rootIndex()) != 6) {
                return false;
            }
            for (int row = 0; row < 6; ++row) {
                if (row_texts(row)[2].isEmpty()) {
                    return false;
                }
            }
            return true;
        });
        // Not an ASSERT: returning here would skip the reject() that lets Execute() end.
        EXPECT_TRUE(loaded);
        // Lets the event loop run a little longer, so that layout work queued by the late rows is
        // done before the widths are measured.
        QTest::qWait(50);
        QHeaderView* header = view->header();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QStringList texts = row_texts(row);
            rows[texts[0]] = texts.mid(1);
        }
        for (int column = 0; column < 4; ++column) {
            // A column must hold both its widest cell and its heading. The cast is needed because
            // QTreeView declares sizeHintForColumn() protected while the base class has it public;
            // the call is virtual, so the tree's own version still answers.
            const int needed =
                std::max(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column),
                         header->sectionSizeHint(column));
            if (header->sectionSize(column) < needed) {
                cut.push_back(QStringLiteral("column %1: %2 < %3")
                                  .arg(column)
                                  .arg(header->sectionSize(column))
                                  .arg(needed)
                                  .toStdString());
            }
        }
        // Columns that each fit can still be too wide together, and the last ones would then be
        // reached only by scrolling sideways.
        if (header->length() > view->viewport()->width()) {
            cut.push_back(QStringLiteral("the columns (%1) are wider than the list (%2), dialog %3")
                              .arg(header->length())
                              .arg(view->viewport()->width())
                              .arg(box->width())
                              .toStdString());
        }
        const QString shots = qEnvironmentVariable("TARVO_LAYOUT_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            box->grab().save(shots + "/file list.png");
        }
        box->reject();
    });
    EXPECT_FALSE(dialog.Execute(nullptr));
    // Comparing with an empty list, rather than asking empty(), prints every collected message
    // when the test fails.
    EXPECT_EQ(cut, std::vector<std::string>{});

    const QString date = "05.03.2026 14:07";
    // The folder's time was not set, so its date is compared with itself; only the empty size and
    // the type are really checked. A missing row still fails, as an empty list is not equal to
    // three values.
    EXPECT_EQ(rows["папка"], (QStringList{"", "Папка", rows["папка"].value(2)}));
    const std::pair<const char*, const char*> sizes[] = {{"a.txt", "1 байт"},
                                                         {"b.txt", "3 байта"},
                                                         {"c.bd", "12 байт"},
                                                         {"d.par", "120,6 КБ"},
                                                         {"e.txt", "4,8 МБ"}};
    for (const auto& [name, size] : sizes) {
        const QStringList row = rows[name];
        // operator[] yields an empty list for a name that never appeared, so the size must be
        // known before the indexing below.
        ASSERT_EQ(row.size(), 3) << name;
        EXPECT_EQ(row[0], QString::fromUtf8(size)) << name;
        // Cyrillic() alone would accept a type such as "txt файл"; the second condition rules out
        // any Latin letter.
        EXPECT_TRUE(Cyrillic(row[1]) && !row[1].contains(QRegularExpression("[A-Za-z]")))
            << name << ": " << row[1].toStdString();
        EXPECT_EQ(row[2], date) << name;
    }
}

TEST(ProgramIcons, TheIconSetUpIsTheProgramsIconInEverySizeAndMode) {
    SetUpProgram();
    const QIcon own = ProgramIcon();
    const QIcon set = QApplication::windowIcon();
    EXPECT_FALSE(set.isNull());
    EXPECT_EQ(set.availableSizes(), own.availableSizes());
    for (const int size : {16, 20, 32, 64, 100}) {
        EXPECT_EQ(set.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            // QIcon has no equality of its own, so the rendered pixels are compared.
            EXPECT_EQ(set.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage()) << size;
        }
    }
}

TEST(ProgramIcons, EveryWindowCarriesTheProgramsIcon) {
    const QImage own = ProgramIcon().pixmap(32).toImage();
    // Two null images compare equal, so without this check windows with no icon at all could pass.
    ASSERT_FALSE(own.isNull());
    SetUpProgram();
    Frame frame("t");
    frame.start(true, {});
    ASSERT_TRUE(frame.open_unit(10, "Qy"));
    for (const QMdiSubWindow* child : frame.client_area()->findChildren<QMdiSubWindow*>()) {
        EXPECT_EQ(child->windowIcon().pixmap(32).toImage(), own)
            << child->windowTitle().toStdString();
    }
    EXPECT_EQ(frame.window()->windowIcon().pixmap(32).toImage(), own);
}

// At the file-size limit (ulimit -f) the kernel's signal would end a program in the middle of a
// save; after the program's set-up the save fails with its reason instead, and the program, the
// old file and the folder stay as they were. A child of the test starts from the signal's default.
TEST(ProgramSetUp, ASaveAtTheFileSizeLimitFailsWithItsReasonAndTheProgramGoesOn) {
    const common::testing::TempFolder folder("tarvo_set_up");
    const std::filesystem::path file = folder.path() / "znach2.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // The signal's disposition and the size limit belong to a whole process, so both are changed
    // in a child and only the resulting text comes back.
    const std::string answer = common::testing::run_in_child([&] {
        // Must come before SetUpProgram(): set afterwards, it would undo the handling under test,
        // and the signal would end the child during the save.
        std::signal(SIGXFSZ, SIG_DFL);
        SetUpProgram();
        // The 4096 bytes written below go far past this limit of 16. The signal is left alone here
        // so that the save meets it just as SetUpProgram() left it.
        const common::testing::FileSizeLimit limit(
            16, common::testing::FileSizeLimit::Signal::LeftAsItIs);
        return common::save_failure_text(common::write_file_atomic(file, std::string(4096, 'x')));
    });
    EXPECT_EQ(answer, "Не удалось записать файл «" + file.string() +
                          "».\nПричина: файл больше, чем система позволяет записать.\nПрежний "
                          "файл оставлен без изменений.");
    EXPECT_EQ(common::read_file(file), "old\r\n");
    // Exactly one entry, the old file: a temporary file left over from the failed save would make
    // it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator{}),
              1);
}

}  // namespace
}  // namespace platform

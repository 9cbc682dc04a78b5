// Teaching the program through its window: a case base opened, paged, edited and saved, the class
// parameters learned with the progress window and the log, and parameter files saved and opened.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "algselect/core/case_base_file.h"
#include "algselect/core/learning.h"
#include "algselect/core/param_file.h"
#include "algselect/tests/core/test_bases.h"
#include "algselect/tests/ui/shown_window_fixture.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/progress_form.h"
#include "algselect/ui/text_viewer_form.h"
#include "common/testing/file_size_limit.h"

namespace algselect {
namespace {

using platform::testing::ModalScript;
using testing::Vector;

// Drives the main window as a user would, through its menu items, buttons and fields, to edit a
// case base, learn class parameters from it and save or open both kinds of file. Trigger installs
// a script of steps and then fires a menu item; the steps handle the modal windows in the order
// they open. Choose and ConfirmReplace deal with the file dialog, while Record notes a message or
// viewer in seen and closes it. Tests then compare seen, the form's Cases and Tables, and the
// bytes on disk. Since seen grows through a test, indexes count from its start or from the last
// clear.
struct Seen {
    QString title;
    QString text;
    int progress = -1;  // the learning's bar, while the window still exists
};

// Looks the progress window up among the application's top-level widgets, because a step is handed
// just the modal window in front of it. Hidden widgets are in that list too, so -1 means that the
// window no longer exists, not that it is out of sight.
int ProgressValue() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<TForm5*>(w)) {
            return p->ProgressBar1->value();
        }
    }
    return -1;
}

// Records a message box or a viewer and closes it.
ModalScript::Step Record(std::vector<Seen>& seen) {
    return [&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The title, text and bar are read before accept, as closing the box lets the waiting
            // handler go on and the progress window may go with it.
            seen.push_back({box->windowTitle(), box->text(), ProgressValue()});
            box->accept();
        } else if (auto* viewer = qobject_cast<TForm2*>(modal)) {
            seen.push_back({viewer->windowTitle(), viewer->Memo1->Text(), ProgressValue()});
            viewer->close();
        } else {
            // The progress is left out here and keeps its default of -1.
            seen.push_back({modal->windowTitle(), {}});
            modal->close();
        }
    };
}

// Types the path into the file dialog and accepts it.
ModalScript::Step Choose(const std::filesystem::path& path) {
    // The path is captured by value, because the step runs later, when the argument may be gone.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Through selectFile, so the dialog's folder listing, when it arrives, keeps this choice
        // rather than put back the preset name.
        dialog->selectFile(QString::fromStdString(path));
        // This object name belongs to the line edit in Qt's own file dialog, so the step needs
        // that dialog and not the platform's native one.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        // Queued, so a question the dialog asks (replace the file?) opens outside this action.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
}

// Answers the file dialog's question whether to replace an existing file with Yes.
ModalScript::Step ConfirmReplace(std::vector<Seen>& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // The question takes a place in seen, so in a save over an existing file it is seen[0] and
        // the error after it is seen[1].
        seen.push_back({"replace?", box->text()});
        box->button(QMessageBox::Yes)->click();
    };
}

// The text the viewer shows for a log: every line feed of the file comes as CR LF after the
// file's own CR.
QString ViewedLog(const std::string& log) {
    QString text = QString::fromStdString(log);
    text.replace("\n", "\r\r\n");
    return text;
}

// The bytes with every LF preceded by CR, as the program writes its text files.
std::string CrLf(const std::string& bytes) {
    // Expects text with bare LF: "a\nb" becomes "a\r\nb", but a CR LF already there would become
    // CR CR LF.
    std::string out;
    for (char ch : bytes) {
        if (ch == '\n') {
            out += '\r';
        }
        out += ch;
    }
    return out;
}

// The inherited SetUp has started the form with NoneHelp in the folder and no default.par. Opening
// a base therefore shows no help unless the test removes NoneHelp, and the tables begin unfilled.
class Teaching : public testing::ShownMainWindow {
  protected:
    std::filesystem::path Path(const std::string& name) const { return folder.path() / name; }

    void WriteBase(const std::string& name, const CaseBase& base) const {
        ASSERT_TRUE(WriteCaseBaseFile(Path(name), base).ok());
    }

    // Runs a menu item with the modal windows it opens handled in turn.
    void Trigger(QAction* item, std::vector<ModalScript::Step> actions) {
        // The trigger returns after the modal windows it opened are closed, so the script must be
        // in place first and live until then.
        ModalScript script(std::move(actions));
        item->trigger();
    }

    // Opens the base through the file dialog; `after` takes the windows the opening shows.
    void OpenBase(const std::string& name, std::vector<ModalScript::Step> after = {}) {
        // The file dialog comes first, so its step leads and the caller's steps follow. With an
        // empty `after`, nothing but the dialog is expected.
        std::vector<ModalScript::Step> steps{Choose(Path(name))};
        steps.insert(steps.end(), after.begin(), after.end());
        Trigger(form->Teach_OpenBD, std::move(steps));
    }

    QString FieldText(int index) const { return form->FieldEdit(index)->text(); }

    std::vector<Seen> seen;
};

// Partitioning cases in the file classes 1, 1 and 3.
CaseBase PartitioningCases() {
    // List indexes are one below the class numbers of the file: lists[0] is class 1 and lists[2]
    // is class 3. Class 2 stays empty, so paging has a gap to cross, and 2.5 gives a fraction to
    // show the decimal separator.
    CaseBase base;
    base.lists[0].push_back(Vector({150, 40, 4, 60, 3, 7, 10, 14, 5}));
    base.lists[0].push_back(Vector({20, 10, 2, 30, 2.5, 6, 5, 7, 15}));
    base.lists[2].push_back(Vector({300, 150, 10, 120, 8, 10, 15, 21, 10}));
    return base;
}

TEST_F(Teaching, OpeningABaseShowsHelp3AndBrowsesItsFirstRecord) {
    // The start is already over, so the help shown next proves that the marker is looked for again
    // when the base is opened.
    std::filesystem::remove(Path("NoneHelp"));
    folder.WriteText("Help3.txt", "Справка по базе");
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd", {Record(seen)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Помощь:");
    EXPECT_EQ(seen[0].text, "Справка по базе");

    EXPECT_TRUE(form->Teach_SaveBD->isEnabled());
    EXPECT_TRUE(form->Teach_calc->isEnabled());
    EXPECT_TRUE(form->InBrowseMode());
    EXPECT_FALSE(form->Panel5->isHidden());
    EXPECT_TRUE(form->Panel4->isHidden());
    EXPECT_EQ(form->Edit16->text(), "1");
    EXPECT_EQ(FieldText(0), "150");
    EXPECT_EQ(FieldText(6), "10");
    EXPECT_EQ(form->ComboBox2->currentText(), "средняя");
    EXPECT_EQ(form->ComboBox3->currentText(), "минимизация числа межузловых соединений");
    EXPECT_EQ(form->ComboBox1->currentText(), "Методы целочисленного программирования");
    EXPECT_EQ(form->focusWidget(), form->FieldEdit(0));
}

TEST_F(Teaching, TheRecordBarPagesThroughTheActiveTasksRecords) {
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd");
    form->Button3->click();
    EXPECT_EQ(form->Edit16->text(), "2");
    EXPECT_EQ(FieldText(4), "2,5");  // the user's separator
    form->Button3->click();
    form->Button3->click();  // past the last record: back to it
    // Record numbers run on through the classes of the task: two cases in class 1, none in class
    // 2, so the first case of class 3 is number 3.
    EXPECT_EQ(form->Edit16->text(), "3");
    EXPECT_EQ(form->ComboBox1->currentText(), "Алгоритмы парных перестановок");
    EXPECT_EQ(form->ComboBox2->currentText(), "низкая");
    form->Button2->click();
    EXPECT_EQ(form->Edit16->text(), "2");

    // The routing tab has no record: its number and fields are empty.
    form->PageControl1->SelectPageAsUser(form->TabSheet2);
    EXPECT_EQ(form->Edit16->text(), "");
    EXPECT_EQ(FieldText(7), "");
    EXPECT_EQ(form->ComboBox6->currentIndex(), -1);
    form->Button3->click();
    EXPECT_EQ(form->Edit16->text(), "");
}

TEST_F(Teaching, ChangeMovesARecordAndDeleteShowsTheNext) {
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd");
    // Index 1 is class 2. The record on show, 150, leaves lists[0] and becomes the sole entry of
    // lists[1].
    form->ComboBox1->SetItemIndex(1);
    form->Button4->click();
    ASSERT_EQ(form->Cases.lists[1].size(), 1u);
    EXPECT_EQ(form->Cases.lists[1][0].data[0], 150);
    EXPECT_EQ(form->Cases.lists[0].size(), 1u);
    EXPECT_EQ(form->Edit16->text(), "2");  // one case left in class 1, then this one
    EXPECT_EQ(form->ComboBox1->currentText(), "Комбинаторные методы");

    // The order is now 20 in class 1, 150 in class 2 and 300 in class 3. Deleting number 1 brings
    // 150 into its place, and two more deletions empty the task.
    form->Edit16->setText("1");
    form->ShowRecord();
    form->Button5->click();
    EXPECT_EQ(form->Edit16->text(), "1");
    EXPECT_EQ(FieldText(0), "150");  // the following record
    form->Button5->click();
    form->Button5->click();
    EXPECT_EQ(form->Edit16->text(), "");
    EXPECT_EQ(FieldText(0), "");
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->Cases.GroupCount(TaskGroup::Partitioning), 0u);
}

TEST_F(Teaching, AddAppendsToTheChosenClassAndABadEntryIsRefused) {
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd");
    // The fields still hold record 1, so a copy of it goes to class 4. Three cases stand before
    // it, which makes it number 4.
    form->ComboBox1->SetItemIndex(3);
    form->Button6->click();
    ASSERT_EQ(form->Cases.lists[3].size(), 1u);
    EXPECT_EQ(form->Edit16->text(), "4");

    form->FieldEdit(2)->setText("11");  // "Число узлов" is 1..10
    {
        ModalScript script({Record(seen)});
        form->Button6->click();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, "Неверный параметр!");
    EXPECT_EQ(form->focusWidget(), form->FieldEdit(2));
    EXPECT_EQ(form->Cases.GroupCount(TaskGroup::Partitioning), 4u);

    // The field is made valid again, so that the empty choice in ComboBox3 is the one reason left
    // for the refusal.
    form->FieldEdit(2)->setText("5");
    form->ComboBox3->SetItemIndex(-1);
    {
        ModalScript script({Record(seen)});
        form->Button6->click();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(form->focusWidget(), form->ComboBox3);
    EXPECT_EQ(form->Cases.GroupCount(TaskGroup::Partitioning), 4u);
}

TEST_F(Teaching, AFileThatDoesNotReadLeavesTheBaseInMemory) {
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd");
    const std::string header = common::to_cp1251("База данных САПР ZOK версия 1.1") + "\r\n";
    // A record is the class number, the shape 1 9 and nine values. Put before a bad record, it
    // shows that cases read before the error do not reach the base either: the count stays 3.
    const std::string good = "1 1 9 1 2 3 4 5 6 7 7 5 ";
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // In turn: a class above 18, a record cut after three values, the shape 9 1 for 1 9, and a
    // spoilt header. The header text is 31 bytes in cp1251, so taking 30 drops the last digit of
    // "1.1".
    const Case cases[] = {
        {"class19.bd", header + good + "19 1 9 1 2 3 4 5 6 7 7 5 ", "Ошибка при чтении файла"},
        {"short.bd", header + good + "2 1 9 1 2 3 ", "Ошибка при чтении файла"},
        {"shape.bd", header + "2 9 1 1 2 3 4 5 6 7 7 5 ", "Ошибка при чтении файла"},
        {"header.bd", header.substr(0, 30) + "\r\n" + good, "Неправильный формат файла"},
    };
    for (const Case& c : cases) {
        folder.WriteBytes(c.name, c.bytes);
        seen.clear();
        OpenBase(c.name, {Record(seen)});
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].title, "Error");
        EXPECT_EQ(seen[0].text, c.message) << c.name;
        EXPECT_EQ(form->Cases.GroupCount(TaskGroup::Partitioning), 3u) << c.name;
        EXPECT_EQ(form->Cases.lists[2].at(0).data[0], 300);
    }
    seen.clear();
    OpenBase("absent.bd", {Record(seen)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Ошибка при чтении файла");
}

TEST_F(Teaching, SavingWritesTheBaseAndAFailedWriteIsReported) {
    WriteBase("cases.bd", PartitioningCases());
    OpenBase("cases.bd");
    Trigger(form->Teach_SaveBD, {Choose(Path("copy.bd"))});
    // The file keeps the decimal point, 2.5, although the form shows 2,5 in this locale. Cases
    // follow in class order, and a space ends the last one as well.
    EXPECT_EQ(common::read_file(Path("copy.bd")).value(),
              common::to_cp1251("База данных САПР ZOK версия 1.1") +
                  "\r\n1 1 9 150 40 4 60 3 7 10 14 5 1 1 9 20 10 2 30 2.5 6 5 7 15 "
                  "3 1 9 300 150 10 120 8 10 15 21 10 ");

    // A case for class 6 makes the base differ from copy.bd, so the check at the end can tell the
    // old file from a new one.
    form->Cases.lists[5].push_back(Vector({1, 2, 3, 4, 5, 6, 7, 7, 5}));
    {
        // The header line alone takes 33 bytes with its CR LF, so a limit of 20 makes the write
        // fail. The block ends the limit before the file is read back.
        common::testing::FileSizeLimit limit(20);
        Trigger(form->Teach_SaveBD, {Choose(Path("copy.bd")), ConfirmReplace(seen), Record(seen)});
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "Error");
    EXPECT_EQ(seen[1].text, "Ошибка при записи файла");
    EXPECT_EQ(ReadCaseBaseFile(Path("copy.bd")).base.lists[5].size(), 0u);  // the old file
}

// The log in UTF-8 with bare LF, one line for each of the 18 classes. Callers turn it into the
// viewer's text with ViewedLog or into the file's bytes with to_cp1251 and CrLf.
std::string LogOfTenCasesEach() {
    std::string log = "Расчет параметров:\n" + std::string(47, '-') + "\n";
    for (int c = 1; c <= 18; ++c) {
        log += "Параметр " + std::to_string(c) + " , значений: 10\n";
    }
    return log;
}

TEST_F(Teaching, LearningStoresAllClassesShowsTheLogAndSavesTheParameters) {
    WriteBase("cases.bd", testing::IdentityPlusOnesBase());
    OpenBase("cases.bd");
    Trigger(form->Teach_calc, {Record(seen), Record(seen)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "OK");
    EXPECT_EQ(seen[0].text, "Расчет выполнен!");
    // The bar can be read here because the message opens while the progress window still exists;
    // the log comes after it is gone.
    EXPECT_EQ(seen[0].progress, 1476);
    EXPECT_EQ(seen[1].title, "Помощь:");
    EXPECT_EQ(seen[1].text, ViewedLog(LogOfTenCasesEach()));
    EXPECT_EQ(seen[1].progress, -1);  // the progress window is gone by then
    EXPECT_EQ(common::read_file(Path("log.txt")).value(),
              CrLf(common::to_cp1251(LogOfTenCasesEach())));
    EXPECT_TRUE(form->Teach_SaveParam->isEnabled());
    // The 9 × 9 identity plus a matrix of ones has the determinant 1 + 9 = 10.
    EXPECT_EQ(form->Tables.ClassDeterminants[17], 10);

    Trigger(form->Teach_SaveParam, {Choose(Path("learned.par"))});
    EXPECT_EQ(common::read_file(Path("learned.par")).value(),
              testing::IdentityPlusOnesParameterText());
}

TEST_F(Teaching, ADegenerateClassLearnsNothingAndLogsItsMatrix) {
    // A mark to recognise the old tables by. Classes 1 and 2 have good cases, so if results were
    // stored class by class, the 7 here and the 0 of class 2 would be overwritten before class 3
    // fails.
    form->Tables.ClassDeterminants[0] = 7;
    CaseBase base = testing::IdentityPlusOnesBase();
    // The mean of the two cases is 1 in each place and the deviations are -1 and +1, so the
    // products add up to 1 + 1 = 2 in each cell. Equal rows make the determinant zero. Index 2 is
    // reported as class 3.
    base.lists[2] = {Vector({0, 0, 0, 0, 0, 0, 0, 0, 0}), Vector({2, 2, 2, 2, 2, 2, 2, 2, 2})};
    WriteBase("cases.bd", base);
    OpenBase("cases.bd");
    Trigger(form->Teach_calc, {Record(seen), Record(seen)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, "Расчет не выполнен!");
    EXPECT_EQ(seen[0].progress, 3);
    EXPECT_TRUE(seen[1].text.contains("Математическая ошибка параметра 3!"));
    EXPECT_TRUE(seen[1].text.contains("Матрица M:\r\r\n        2         2 "));
    EXPECT_EQ(form->Tables.ClassDeterminants[0], 7);
    EXPECT_EQ(form->Tables.ClassDeterminants[1], 0);
}

TEST_F(Teaching, AClassThatCannotBeInvertedIsNamedAndTheParametersStay) {
    form->Tables.ClassDeterminants[0] = 7;
    CaseBase base = testing::IdentityPlusOnesBase();
    base.lists[9] = testing::UninvertibleCases();
    WriteBase("cases.bd", base);
    OpenBase("cases.bd");
    // One window more than for a zero determinant: the message naming the class comes before the
    // general failure, and the log ends with the same message. lists[9] is class 10.
    Trigger(form->Teach_calc, {Record(seen), Record(seen), Record(seen)});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, QString::fromStdString(SingularInverseMessage(10)));
    EXPECT_EQ(seen[1].text, "Расчет не выполнен!");
    EXPECT_TRUE(seen[2].text.endsWith(QString::fromStdString(SingularInverseMessage(10))));
    EXPECT_EQ(form->Tables.ClassDeterminants[0], 7);
    EXPECT_FALSE(form->Tables.filled);
}

TEST_F(Teaching, OpeningParametersReplacesAllClassesOrNone) {
    const std::string good = testing::IdentityPlusOnesParameterText();
    folder.WriteBytes("good.par", good);
    // The cut takes the end of the file, so the first classes are still readable. Their staying at
    // 0 and the mark 3 in class 5 show that nothing is taken from a file that fails later.
    folder.WriteBytes("short.par", good.substr(0, good.size() - 40));
    form->Tables.ClassDeterminants[4] = 3;

    Trigger(form->Work_OpenParam, {Choose(Path("short.par")), Record(seen)});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, "Ошибка при чтении файла");
    EXPECT_EQ(form->Tables.ClassDeterminants[4], 3);
    EXPECT_EQ(form->Tables.ClassCentres[0].data[0], 0);

    // Unlike a missing case base, which gives a read error, a missing parameter file brings up no
    // message, so the script holds just the dialog's step.
    Trigger(form->Work_OpenParam, {Choose(Path("absent.par"))});
    EXPECT_EQ(seen.size(), 1u);  // nothing visible
    EXPECT_EQ(form->Tables.ClassDeterminants[4], 3);

    Trigger(form->Work_OpenParam, {Choose(Path("good.par"))});
    EXPECT_EQ(form->Tables.ClassDeterminants[4], 10);
    EXPECT_EQ(form->Tables.ClassCentres[17].data[8], 188);
    // The inverse of identity plus ones is the identity less a tenth of the ones matrix, so a cell
    // off the diagonal is -1/10.
    EXPECT_EQ(form->Tables.ClassInvCovariances[17].data[1], -0.1);
    EXPECT_TRUE(form->Tables.filled);
}

TEST_F(Teaching, SavingWithNoParametersInMemoryIsRefusedAndWritesNothing) {
    // Started without a default.par: nothing learned, nothing read.
    ASSERT_FALSE(form->Tables.filled);
    // The menu item is enabled even with empty tables, so the refusal has to come from its handler
    // when it is triggered.
    ASSERT_TRUE(form->Teach_SaveParam->isEnabled());
    // Whatever comes up: a file dialog gets a name, a message is recorded.
    auto choose_or_record = [this](QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal) != nullptr) {
            Choose(Path("zeros.par"))(modal);
        } else {
            Record(seen)(modal);
        }
    };
    Trigger(form->Teach_SaveParam, {choose_or_record});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text,
              "Параметры не рассчитаны и не загружены: сохранять нечего.\n"
              "Рассчитайте параметры или откройте файл параметров.");
    EXPECT_FALSE(std::filesystem::exists(Path("zeros.par")));
    EXPECT_FALSE(form->Tables.filled);
}

TEST_F(Teaching, AFailedParameterWriteIsReportedAndKeepsTheOldFile) {
    folder.WriteBytes("old.par", "old");
    // Set by hand to get past the refusal to save unfilled tables; the values themselves do not
    // matter here.
    form->Tables.filled = true;
    {
        common::testing::FileSizeLimit limit(20);
        Trigger(form->Teach_SaveParam,
                {Choose(Path("old.par")), ConfirmReplace(seen), Record(seen)});
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, "Ошибка при записи файла");
    EXPECT_EQ(common::read_file(Path("old.par")).value(), "old");
}

TEST_F(Teaching, AReadOnlyParameterFileIsRefusedWithTheWriteMessage) {
    folder.WriteBytes("kept.par", "old");
    form->Tables.filled = true;
    // Done after the write, and it replaces the whole mode. On POSIX a rename onto a file asks for
    // rights on its folder, not on the file, so the bytes and the mode are both checked below.
    std::filesystem::permissions(Path("kept.par"), std::filesystem::perms::owner_read);
    Trigger(form->Teach_SaveParam, {Choose(Path("kept.par")), ConfirmReplace(seen), Record(seen)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "Error");
    EXPECT_EQ(seen[1].text, "Ошибка при записи файла");
    EXPECT_EQ(common::read_file(Path("kept.par")).value(), "old");
    EXPECT_EQ(std::filesystem::status(Path("kept.par")).permissions(),
              std::filesystem::perms::owner_read);
}

}  // namespace
}  // namespace algselect

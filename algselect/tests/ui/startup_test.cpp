// The start of the program in its folder: the default parameters, the help pop-up and what the
// window offers afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <fstream>

#include "algselect/core/param_file.h"
#include "algselect/tests/ui/seen_windows.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "common/testing/fifo.h"

namespace algselect {
namespace {

using platform::testing::ModalScript;
using testing::Record;
using testing::Seen;

// Starts the main window in a program folder of its own and checks which windows come up on the
// way and what the form offers afterwards. A test first puts its files in the folder, then calls
// Start, whose script records the modal windows into seen and closes them, and at last compares
// seen and the form's state. The files must be in place before Start, because the form's
// constructor is what reads them. An empty NoneHelp file is enough to keep the help pop-up away.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override { testing::UseRussianLocale(); }

    // The start with as many windows (help, errors) recorded and closed as it is to show.
    std::unique_ptr<TForm1> Start(std::size_t windows) {
        // The script has to exist before the form is built, since the windows open inside the
        // constructor and hold it up until they are closed. The steps are copies of one recorder
        // that share seen, so seen[0] is the first window and seen[1] the second.
        ModalScript script(std::vector<ModalScript::Step>(windows, Record(seen)));
        return std::make_unique<TForm1>(folder.path());
    }

    // The form is a local of the test body, so it is gone before this folder is destroyed with the
    // fixture.
    testing::ProgramFolder folder;
    std::vector<Seen> seen;
};

TEST_F(Startup, SilentWithNoneHelpAndNoDefaultParameters) {
    folder.WriteBytes("NoneHelp", "");
    auto form = Start(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(form->N2->isEnabled());
    EXPECT_TRUE(form->Teach_SaveParam->isEnabled());
    EXPECT_FALSE(form->StartupFlag);
    // current_path gives a path with symbolic links resolved, so the folder's path is resolved too
    // before they are compared.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
    EXPECT_EQ(form->DecSep, ',');
    EXPECT_EQ(form->windowTitle(), "Программа принятия проектных решений - by ZOK");
    EXPECT_EQ(form->StatusBar1->PanelText(),
              "Добро пожаловать в программу выбора оптимальных алгоритмов САПР ЗАРН ЭВА, "
              "сделанную ZOK!");
    // The initial look: menus and status bar only.
    EXPECT_TRUE(form->PageControl1->isHidden());
    // The form is not shown in this test, so isVisible would be false for any child; isHidden
    // tells whether the panel itself was hidden.
    for (QWidget* panel : {form->Panel1, form->Panel2, form->Panel3, form->Panel4, form->Panel5}) {
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    }
}

TEST_F(Startup, ShowsHelp1FromTheProgramsFolderUnlessNoneHelp) {
    folder.WriteText("Help1.txt", "Первая строка\r\nВторая\r\n");
    auto form = Start(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Помощь:");
    // The viewer turns the LF of the file into CR LF and keeps the CR before it, so CR LF comes
    // out as CR CR LF.
    EXPECT_EQ(seen[0].text, "Первая строка\r\r\nВторая\r\r\n");
    EXPECT_TRUE(form->N2->isEnabled());
}

TEST_F(Startup, MissingHelp1ShowsTheViewersWarning) {
    auto form = Start(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "   Входной файл испорчен! Возможно, \r\nнекоторые файлы удалены. Восстановите "
              "\r\nих.");
}

TEST_F(Startup, MalformedDefaultParametersAreReportedAndKeepTheDecisionOff) {
    folder.WriteBytes("NoneHelp", "");
    // The header ends in "1." where the good one has "1.1". That one character makes it a wrong
    // format, not a read error.
    folder.WriteText("default.par", "База параметров САПР ZOK версия 1.\r\n");
    auto form = Start(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, "Неправильный формат файла");
    EXPECT_FALSE(form->N2->isEnabled());
    EXPECT_FALSE(form->Teach_SaveParam->isEnabled());
    EXPECT_FALSE(form->StartupFlag);
}

TEST_F(Startup, ShortDefaultParametersAreAReadErrorAndTheHelpStillFollows) {
    // The header is right here, but the numbers break off after 1 2 3, which gives the read
    // message. With no NoneHelp the help follows as the second window.
    folder.WriteText("default.par", "База параметров САПР ZOK версия 1.1\r\n1 1 9 1 2 3 ");
    folder.WriteText("Help1.txt", "Помощь");
    auto form = Start(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Ошибка при чтении файла");
    EXPECT_EQ(seen[1].text, "Помощь");
    EXPECT_FALSE(form->N2->isEnabled());
}

TEST_F(Startup, FifosInTheFolderAreFilesThatCannotBeOpenedAndNeverBlockTheStart) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open of one of
    // these would hang the start.
    common::testing::Fifo none_help(folder.path() / "NoneHelp");
    common::testing::Fifo help(folder.path() / "Help1.txt");
    common::testing::Fifo parameters(folder.path() / "default.par");
    ASSERT_TRUE(none_help.made() && help.made() && parameters.made());
    auto form = Start(1);
    // No NoneHelp, so the help comes, and with no Help1.txt it is the viewer's warning; no
    // default.par either, so the decision is offered.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Помощь:");
    EXPECT_TRUE(seen[0].text.startsWith("   Входной файл испорчен!"));
    EXPECT_TRUE(form->N2->isEnabled());
    EXPECT_FALSE(form->StartupFlag);
    EXPECT_FALSE(none_help.waited_on());
    EXPECT_FALSE(help.waited_on());
    EXPECT_FALSE(parameters.waited_on());
}

TEST_F(Startup, ADefaultFileTooLargeForMemoryIsAReadErrorAndTheStartEndsAsAlways) {
    // Sparse: no disk is used, but reading it whole would take far more memory than there is.
    const std::filesystem::path huge = folder.path() / "default.par";
    // The good header is written first, so the file passes the format check and fails on its size.
    // The resize then stretches it to 2 × 2^40 bytes, that is 2 TiB.
    folder.WriteText("default.par", "База параметров САПР ZOK версия 1.1\r\n");
    std::error_code error;
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 40, error);
    if (error) {
        GTEST_SKIP() << "no sparse files here: " << error.message();
    }
    folder.WriteText("Help1.txt", "Помощь");
    auto form = Start(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "Error");
    EXPECT_EQ(seen[0].text, "Ошибка при чтении файла");
    EXPECT_EQ(seen[1].text, "Помощь");
    EXPECT_FALSE(form->N2->isEnabled());
    EXPECT_FALSE(form->StartupFlag);

    // The start-up is over: opening parameters asks for the file instead of reading the default.
    bool asked = false;
    {
        // The step runs while trigger is still waiting for the dialog, so it notes the window's
        // type and closes it for trigger to return.
        ModalScript script({[&asked](QWidget* modal) {
            asked = qobject_cast<QFileDialog*>(modal) != nullptr;
            modal->close();
        }});
        form->Work_OpenParam->trigger();
    }
    EXPECT_TRUE(asked);
}

TEST_F(Startup, GoodDefaultParametersAreReadSilently) {
    folder.WriteBytes("NoneHelp", "");
    ClassTables tables;
    for (int c = 0; c < kClassCount; ++c) {
        // A half is exact in binary, so the centre of the last class, 17 + 0.5, can be compared
        // with EXPECT_EQ after its way through the file.
        tables.ClassCentres[static_cast<std::size_t>(c)].data[0] = c + 0.5;
        tables.ClassDeterminants[static_cast<std::size_t>(c)] = 2;
    }
    ASSERT_TRUE(WriteParamFile(folder.path() / "default.par", tables).ok());
    auto form = Start(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(form->N2->isEnabled());
    EXPECT_TRUE(form->Teach_SaveParam->isEnabled());
    EXPECT_EQ(form->Tables.ClassCentres[17].data[0], 17.5);
    EXPECT_EQ(form->Tables.ClassDeterminants[3], 2);
}

TEST_F(Startup, TheShippedFilesStartTheProgramWithItsParametersAndHelp) {
    const std::filesystem::path data = std::filesystem::path(QT_TESTCASE_SOURCEDIR) / "data";
    // The folder starts empty and no NoneHelp is added by hand, so the one window expected below
    // is the shipped help.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
    }
    auto form = Start(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Помощь:");
    EXPECT_TRUE(seen[0].text.startsWith("   Программа выбора рациональных алгоритмов\r\r\n"));
    EXPECT_TRUE(form->N2->isEnabled());
    EXPECT_TRUE(form->Tables.filled);
}

}  // namespace
}  // namespace algselect

// Every window of the program is readable: each label of the three tabs in browse and decision
// mode, the choice dialogs and the viewer with every text it shows, by the font's metrics.

#include <gtest/gtest.h>

#include <QTabBar>
#include <filesystem>
#include <memory>

#include "algselect/core/text_viewer.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/progress_form.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "algselect/ui/text_viewer_form.h"
#include "platform/forms/page_control.h"
#include "platform/testing/layout_check.h"

namespace algselect {
namespace {

using platform::testing::readable;
using platform::testing::settle;

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "../../data";

class WindowLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.WriteBytes("NoneHelp", "");
        form = std::make_unique<TForm1>(folder.path());
        settle(form.get());
    }

    // Each shown tab in turn, checked as the designer sees it.
    void ExpectEveryTabReadable(const char* mode) {
        QTabBar* tabs = form->PageControl1->TabBar();
        for (int t = 0; t < tabs->count(); ++t) {
            if (!tabs->isTabVisible(t)) {
                continue;
            }
            tabs->setCurrentIndex(t);
            QCoreApplication::processEvents();
            EXPECT_TRUE(readable(form.get())) << mode << ", tab " << tabs->tabText(t).toStdString();
        }
    }

    testing::ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

TEST_F(WindowLayout, MainWindowShowsEveryLabelWholeInBothModes) {
    EXPECT_TRUE(readable(form.get())) << "initial look";
    form->ShowBrowseMode();
    ExpectEveryTabReadable("browse mode");
    form->ShowDecisionMode(true, true, true);
    ExpectEveryTabReadable("decision mode");
    form->ShowBrowseMode();
    ExpectEveryTabReadable("browse mode after decision mode");
}

TEST_F(WindowLayout, ChoiceDialogsShowEveryLineWhole) {
    TForm3 tasks(form.get());
    settle(&tasks);
    EXPECT_TRUE(readable(&tasks));
    const std::vector<QString> items = {"Считать файл модуля определенности (znach1.txt)",
                                        "Считать файл модуля неопределенности (znach2.txt)",
                                        "Не считывать никакой"};
    TForm4 sources(items, 1, form.get());
    settle(&sources);
    EXPECT_TRUE(readable(&sources));
    TForm5 progress(form.get());
    settle(&progress);
    EXPECT_TRUE(readable(&progress));
}

// The viewer holds the program's own report and log lines unbroken and ends on a whole line, for
// the shipped help texts, a report, a log and its warning.
TEST_F(WindowLayout, ViewerShowsTheProgramsLinesWhole) {
    const std::string rule58(58, '-');
    const std::string matrix_row(kViewerColumns, '9');
    folder.WriteText("report.txt", "   Параметры размещения: \r\n" + rule58 + "\r\n" +
                                       "Показатель отношения числа элементов в узле к числу "
                                       "внеш. выводов: 10\r\n");
    folder.WriteText("log.txt", "Расчет параметров:\n" + std::string(47, '-') + "\nМатрица M:\n" +
                                    matrix_row + "\n");
    std::vector<std::filesystem::path> texts = {folder.path() / "report.txt",
                                                folder.path() / "log.txt", folder.path() / "none"};
    for (const char* help : {"Help1.txt", "Help2.txt", "Help3.txt"}) {
        texts.push_back(kData / help);
    }
    for (const auto& path : texts) {
        TForm2 viewer(form.get());
        viewer.LoadTextFile(path);
        settle(&viewer);
        EXPECT_TRUE(readable(&viewer)) << path.filename();
    }
}

// The credits keep their lines when the picture comes beside them.
TEST_F(WindowLayout, CreditsKeepTheirWidthWhenThePictureAppears) {
    TForm2 viewer(form.get());
    settle(&viewer);
    const int width = viewer.Memo1->viewport()->width();
    viewer.StartCreditsText();
    for (int tick = 0; tick < 2000 && viewer.Panel2->isHidden(); ++tick) {
        viewer.Timer1Timer();
    }
    ASSERT_FALSE(viewer.Panel2->isHidden());
    QCoreApplication::processEvents();
    EXPECT_TRUE(readable(&viewer));
    EXPECT_EQ(viewer.Memo1->viewport()->width(), width);
}

}  // namespace
}  // namespace algselect

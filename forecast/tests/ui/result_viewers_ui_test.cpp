/*
 * Drives the viewers of the initial values and of the ranked solutions, and one ranking run,
 * through scripted dialogs, then checks the labels, the messages and the files in the run folder.
 * Each test fills a ModalScript before it calls the routine, because the dialogs and message boxes
 * take its steps in the order they open. The ranked viewer has pages to show once order_the_list
 * has filled the ranking in the shared context. Ticking box 1164 asks for a save, which takes
 * place when the dialog is closed with button 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/testing/file_size_limit.h"
#include "common/text_file.h"
#include "forecast/core/ranking_run.h"
#include "forecast/core/result_files.h"
#include "forecast/tests/ui/listed_solutions.h"
#include "forecast/tests/ui/run_folder_fixture.h"
#include "forecast/ui/routines.h"

namespace forecast::ui::ranking_tests {
namespace {

// Holds the raw text with its \r; compare it through as_shown, which turns that into the line
// break the box displays.
const std::string kOptimalWritten =
    "Оптимальные значения, выстроенные в порядке заданных \rприоритетов, записаны в файл     "
    "OPTZNACH.txt";

// SetUp leaves the list unordered, so a test can also call a viewer or the ranking before any
// order exists.
class ResultViewersTest : public RunFolderTest {
  protected:
    // A printed board at the initial values with the 10 x 10 and 2 x 3 variants, ordered with
    // the intervals the list spans.
    void SetUp() override {
        // Must run first: it creates the context that the next lines change.
        RunFolderTest::SetUp();
        // Without this the module is the integrated microcircuit of the ranking tests, for which
        // the list viewer leaves label 1026 empty; here it reads 2.
        context().state.ModuleSettings.ModuleKind = 2;
        list_base_and_two_variants(context().state);
    }

    void order_the_list() {
        RankingState& r = context().ranking;
        // The intervals go in before the selection, which takes them from r. As they span the
        // list, all three solutions are admitted, in the order nx = 2, 1, 10.
        r.bounds = RECOMPUTE_LISTED_SOLUTIONS(context().state);
        SELECT_AND_ORDER(listed_solutions(context().state), r);
    }
};

// The ranked viewer stays closed because order_the_list was not called, the initial values because
// ValuesEntered is 0.
TEST_F(ResultViewersTest, NothingBeforeTheirData) {
    context().state.ValuesEntered = 0;
    ModalScript script;  // no dialog appears
    SHOW_INITIAL_VALUES();
    VIEW_RANKED_SOLUTIONS();
}

TEST_F(ResultViewersTest, InitialValuesShownAndSavedOnRequest) {
    std::vector<SeenMessage> seen;
    {
        ModalScript script;
        script.then([](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Начальные значения");
            EXPECT_EQ(label_text(modal, 1114), "печатная плата");
            EXPECT_EQ(label_text(modal, 1006), "2");
            EXPECT_EQ(label_text(modal, 1017), "2.30");
            EXPECT_EQ(label_text(modal, 1018), "10.39");
            EXPECT_EQ(label_text(modal, 1022), "453.");
            EXPECT_EQ(label_text(modal, 1026), "2");
            EXPECT_EQ(label_text(modal, 1027), "1.00");
            EXPECT_FALSE(box(modal, 1164)->isChecked());
            click(modal, 1);
        });
        SHOW_INITIAL_VALUES();
    }
    // Checked before the second pass, which creates this file.
    EXPECT_FALSE(std::filesystem::exists(kInitialValuesFileName));

    ModalScript script;
    script
        .then([](QWidget* modal) {
            click(modal, 1164);
            click(modal, 1);
        })
        .then(note_message(seen));
    SHOW_INITIAL_VALUES();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "");
    EXPECT_EQ(seen[0].text, as_shown("Начальные значения записаны \rв файл     N_ZNACH.txt"));
    // The file is in CP1251, so the expected UTF-8 line is converted before comparing. Four
    // heading lines precede the 22 values, and the mean length along X is the thirteenth: 4 + 12 =
    // 16.
    const auto lines = common::split_lines(*common::read_file(kInitialValuesFileName));
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[16], common::to_cp1251("Средняя длина межэлементных связей по оси X = 10.39"));
}

TEST_F(ResultViewersTest, RankedViewerPagesAndWritesAllRecordsOnce) {
    order_the_list();
    std::vector<std::string> pages;
    // The button is captured by value because the returned step runs after this call has ended;
    // the pages are shared by reference to collect one trace.
    auto page = [&pages](int button) {
        return [&pages, button](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Оптимальные решения");
            pages.push_back(label_text(modal, 1162) + " nx=" + label_text(modal, 1009) +
                            (box(modal, 1164)->isChecked() ? " ticked" : ""));
            click(modal, button);
        };
    };
    std::vector<SeenMessage> seen;
    ModalScript script;
    // 1160 on the first page stays there: the 1161 in the next step leads to solution 2. Likewise
    // 1161 on solution 3 shows it again, hence the repeated last entry.
    script.then(page(1160))
        .then([&pages](QWidget* modal) {
            // The box leaves the dialog open; the next button turns the page.
            click(modal, 1164);
            EXPECT_TRUE(modal->isVisible());
            pages.push_back("tick");
            click(modal, 1161);
        })
        .then(page(1161))
        .then(page(1161))
        .then(page(1))
        .then(note_message(seen));
    VIEW_RANKED_SOLUTIONS();
    EXPECT_EQ(pages,
              (std::vector<std::string>{
                  "Базовое решение (первое из  3) nx=2", "tick", "Решение  2 из  3 nx=1 ticked",
                  "Решение  3 из  3 nx=10 ticked", "Решение  3 из  3 nx=10 ticked"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, as_shown(kOptimalWritten));
    const auto lines = common::split_lines(*common::read_file(kOptimalValuesFileName));
    // Seven heading lines, then 26 lines for each of the three solutions, 85 in all, although the
    // box was ticked on the first page and the viewer closed on the last.
    EXPECT_EQ(lines.size(), 7u + 3 * 26);
    // Skips the heading and two lines of the first block, then three values, to reach the element
    // count along X: 2, from the variant ranked first.
    EXPECT_EQ(lines[7 + 2 + 3], common::to_cp1251("Количество элементов по оси X = 2"));
}

// The state of the box at closing decides. No message step is scripted, as nothing is written.
TEST_F(ResultViewersTest, TickedThenUntickedWritesNothing) {
    order_the_list();
    ModalScript script;
    script.then([](QWidget* modal) {
        click(modal, 1164);
        click(modal, 1164);
        click(modal, 1);
    });
    VIEW_RANKED_SOLUTIONS();
    EXPECT_FALSE(std::filesystem::exists(kOptimalValuesFileName));
}

TEST_F(ResultViewersTest, UnwritableFilesAreToldAndKeepTheOldOnes) {
    order_the_list();
    for (const char* name : {kOptimalValuesFileName, kInitialValuesFileName}) {
        ASSERT_TRUE(common::write_file_atomic(name, "old\r\n").ok());
    }
    std::vector<SeenMessage> seen;
    {
        // Set after the old files are in place, so that it hits the viewers' own writes.
        common::testing::FileSizeLimit limit(64);
        ModalScript script;
        auto tick_and_close = [](QWidget* modal) {
            click(modal, 1164);
            click(modal, 1);
        };
        script.then(tick_and_close)
            .then(note_message(seen))
            .then(tick_and_close)
            .then(note_message(seen));
        VIEW_RANKED_SOLUTIONS();
        SHOW_INITIAL_VALUES();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, "Ошибка записи");
    // Compared without as_shown, since this text already breaks its lines with \n.
    EXPECT_EQ(seen[0].text,
              "Не удалось записать файл «OPTZNACH.txt».\nПричина: файл больше, чем система "
              "позволяет записать.\nПрежний файл оставлен без изменений.");
    EXPECT_EQ(seen[1].text,
              "Не удалось записать файл «n_znach.txt».\nПричина: файл больше, чем система "
              "позволяет записать.\nПрежний файл оставлен без изменений.");
    EXPECT_EQ(*common::read_file(kOptimalValuesFileName), "old\r\n");
    EXPECT_EQ(*common::read_file(kInitialValuesFileName), "old\r\n");
}

TEST_F(ResultViewersTest, FailedSettingSaveIsToldAfterTheOrdering) {
    ASSERT_TRUE(common::write_file_atomic("settings.cad", "old\r\n").ok());
    std::vector<SeenMessage> seen;
    {
        common::testing::FileSizeLimit limit(64);
        ModalScript script;
        // The setting choice is confirmed with its box untouched, so the old file is not loaded
        // and no load message comes between.
        script.then([](QWidget* modal) { click(modal, 1); })
            .then([](QWidget* modal) {
                click(modal, 1164);
                click(modal, 1);
            })
            .then(note_message(seen))
            .then(note_message(seen));
        RUN_RANKING();
    }
    ASSERT_EQ(seen.size(), 2u);
    // The failed save does not undo the ordering: its result is told first, the failure second.
    EXPECT_EQ(seen[0].caption, "Массив упорядочен");
    EXPECT_EQ(seen[1].caption, "Сохранение настройки");
    EXPECT_EQ(seen[1].text,
              "Настройка не сохранена.\nНе удалось записать файл «settings.cad».\nПричина: файл "
              "больше, чем система позволяет записать.\nПрежний файл оставлен без изменений.");
    EXPECT_EQ(*common::read_file("settings.cad"), "old\r\n");
}

}  // namespace
}  // namespace forecast::ui::ranking_tests

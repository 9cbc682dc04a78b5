#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/text_file.h"
#include "forecast/core/settings_file.h"
#include "forecast/tests/ui/listed_solutions.h"
#include "forecast/tests/ui/run_folder_fixture.h"
#include "forecast/ui/routines.h"

namespace forecast::ui::ranking_tests {
namespace {

// Counts are padded to two places, hence the double blank before each 3.
const std::string kOrderedAll =
    "Отобрано  3 из  3 решений, удовлетворяющих заданным условиям. Просмотр упорядоченных "
    "решений производится с помощью пункта \"Приемлемые решения\" подменю \"Результаты\".";
const std::string kOrderedTwo =
    "Отобрано  2 из  3 решений, удовлетворяющих заданным условиям. Просмотр упорядоченных "
    "решений производится с помощью пункта \"Приемлемые решения\" подменю \"Результаты\".";

// The dialog came back on the field `id`, which shows `typed` selected.
void expect_on_refused_field(QWidget* modal, int id, const std::string& typed) {
    EXPECT_EQ(edit_text(modal, id), typed);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(modal, id)) << id;
    EXPECT_EQ(control<QLineEdit>(modal, id)->selectedText().toStdString(), typed);
}

class RankingUiTest : public RunFolderTest {
  protected:
    // An integrated microcircuit at the initial values, entered and forecast, with the variants
    // 10 x 10 and 2 x 3 added to the list.
    void SetUp() override {
        RunFolderTest::SetUp();
        list_base_and_two_variants(context().state);
    }

    std::vector<int> ranked_nx() const {
        std::vector<int> nx;
        for (int j = 0; j < context_ranking().RankedCount; ++j) {
            nx.push_back(context_ranking().ranked[static_cast<std::size_t>(j)].nx);
        }
        return nx;
    }
    // A run whose dialog 116 comes as often as `entries` has steps, each after an untouched 117
    // and followed by the message it ends in; the messages in `seen`.
    static void run_ranking(std::vector<ModalScript::Step> entries,
                            std::vector<SeenMessage>& seen) {
        ModalScript script;
        for (ModalScript::Step& entry : entries) {
            script.then(press(1)).then(std::move(entry)).then(note_message(seen));
        }
        RUN_RANKING();
    }
    const RankingState& context_ranking() const {
        return const_cast<RankingUiTest*>(this)->context().ranking;
    }
};

// With the base alone in the list there is nothing to order. The run ends silently at first and
// tells the user only when GraphWindowsOpen is set.
TEST_F(RankingUiTest, OnlyTheBaseSolutionTellsOnceGraphsWereDrawn) {
    context().state.SolutionCount = 1;
    {
        // The inner scope ends this empty script before the one that expects a message is set up.
        ModalScript script;  // no dialog, no message
        RUN_RANKING();
    }
    std::vector<SeenMessage> seen;
    context().state.GraphWindowsOpen = 1;
    ModalScript script;
    script.then(note_message(seen));
    RUN_RANKING();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "");
    EXPECT_EQ(seen[0].text,
              as_shown("Не было добавлено ни одного решения, \rотличного от начальных значений"));
}

TEST_F(RankingUiTest, UntouchedRunAdmitsAllAndSavesTheSetting) {
    std::vector<SeenMessage> seen;
    ModalScript script;
    script
        .then([](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Выбор настройки");
            EXPECT_EQ(label_text(modal, 1112),
                      "Выбрано  3 вариантов решений. Для их упорядочивания указываются "
                      "приоритеты для каждого критерия и интервалы допустимых значений");
            // No "settings.cad" yet: nothing to load.
            EXPECT_FALSE(box(modal, 1164)->isEnabled());
            EXPECT_FALSE(box(modal, 1164)->isChecked());
            click(modal, 1);
        })
        .then([](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Упорядочивание решений");
            EXPECT_EQ(edit_text(modal, 1128), "1");
            EXPECT_EQ(edit_text(modal, 1155), "10");
            // The base Lsum 322.7388 shows rounded up; left untouched it keeps its exact value.
            EXPECT_EQ(edit_text(modal, 1139), "322.74");
            EXPECT_EQ(edit_text(modal, 1136), "7");
            EXPECT_EQ(edit_text(modal, 1135), "176");
            EXPECT_EQ(edit_text(modal, 1157), "1.00");
            EXPECT_EQ(edit_text(modal, 1156), "1.00");
            click(modal, 1164);
            click(modal, 1);
        })
        .then(note_message(seen));
    RUN_RANKING();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Массив упорядочен");
    EXPECT_EQ(seen[0].text, as_shown(kOrderedAll));
    // By Lsrx first: 2 x 3 has the shortest; 1 x 1 and 10 x 10 tie up to V.
    EXPECT_EQ(ranked_nx(), (std::vector<int>{2, 1, 10}));
    EXPECT_EQ(context().ranking.RankedListReady, 1);

    const auto saved = common::read_file(kSettingFileName);
    ASSERT_TRUE(saved);
    const auto records = common::split_lines(*saved);
    ASSERT_EQ(records.size(), 20u);
    EXPECT_EQ(records[12].substr(0, 10), "    322.73");  // a lower bound is written rounded down
    EXPECT_EQ(records[16], "     176");
}

// One pass of dialog 116 in a refused road: the field it came back on with the text it shows
// selected (none on the first pass), other fields and what they show, then the texts typed.
struct RankingEntry {
    int refused_id;
    std::string refused_text;
    std::vector<std::pair<int, std::string>> shown;
    std::vector<std::pair<int, const char*>> typed;
};

ModalScript::Step enter(RankingEntry entry) {
    return [entry](QWidget* modal) {
        if (entry.refused_id != 0) {
            expect_on_refused_field(modal, entry.refused_id, entry.refused_text);
        }
        for (const auto& [id, text] : entry.shown) {
            EXPECT_EQ(edit_text(modal, id), text) << id;
        }
        for (const auto& [id, text] : entry.typed) {
            retype(control<QLineEdit>(modal, id), text);
        }
        click(modal, 1);
    };
}

TEST_F(RankingUiTest, RefusedEntriesStartTheRunAgainWithTheValuesAsTyped) {
    std::vector<SeenMessage> seen;
    run_ranking(
        {
            enter({0, "", {}, {{1128, "11"}, {1139, "5000"}}}),
            // On the first faulty field of the rows; the intervals are derived from the list
            // again, so the bound of a later row is gone.
            enter({1128, "11", {{1139, "322.74"}}, {{1128, "1"}, {1131, "1"}}}),
            // Of the two rows with priority 1, the later one is to correct.
            enter({1131, "1", {}, {{1131, "2"}, {1129, "50,5"}, {1130, "40"}}}),
            // An inverted interval: both its ends as typed, on its "от" field. Typed, the shown
            // text of Lsum is taken as it stands and leaves the base solution out.
            enter({1129, "50,5", {{1130, "40"}}, {{1129, "0"}, {1139, "322.74"}}}),
        },
        seen);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].caption, "Неверный ввод");
    EXPECT_EQ(seen[0].text, as_shown("Проверьте правильность ввода приоритетов, \rили "
                                     "максимальных и минимальных значений"));
    EXPECT_EQ(seen[1].text,
              as_shown("Различные критерии не могут иметь \r одинаковых приоритетов"));
    EXPECT_EQ(seen[2].text, seen[0].text);
    EXPECT_EQ(seen[3].text, as_shown(kOrderedTwo));
    EXPECT_EQ(ranked_nx(), (std::vector<int>{2, 10}));
    // The upper end 40 of Lsrx, read again from its text, admits both.
    EXPECT_EQ(context().ranking.bounds[0].upper.real, 40.0f);
    EXPECT_FALSE(std::filesystem::exists(kSettingFileName));
}

TEST_F(RankingUiTest, LoadsTheSavedSettingOrTellsWhyNot) {
    RankingState saved;
    saved.priority = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (CriterionInterval& interval : saved.bounds) {
        interval = {{-5, 0.0f}, {100000, 9999999.0f}};
    }
    saved.bounds[9] = {{0, 0.0f}, {0, 1.0f}};
    ASSERT_TRUE(SAVE_RANKING_SETTING(saved, kSettingFileName).ok);

    std::vector<SeenMessage> seen;
    {
        ModalScript script;
        script
            .then([](QWidget* modal) {
                EXPECT_TRUE(box(modal, 1164)->isEnabled());
                EXPECT_FALSE(box(modal, 1164)->isChecked());
                click(modal, 1164);
                click(modal, 1);
            })
            .then([](QWidget* modal) {
                EXPECT_EQ(edit_text(modal, 1128), "2");
                EXPECT_EQ(edit_text(modal, 1131), "1");
                EXPECT_EQ(edit_text(modal, 1136), "-5");
                EXPECT_EQ(edit_text(modal, 1138), "9999999.00");
                click(modal, 1);
            })
            .then(note_message(seen));
        RUN_RANKING();
    }
    // Lsry first: 1 x 1 and 10 x 10 tie there and on Lsrx, V puts 1 x 1 ahead.
    EXPECT_EQ(ranked_nx(), (std::vector<int>{1, 10, 2}));

    ASSERT_TRUE(common::write_file_atomic(kSettingFileName, " 1\r\n 2\r\n").ok());
    seen.clear();
    {
        ModalScript script;
        script
            .then([](QWidget* modal) {
                EXPECT_TRUE(box(modal, 1164)->isChecked());  // the last choice
                click(modal, 1);
            })
            .then(note_message(seen))
            .then([](QWidget* modal) {
                // Priorities as they were, intervals from the list.
                EXPECT_EQ(edit_text(modal, 1128), "2");
                EXPECT_EQ(edit_text(modal, 1136), "7");
                click(modal, 1);
            })
            .then(note_message(seen));
        RUN_RANKING();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, "Загрузка настройки");
    EXPECT_EQ(seen[1].text, as_shown(kOrderedAll));

    std::filesystem::remove(kSettingFileName);
    ModalScript script;
    script
        .then([](QWidget* modal) {
            EXPECT_FALSE(box(modal, 1164)->isEnabled());
            EXPECT_FALSE(box(modal, 1164)->isChecked());
            click(modal, 1);
        })
        .then(press(1))
        .then(note_message(seen));
    RUN_RANKING();
}

TEST_F(RankingUiTest, ListViewerPagesThroughTheSlots) {
    std::vector<std::string> headers;
    auto page = [&headers](int button) {
        return [&headers, button](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle().toStdString(), "Решения, добавленные в общий список");
            headers.push_back(label_text(modal, 1162) + " nx=" + label_text(modal, 1009));
            click(modal, button);
        };
    };
    std::vector<SeenMessage> seen;
    ModalScript script;
    script
        .then([](QWidget* modal) {
            click(modal, 1120);
            click(modal, 1);
        })
        .then([](QWidget* modal) {
            EXPECT_EQ(label_text(modal, 1114), "интегральная микросхема");
            EXPECT_EQ(label_text(modal, 1117), "");
            EXPECT_EQ(label_text(modal, 1026), "");
            EXPECT_EQ(label_text(modal, 1018), "10.39");
            click(modal, 1160);
        })
        .then(page(1161))
        .then(page(1161))
        .then(page(1161))
        .then(page(1))
        .then(press(1))
        .then(note_message(seen));
    RUN_RANKING();
    EXPECT_EQ(headers,
              (std::vector<std::string>{"Решение  1 из  3 nx=1", "Решение  2 из  3 nx=10",
                                        "Решение  3 из  3 nx=2", "Решение  3 из  3 nx=2"}));
    EXPECT_TRUE(context().ranking.ViewListFlag);
}

}  // namespace
}  // namespace forecast::ui::ranking_tests

/*
 * Runs the ranking of the listed solutions and the page viewers for the list, the initial values
 * and the ranked result. RUN_RANKING repeats a whole round of recomputing, loading a setting and
 * editing until the entries are accepted, then has the solutions ordered. The callbacks put ticks
 * and field values into RankingState, and the code after each dialog acts on what it finds there.
 * The two paging viewers share ViewerPage and build a new dialog for every page, while
 * RankedListReady keeps the ranked viewer shut as long as it is 0.
 */
#include "forecast/ui/ranking_steps.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "forecast/core/input_check.h"
#include "forecast/core/ranking_fields.h"
#include "forecast/core/ranking_run.h"
#include "forecast/core/result_files.h"
#include "forecast/core/settings_file.h"
#include "forecast/core/solution_page.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/ranking_dialogs.h"
#include "forecast/ui/refusal.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

namespace {

using platform::CallbackKind;
using platform::Dialog;

ForecastState& state() {
    return app().state;
}

RankingState& ranking() {
    return app().ranking;
}

void show(const RankingMessage& message) {
    app().frame.message_box(message.text, message.caption);
}

// One routine serves three viewers because dialogs 111, 112 and 118 use the same control ids for a
// solution page. The module settings are the current ones from the state, not part of the
// solution.
void fill_page(Dialog& dialog, const RankedSolution& solution) {
    for (const auto& [id, text] : solution_page_texts(solution, state().ModuleSettings)) {
        dialog.set_text(id, text);
    }
}

void run_setting_choice(bool setting_opened) {
    RankingState& r = ranking();
    Dialog dialog(app().dialogs, kSettingChoiceDialog);
    dialog.set_text(kSettingChoiceText, setting_choice_text(state().SolutionCount));
    if (setting_opened) {
        dialog.set_checked(kSaveBox, r.LoadSettingFlag);
        dialog.set_callback(kSaveBox, ON_SETTING_CHOICE);
    } else {
        // Without a setting file the box is cleared and disabled, but LoadSettingFlag keeps its
        // old value. The caller must therefore test for the file as well as the flag.
        dialog.set_checked(kSaveBox, false);
        dialog.set_enabled(kSaveBox, false);
    }
    dialog.set_checked(kViewListBox, r.ViewListFlag);
    dialog.set_callback(kViewListBox, ON_SETTING_CHOICE);
    dialog.run();
}

// The refused fields of a check, with the texts the dialog closed with in them.
Refusal ranking_refusal(const RankingInputCheck& check, const FieldTexts& closed_with) {
    const RefusedFields fields = refused_fields(check);
    Refusal refusal;
    refusal.field_id = fields.corrected;
    for (const int id : fields.as_typed) {
        // at() throws when an id is missing, so the closing texts must cover every field the check
        // can name. run_ranking_dialog collects all ids of kRankingFieldIds for this.
        refusal.typed[id] = closed_with.at(id);
    }
    return refusal;
}

// Dialog 116; returns the texts of its fields as the designer left them.
FieldTexts run_ranking_dialog(const Refusal* again) {
    RankingState& r = ranking();
    Dialog dialog(app().dialogs, kRankingDialog);
    std::vector<int> field_ids;
    for (const auto& ids : kRankingFieldIds) {
        for (const int id : ids) {
            // The result of ranking_field is used without a test, so each id in kRankingFieldIds
            // must be one that it knows.
            dialog.set_text(id, ranking_field_text(r, *ranking_field(id)));
            dialog.set_callback(id, ON_RANKING_FIELD);
            field_ids.push_back(id);
        }
    }
    if (again != nullptr) {
        show_refusal(dialog, *again);
        // The bounds were derived afresh since the refusal, so the state no longer matches the
        // typed texts now on screen. Storing them again keeps the two together; otherwise a field
        // left untouched would be checked with a value the user does not see.
        for (const auto& [id, text] : again->typed) {
            store_ranking_field(r, *ranking_field(id), dialog.text(id, FIELD_TEXT_LENGTH));
        }
    }
    dialog.set_checked(kSaveBox, r.SaveSettingFlag);
    dialog.set_callback(kSaveBox, ON_RANKING_FIELD);
    dialog.run();
    return closed_texts(dialog, field_ids);
}

// A paging button: the page moves within 1..count and the dialog closes with the button's id.
void turn_page(Dialog& dialog, int id, int count) {
    RankingState& r = ranking();
    // At either end the page stays as it is but the dialog still closes: next on page 3 of 3 shows
    // page 3 again. An id that is none of the three buttons leaves the dialog open.
    if (id == kPreviousPage && r.ViewerPage > 1) {
        --r.ViewerPage;
    } else if (id == kNextPage && r.ViewerPage < count) {
        ++r.ViewerPage;
    } else if (id != kOkButton && id != kPreviousPage && id != kNextPage) {
        return;
    }
    dialog.close(id);
}

}  // namespace

void RUN_RANKING() {
    ForecastState& s = state();
    RankingState& r = ranking();
    // One solution means the base solution alone, with nothing to rank it against. The message
    // appears if graph windows are open; otherwise the command ends silently.
    if (s.SolutionCount <= 1) {
        if (s.GraphWindowsOpen != 0) {
            app().frame.message_box(
                "Не было добавлено ни одного решения, \rотличного от начальных значений", "");
        }
        return;
    }
    // A refused entry starts the run again: the list recomputed, the intervals derived afresh,
    // the priorities as the designer left them, and the refused fields as they were typed.
    std::optional<Refusal> refusal;
    for (;;) {
        // Cleared before the list is recomputed, so an earlier ranking cannot be viewed against
        // solutions that have changed since.
        r.RankedListReady = 0;
        r.SaveSettingFlag = false;
        r.bounds = RECOMPUTE_LISTED_SOLUTIONS(s);

        // The file is read once per round, and the text found here is the one loaded below, so the
        // choice offered and the setting applied cannot differ.
        const std::optional<std::string> setting = common::read_file(kSettingFileName);
        run_setting_choice(setting.has_value());
        // Both tests are needed: the flag may still be set from an earlier round although the file
        // is gone. A failed load is reported and the round goes on to dialog 116.
        if (r.LoadSettingFlag && setting) {
            const SettingOutcome loaded = LOAD_RANKING_SETTING(*setting, r);
            if (!loaded.ok) {
                show(loaded.message);
            } else if (refusal) {
                // The setting asked for replaces what was typed; the refused field keeps the focus.
                refusal->typed.clear();
            }
        }
        if (r.ViewListFlag) {
            VIEW_SOLUTION_LIST();
        }
        // The first round passes null and opens the dialog with the plain state; later rounds pass
        // the refusal left by the round before.
        const FieldTexts closed_with = run_ranking_dialog(refusal ? &*refusal : nullptr);

        const RankingInputCheck check = VALIDATE_RANKING_INPUT(r.priority, r.bounds);
        if (!check.accepted()) {
            show(check.message);
            // Built from the closing texts, because the next round overwrites the bounds before
            // the dialog opens again.
            refusal = ranking_refusal(check, closed_with);
            continue;
        }
        show(SELECT_AND_ORDER(listed_solutions(s), r));
        break;
    }
    // Reached after the loop, so a setting is written from accepted entries and not from refused
    // ones.
    if (r.SaveSettingFlag) {
        const SettingOutcome saved = SAVE_RANKING_SETTING(r, kSettingFileName);
        if (!saved.ok) {
            show(saved.message);
        }
    }
}

void ON_SETTING_CHOICE(Dialog& dialog, int id, CallbackKind) {
    if (id == kViewListBox) {
        ranking().ViewListFlag = dialog.checked(id);
    } else if (id == kSaveBox) {
        ranking().LoadSettingFlag = dialog.checked(id);
    }
}

void VIEW_SOLUTION_LIST() {
    RankingState& r = ranking();
    const ForecastState& s = state();
    r.ViewerPage = 1;
    // Each pass shows one page. The paging buttons change ViewerPage and close the dialog with
    // their own id, which leads to the next pass; OK is the id that ends the viewer.
    for (;;) {
        Dialog dialog(app().dialogs, kListViewerDialog);
        fill_page(dialog, slot_solution(s.SolutionList, r.ViewerPage));
        dialog.set_text(kViewerHeader, list_viewer_header(r.ViewerPage, s.SolutionCount));
        for (const int id : {kOkButton, kPreviousPage, kNextPage}) {
            dialog.set_callback(id, ON_LIST_VIEWER_BUTTON);
        }
        if (dialog.run() == kOkButton) {
            return;
        }
    }
}

void ON_LIST_VIEWER_BUTTON(Dialog& dialog, int id, CallbackKind) {
    turn_page(dialog, id, state().SolutionCount);
}

void ON_RANKING_FIELD(Dialog& dialog, int id, CallbackKind) {
    if (id == kSaveBox) {
        ranking().SaveSettingFlag = dialog.checked(id);
        return;
    }
    // Text from an id that is no ranking field is ignored.
    if (const std::optional<RankingField> field = ranking_field(id)) {
        store_ranking_field(ranking(), *field, dialog.text(id, FIELD_TEXT_LENGTH));
    }
}

void SHOW_INITIAL_VALUES() {
    ForecastState& s = state();
    RankingState& r = ranking();
    if (s.ValuesEntered == 0) {
        return;
    }
    // The flag and the box both start cleared, so the file is written when the box is ticked
    // during this showing, whatever an earlier one left behind.
    r.SaveInitialValuesFlag = false;
    {
        Dialog dialog(app().dialogs, kInitialValuesDialog);
        fill_page(dialog, base_solution(s));
        dialog.set_checked(kSaveBox, false);
        dialog.set_callback(kSaveBox, ON_INITIAL_VALUES_SAVE);
        dialog.run();
    }
    if (r.SaveInitialValuesFlag) {
        WRITE_INITIAL_VALUES_FILE();
    }
}

void ON_INITIAL_VALUES_SAVE(Dialog& dialog, int id, CallbackKind) {
    if (id == kSaveBox) {
        ranking().SaveInitialValuesFlag = dialog.checked(id);
    }
}

void WRITE_INITIAL_VALUES_FILE() {
    const ForecastState& s = state();
    // The message of the outcome is shown whether or not the writing succeeded.
    show(write_initial_values_file(base_solution(s), s.ModuleSettings, kInitialValuesFileName)
             .message);
}

void VIEW_RANKED_SOLUTIONS() {
    RankingState& r = ranking();
    if (r.RankedListReady == 0) {
        return;
    }
    r.SaveRankedFlag = false;
    r.ViewerPage = 1;
    for (;;) {
        Dialog dialog(app().dialogs, kRankedViewerDialog);
        // Pages count from 1 and the array from 0: page 1 shows ranked[0], the first in order.
        fill_page(dialog, r.ranked[static_cast<std::size_t>(r.ViewerPage - 1)]);
        dialog.set_text(kViewerHeader, ranked_viewer_header(r.ViewerPage, r.RankedCount));
        // Every page is a new dialog, so the tick has to be put back from the flag or it would
        // vanish on turning the page.
        dialog.set_checked(kSaveBox, r.SaveRankedFlag);
        for (const int id : {kOkButton, kPreviousPage, kNextPage, kSaveBox}) {
            dialog.set_callback(id, ON_RANKED_VIEWER_BUTTON);
        }
        if (dialog.run() == kOkButton) {
            break;
        }
    }
    // The file is written once, after OK, however many pages were turned and however often the box
    // was changed; the last state of the box counts.
    if (r.SaveRankedFlag) {
        WRITE_OPTIMAL_VALUES_FILE();
    }
}

void ON_RANKED_VIEWER_BUTTON(Dialog& dialog, int id, CallbackKind) {
    // Ticking the box returns before the paging step, so the page and the dialog stay as they are.
    if (id == kSaveBox) {
        ranking().SaveRankedFlag = dialog.checked(id);
        return;
    }
    turn_page(dialog, id, ranking().RankedCount);
}

void WRITE_OPTIMAL_VALUES_FILE() {
    const RankingState& r = ranking();
    // The span covers the first RankedCount entries, leaving out the rest of the storage. It is a
    // view into RankingState and not a copy, so the list must stay unchanged while the file is
    // written.
    const std::span<const RankedSolution> ranked(r.ranked.data(),
                                                 static_cast<std::size_t>(r.RankedCount));
    show(write_optimal_values_file(ranked, state().ModuleSettings, kOptimalValuesFileName).message);
}

}  // namespace forecast::ui

#pragma once
// The entry steps as plain functions: the start values each form's creation sets, the range
// checks, and the presses of the entry forms, which read the field texts, store what they read and
// say what the form does next.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "uncertainty/core/messages.h"
#include "uncertainty/core/state.h"

namespace uncertainty {

// What a form does after a press: the form closes (or stays), the message box shown, the step
// that follows.
enum class NextStep {
    None,
    OpenInputY,           // a new combination entry form
    EnableInterrelation,  // the main menu's interrelation study becomes usable
    OpenConfirmation,     // a new confirmation form
    OpenExpert,           // a new experts' form
    OpenResult,           // a new result form, whose creation runs the decision
};

struct StepOutcome {
    bool close_form = false;
    std::optional<StepMessage> message;  // shown after the form is closed, if it closes
    NextStep next = NextStep::None;
    bool count_locked = false;  // the count field is read-only from now on
    // A refused item: the index of the first field whose value is outside its range (in the
    // order of the item's texts), for the designer to correct; -1 otherwise.
    int refused_field = -1;
    // A refused count: the count field is the one to correct.
    bool count_refused = false;
    // A field text that did not convert, or a value beyond its type: the text for the program's
    // error box (see ErrorBoxText). What was stored before the failing field stays stored.
    std::string failure;
};

// "ОК" of the settings form: the settings chosen there become the module's, and the next entry
// of X and Y goes forward, not back to the confirmation. The form shows the current settings
// and nothing changes before this.
void SettingsAccepted(UncertaintyState& state, const ModuleSettings& chosen);

// The entry forms work on a copy of the stored set, item 1 next. The presses fill the copy; it
// replaces the stored set (count and items) only when its last item is accepted, so a cancelled,
// refused or failed entry leaves the stored set exactly as it was.
XSet InputXFormCreated(const UncertaintyState& state);
YSet InputYFormCreated(const UncertaintyState& state);

// Start values set by the creation of the experts' form.
void ExpertFormCreated(UncertaintyState& state);

// Range checks, bounds included.
bool SolutionCountAdmitted(int count);     // 1..6
bool CombinationCountAdmitted(int count);  // 1..7
bool ExpertCountAdmitted(int count);       // 1..5
// The first parameter of solution s (X_Nx..X_Ty) or factor of combination c (Y_B..Y_r) outside its
// range, 0 when all lie inside. Nx and Ny must be at least 1, since the model divides by them.
int FirstRefusedParameter(const XSet& x, int s);
int FirstRefusedFactor(const YSet& y, int c);

// Texts of the design-solution form: the count, then Nx, Ny, Tx, Ty, Lsrx, Lsry.
struct XEntryTexts {
    std::string count;
    std::array<std::string, 6> values;
};
// Texts of the combination form: the count, then B, C, Hx, Hy, Bz, Bp, tr, n, r.
struct YEntryTexts {
    std::string count;
    std::array<std::string, 9> values;
};

// One press of the entry button on the form's copy `entry`; the completing press stores it.
StepOutcome XEntryPress(UncertaintyState& state, XSet& entry, const XEntryTexts& texts,
                        std::string_view separator);
StepOutcome YEntryPress(UncertaintyState& state, YSet& entry, const YEntryTexts& texts,
                        std::string_view separator);

// "ОК" of the criteria form with the nine boxes as ticked (output order): with at least one
// ticked, the nine flags become the ticks; otherwise nothing changes.
StepOutcome CriteriaPress(UncertaintyState& state, const std::array<bool, kOutputCount>& ticked);
// The Q box is offered for printed boards only.
bool QCriterionOffered(const ModuleSettings& settings);

// One expert's pick of the pair shown.
StepOutcome ExpertPress(UncertaintyState& state, std::string_view count_text);

// Paging through the design solutions (or combinations) shown to the experts: one step forward
// (+1) or back (-1), nothing at either end. True when the shown item changed.
bool PageShownX(UncertaintyState& state, int step);
bool PageShownY(UncertaintyState& state, int step);

// The list texts of a design solution (Nx, Ny, Tx, Ty, Lsrx, Lsry) and of a combination
// (B, C, Hx, Hy, Bz, Bp, tr, n, r): TypedNum4 of each value.
std::array<std::string, 6> SolutionListTexts(const XSet& x, int s, std::string_view separator);
std::array<std::string, 9> CombinationListTexts(const YSet& y, int c, std::string_view separator);

// "Изменить Х" and "Изменить Y" of the confirmation form.
void ReenterXChosen(UncertaintyState& state);
void ReenterYChosen(UncertaintyState& state);

}  // namespace uncertainty

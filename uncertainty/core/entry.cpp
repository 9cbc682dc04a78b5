/*
 * Carries the designer's input from field texts into the state, one button press at a time. The X
 * and Y presses fill a working copy item by item, and the press that accepts the last item stores
 * the copy and names the next step. The criteria press stores the ticked outputs, and the expert
 * presses append the shown pair to the opinion table that the decision later votes on. The
 * re-entry flags decide whether a completed X or Y entry moves forward or returns to the
 * confirmation, and they are cleared once used. Items, slots and expert numbers count from 1,
 * while text arrays count from 0.
 */
#include "uncertainty/core/entry.h"

#include "uncertainty/core/failure.h"
#include "uncertainty/core/number_text.h"

namespace uncertainty {

namespace {

// One factor's inclusive limits, held in a wider type than the stored float so that widening the
// value for the comparison does not round it.
struct FactorRange {
    int factor;
    long double low;
    long double high;
};

// Bounds of the combination factors. The whole-number bounds are exact as floats too; those of
// tr, n and r are the extended values nearest to the decimals, against which each stored float is
// widened: so 2,29 typed for n lies below its bound and is refused.
constexpr FactorRange kFactorRanges[] = {
    {Y_B, 2, 96}, {Y_C, 7, 14},         {Y_Hx, 1, 3},        {Y_Hy, 1, 3},        {Y_Bz, 3, 5},
    {Y_Bp, 3, 5}, {Y_tr, 1.24L, 2.51L}, {Y_n, 2.29L, 3.01L}, {Y_r, 0.56L, 0.76L},
};

// Leaves close_form false, so the form stays open for a correction. The flag count_locked tells
// whether the count had already been accepted when the refusal came.
StepOutcome Refused(StepMessage message, bool count_locked) {
    StepOutcome outcome;
    outcome.message = message;
    outcome.count_locked = count_locked;
    return outcome;
}

// The count itself is wrong here, so its field must stay editable and is marked as the one to
// correct.
StepOutcome RefusedCount(StepMessage message) {
    StepOutcome outcome = Refused(std::move(message), false);
    outcome.count_refused = true;
    return outcome;
}

StepOutcome Completed(std::optional<StepMessage> message, NextStep next) {
    StepOutcome outcome;
    outcome.close_form = true;
    outcome.message = message;
    outcome.next = next;
    outcome.count_locked = true;
    return outcome;
}

}  // namespace

void SettingsAccepted(UncertaintyState& state, const ModuleSettings& chosen) {
    state.ModuleSettings = chosen;
    state.ReenterX = 0;
    state.ReenterY = 0;
}

XSet InputXFormCreated(const UncertaintyState& state) {
    XSet entry = state.XSet;
    entry.XEntryIndex = 1;
    return entry;
}

YSet InputYFormCreated(const UncertaintyState& state) {
    YSet entry = state.YSet;
    entry.YEntryIndex = 1;
    return entry;
}

// SlotCount and ExpertNumber both start at 1, leaving entry 0 of the table unused. Refilling the
// whole table also drops the rule opinions and votes of an earlier decision, which would otherwise
// be counted again.
void ExpertFormCreated(UncertaintyState& state) {
    state.ShownX = 1;
    state.ShownY = 1;
    state.SlotCount = 1;
    state.ExpertNumber = 1;
    state.OpinionSlots.fill(OpinionSlot{});
}

bool SolutionCountAdmitted(int count) {
    return count >= 1 && count <= kMaxSolutions;
}

bool CombinationCountAdmitted(int count) {
    return count >= 1 && count <= kMaxCombinations;
}

bool ExpertCountAdmitted(int count) {
    return count >= 1 && count <= 5;
}

// Checks in field order and stops at the first miss, so one press reports one field. The limits
// themselves pass: Tx = 28 is accepted, while 29 returns X_Tx.
int FirstRefusedParameter(const XSet& x, int s) {
    const float Nx = x.value(X_Nx, s);
    const float Ny = x.value(X_Ny, s);
    const float Tx = x.value(X_Tx, s);
    const float Ty = x.value(X_Ty, s);
    if (Nx < 1) {
        return X_Nx;
    }
    if (Ny < 1) {
        return X_Ny;
    }
    if (Tx < 18 || Tx > 28) {
        return X_Tx;
    }
    if (Ty < 25 || Ty > 33) {
        return X_Ty;
    }
    return 0;
}

// The table lists the factors in field order, so the first miss is also the first wrong field on
// the form.
int FirstRefusedFactor(const YSet& y, int c) {
    for (const FactorRange& range : kFactorRanges) {
        const long double value = y.value(range.factor, c);
        if (value < range.low || value > range.high) {
            return range.factor;
        }
    }
    return 0;
}

// Each press rereads the count, takes in at most one item and completes once the index has passed
// the count. With a count of 3, the third accepted item moves the index to 4 and the copy is
// stored.
StepOutcome XEntryPress(UncertaintyState& state, XSet& x, const XEntryTexts& texts,
                        std::string_view separator) {
    StepOutcome outcome;
    try {
        const int count = ReadInteger(texts.count);
        // The range is checked on the int, before narrowing to 8 bits, where 257 would turn into
        // an acceptable 1.
        if (!SolutionCountAdmitted(count)) {
            return RefusedCount(kBadSolutionCount);
        }
        x.nX = static_cast<std::uint8_t>(count);
        outcome.count_locked = true;
        // An index already beyond the count reads no item and goes straight on to storing the
        // copy.
        if (x.XEntryIndex <= x.nX) {
            const int s = x.XEntryIndex;
            // The values go into the copy before they are checked. A refusal leaves them there but
            // does not advance the index, so the next press overwrites the same item.
            for (int p = X_Nx; p <= X_Ty; ++p) {
                x.value(p, s) = static_cast<float>(ReadInteger(texts.values[p - 1]));
            }
            for (int p = X_Lsrx; p <= X_Lsry; ++p) {
                x.value(p, s) = ReadFloat32(texts.values[p - 1], separator);
            }
            if (const int refused = FirstRefusedParameter(x, s); refused != 0) {
                StepOutcome refusal = Refused(kBadParameters, true);
                // Parameters count from 1 and fields from 0: a refused Tx is parameter 3 and gives
                // field 2.
                refusal.refused_field = refused - 1;
                return refusal;
            }
            ++x.XEntryIndex;
        }
    } catch (const Failure& failure) {
        // The outcome keeps what was set before the failure: the count is locked if an item field
        // failed, but not if the count text itself did.
        outcome.failure = failure.what();
        return outcome;
    }
    if (x.XEntryIndex > x.nX) {
        state.XSet = x;
        if (state.ReenterX == 0) {
            return Completed(kEnterCombinations, NextStep::OpenInputY);
        }
        // Cleared on use, so a later ordinary entry goes on to the combinations again.
        state.ReenterX = 0;
        return Completed(std::nullopt, NextStep::OpenConfirmation);
    }
    return outcome;
}

// Follows the same course as XEntryPress, except that all nine factors are read as floats. A
// refused n is factor 8 and gives field 7.
StepOutcome YEntryPress(UncertaintyState& state, YSet& y, const YEntryTexts& texts,
                        std::string_view separator) {
    StepOutcome outcome;
    try {
        const int count = ReadInteger(texts.count);
        if (!CombinationCountAdmitted(count)) {
            return RefusedCount(kBadCombinationCount);
        }
        y.nY = static_cast<std::uint8_t>(count);
        outcome.count_locked = true;
        if (y.YEntryIndex <= y.nY) {
            const int c = y.YEntryIndex;
            for (int f = Y_B; f <= Y_r; ++f) {
                y.value(f, c) = ReadFloat32(texts.values[f - 1], separator);
            }
            if (const int refused = FirstRefusedFactor(y, c); refused != 0) {
                StepOutcome refusal = Refused(kBadParameters, true);
                refusal.refused_field = refused - 1;
                return refusal;
            }
            ++y.YEntryIndex;
        }
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
        return outcome;
    }
    // As with X, the stored set changes only here, after the last combination is accepted;
    // ReenterY then selects the next step.
    if (y.YEntryIndex > y.nY) {
        state.YSet = y;
        if (state.ReenterY == 0) {
            return Completed(kStudyInterrelation, NextStep::EnableInterrelation);
        }
        state.ReenterY = 0;
        return Completed(std::nullopt, NextStep::OpenConfirmation);
    }
    return outcome;
}

StepOutcome CriteriaPress(UncertaintyState& state, const std::array<bool, kOutputCount>& ticked) {
    // The flags are stored whole on an accepted press only: a criteria form refused or cancelled
    // leaves those of the last choice to an experts' form still open.
    CriterionFlagTable flags;
    flags.fill(0);
    std::uint8_t count = 0;
    // Ticks count from 0 and flags from 1: ticking V and Q sets flags 3 and 9 and makes the count
    // 2.
    for (int k = 1; k <= kOutputCount; ++k) {
        if (ticked[k - 1]) {
            flags[k] = 1;
            ++count;
        }
    }
    if (count == 0) {
        return Refused(kNoCriteria, false);
    }
    state.CriterionFlags = flags;
    state.TickedCount = count;
    return Completed(kAskExperts, NextStep::OpenExpert);
}

bool QCriterionOffered(const ModuleSettings& settings) {
    return settings.ModuleKind != 0;
}

// Records the pair on display as one opinion and moves to the next expert. The count is reread on
// each press; with 3 experts the third press leaves ExpertNumber and SlotCount at 4, and the rule
// opinions continue from that slot.
StepOutcome ExpertPress(UncertaintyState& state, std::string_view count_text) {
    StepOutcome outcome;
    int count = 0;
    try {
        count = ReadInteger(count_text);
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
        return outcome;
    }
    if (!ExpertCountAdmitted(count)) {
        return RefusedCount(kBadExpertCount);
    }
    state.ExpertCount = static_cast<std::uint8_t>(count);
    outcome.count_locked = true;
    // The slot and the expert number advance together, once per recorded pick; an expert number
    // already above the count records nothing.
    if (state.ExpertNumber <= state.ExpertCount) {
        OpinionSlot& slot = state.OpinionSlots[state.SlotCount];
        slot.X = state.ShownX;
        slot.Y = state.ShownY;
        ++state.SlotCount;
        ++state.ExpertNumber;
    }
    if (state.ExpertNumber > state.ExpertCount) {
        return Completed(kDecisionTaken, NextStep::OpenResult);
    }
    return outcome;
}

namespace {

// Only the sign of step matters, so the item moves by one at most. The bounds keep it within
// 1..count, which matters because ExpertPress stores the shown numbers as the pick.
bool Page(std::uint8_t& shown, std::uint8_t count, int step) {
    if (step > 0 && shown < count) {
        ++shown;
        return true;
    }
    if (step < 0 && shown > 1) {
        --shown;
        return true;
    }
    return false;
}

}  // namespace

bool PageShownX(UncertaintyState& state, int step) {
    return Page(state.ShownX, state.XSet.nX, step);
}

bool PageShownY(UncertaintyState& state, int step) {
    return Page(state.ShownY, state.YSet.nY, step);
}

std::array<std::string, 6> SolutionListTexts(const XSet& x, int s, std::string_view separator) {
    std::array<std::string, 6> texts;
    for (int p = X_Nx; p <= X_Lsry; ++p) {
        texts[p - 1] = TypedNum4(x.value(p, s), separator);
    }
    return texts;
}

std::array<std::string, 9> CombinationListTexts(const YSet& y, int c, std::string_view separator) {
    std::array<std::string, 9> texts;
    for (int f = Y_B; f <= Y_r; ++f) {
        texts[f - 1] = TypedNum4(y.value(f, c), separator);
    }
    return texts;
}

// The flag is read when the last solution is accepted in XEntryPress, which then returns to the
// confirmation instead of opening the combinations.
void ReenterXChosen(UncertaintyState& state) {
    state.ReenterX = 1;
}

void ReenterYChosen(UncertaintyState& state) {
    state.ReenterY = 1;
}

}  // namespace uncertainty

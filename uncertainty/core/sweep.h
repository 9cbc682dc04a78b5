#pragma once
// The interrelation study: seven values of each of the twelve inputs, the model run for every
// input and value with the other inputs at their first value, and the range check that comes
// after the runs.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "uncertainty/core/messages.h"
#include "uncertainty/core/state.h"

namespace uncertainty {

// Field texts of the study form: [input k - 1][value p - 1].
using SweepTexts = std::array<std::array<std::string, kSweepColumns>, kSweepInputCount>;

// The texts the study form opens with.
SweepTexts InitialSweepTexts();

// A field of the study form: input k (1..12), value p (1..7).
struct SweepCell {
    int k = 1;
    int p = 1;
    friend bool operator==(const SweepCell&, const SweepCell&) = default;
};

// Reads the 84 texts row by row into SweepValues, each stored before the next is read; a text that
// does not convert is a Failure, and the entries before it keep their new values. `reading` names
// the field being read, so after a Failure the one that did not convert.
void ReadSweepValues(UncertaintyState& state, const SweepTexts& texts, std::string_view separator,
                     SweepCell& reading);

// The 84 model runs (values outer, inputs inner), each output stored as soon as it is computed; a
// Failure of the model ends the runs there.
void RunSweep(UncertaintyState& state);

// The first field, in reading order, whose value lies outside its input's range (Nx and Ny have
// none); nullopt when all are admitted.
std::optional<SweepCell> FirstValueOutOfRange(const SweepTable& values);

struct SweepOutcome {
    bool admitted = false;               // close the form and open the chart selection
    std::optional<StepMessage> message;  // the refusal, the form stays open
    std::string failure;                 // text for the program's error box
    // The field to correct: the first value out of range, or the text that did not convert.
    std::optional<SweepCell> refused;
};

// "OK" of the study form: reading, runs, range check, in this order.
SweepOutcome SweepPress(UncertaintyState& state, const SweepTexts& texts,
                        std::string_view separator);

}  // namespace uncertainty

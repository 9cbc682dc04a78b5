/*
 * Turns the study form's texts into numbers, runs the module model over them and decides whether
 * the chart selection may open. SweepPress drives the steps, which share SweepValues and
 * SweepOutputs in the state; both are addressed through SweepIndex, so one entry number links a
 * value to its nine results. The steps write straight into the state, and a refused press leaves
 * there what it had stored by then.
 */
#include "uncertainty/core/sweep.h"

#include "uncertainty/core/failure.h"
#include "uncertainty/core/model.h"
#include "uncertainty/core/number_text.h"

namespace uncertainty {

namespace {

struct SweepRange {
    int input;
    long double low;
    long double high;
};

// 1.24, 2.29 and 3.01 are the extended values nearest to the decimals; the others are exact.
constexpr SweepRange kSweepRanges[] = {
    {SW_B, 2, 96}, {SW_Tx, 18, 28}, {SW_Ty, 25, 33}, {SW_C, 7, 14},        {SW_Hx, 1, 3},
    {SW_Hy, 1, 3}, {SW_Bz, 3, 5},   {SW_Bp, 3, 5},   {SW_tr, 1.24L, 2.5L}, {SW_n, 2.29L, 3.01L},
};

// Two-digit texts rising by one from `first`, e.g. "02" ... "08".
std::array<std::string, kSweepColumns> Rising(int first, int width) {
    std::array<std::string, kSweepColumns> texts;
    for (int p = 0; p < kSweepColumns; ++p) {
        std::string digits = std::to_string(first + p);
        // `first` + 6 must not have more digits than `width`, or the unsigned subtraction wraps to
        // a huge count. Rising(1, 3) gives "001" to "007".
        texts[p] = std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
    }
    return texts;
}

// Counts in whole hundredths, so no rounding enters the texts: 125 gives "1,25" to "1,31", and 205
// would start at "2,05" thanks to the added zero. The comma is fixed.
std::array<std::string, kSweepColumns> Hundredths(int first) {
    std::array<std::string, kSweepColumns> texts;
    for (int p = 0; p < kSweepColumns; ++p) {
        const int value = first + p;
        const std::string fraction = std::to_string(value % 100);
        texts[p] = std::to_string(value / 100) + "," + (value % 100 < 10 ? "0" : "") + fraction;
    }
    return texts;
}

// Input k takes its value p, the others their first. For k = 2 and p = 3, Tx comes from entry 7 *
// 1 + 3 = 10 and Nx from 7 * 3 + 1 = 22. At p = 1 every k gives the same model inputs.
ModelInputs SweepInputs(const SweepTable& values, int k, int p) {
    auto value = [&](int input) { return values[SweepIndex(input, input == k ? p : 1)]; };
    ModelInputs in;
    in.B = value(SW_B);
    in.Tx = value(SW_Tx);
    in.Ty = value(SW_Ty);
    in.Nx = value(SW_Nx);
    in.Ny = value(SW_Ny);
    in.C = value(SW_C);
    in.Hx = value(SW_Hx);
    in.Hy = value(SW_Hy);
    in.Bz = value(SW_Bz);
    in.Bp = value(SW_Bp);
    in.tr = value(SW_tr);
    in.n = value(SW_n);
    return in;
}

}  // namespace

// The rows must follow SweepInput from B to n, as texts are matched to inputs by position. Where a
// range holds only three whole numbers, 1 to 3 or 3 to 5, the top one is repeated to fill the
// seven fields.
SweepTexts InitialSweepTexts() {
    const std::array<std::string, kSweepColumns> low_high_1 = {"1", "2", "3", "3", "3", "3", "3"};
    const std::array<std::string, kSweepColumns> low_high_3 = {"3", "4", "5", "5", "5", "5", "5"};
    return {Rising(2, 2), Rising(18, 2), Rising(25, 2),   Rising(1, 3),
            Rising(1, 3), Rising(7, 2),  low_high_1,      low_high_1,
            low_high_3,   low_high_3,    Hundredths(125), Hundredths(230)};
}

void ReadSweepValues(UncertaintyState& state, const SweepTexts& texts, std::string_view separator,
                     SweepCell& reading) {
    for (int k = 1; k <= kSweepInputCount; ++k) {
        for (int p = 1; p <= kSweepColumns; ++p) {
            // Set before the conversion, so that when ReadReal throws, the caller's cell already
            // names the failing field.
            reading = {k, p};
            state.SweepValues[SweepIndex(k, p)] = ReadReal(texts[k - 1][p - 1], separator);
        }
    }
}

void RunSweep(UncertaintyState& state) {
    const std::uint8_t criterion = state.ModuleSettings.PlacementCriterion;
    for (int p = 1; p <= kSweepColumns; ++p) {
        for (int k = 1; k <= kSweepInputCount; ++k) {
            const ModelInputs in = SweepInputs(state.SweepValues, k, p);
            const int e = SweepIndex(k, p);
            auto store = [&](int output, long double value) {
                state.SweepOutputs[output][e] = value;
                return value;
            };
            // The arguments fix the order of the steps: the lengths and V go into Lsum, and Q
            // needs Ox, Oy and Lsum as well.
            const long double l = BaseLen(criterion, in.B, in.Nx, in.Ny);
            const long double Lsrx = store(OUT_Lsrx, CalcLsrx(l, in.Nx, in.Ny, in.Tx));
            const long double Lsry = store(OUT_Lsry, CalcLsry(l, in.Nx, in.Ny, in.Ty));
            const long double V = store(OUT_V, CalcV(in.C, in.Nx, in.Ny));
            const long double Lsum = store(OUT_Lsum, CalcLsum(Lsrx, Lsry, in.Nx, in.Ny, in.C, V));
            store(OUT_Psum, CalcPsum(Lsrx, Lsry, in.Nx, in.Ny, in.C, V, in.n));
            store(OUT_Ssum, CalcSsum(l, in.Tx, in.Ty, in.Nx, in.Ny, in.C, V, in.n));
            const long double Ox =
                store(OUT_Ox, CalcOx(in.tr, l, in.Hx, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n));
            const long double Oy =
                store(OUT_Oy, CalcOy(in.tr, l, in.Hy, in.Bz, in.Bp, in.Nx, in.Ny, in.C, V, in.n));
            store(OUT_Q, CalcQOrUndefined(Lsrx, Lsry, in.Nx, in.Ny, in.C, V, Ox, Oy, in.tr, Lsum));
        }
    }
}

std::optional<SweepCell> FirstValueOutOfRange(const SweepTable& values) {
    // The ranges stand in row order, so the first one found is the first in reading order.
    for (const SweepRange& range : kSweepRanges) {
        for (int p = 1; p <= kSweepColumns; ++p) {
            const long double value = values[SweepIndex(range.input, p)];
            // Both bounds are admitted: B may be exactly 2 or 96.
            if (value < range.low || value > range.high) {
                return SweepCell{range.input, p};
            }
        }
    }
    return std::nullopt;
}

SweepOutcome SweepPress(UncertaintyState& state, const SweepTexts& texts,
                        std::string_view separator) {
    SweepOutcome outcome;
    SweepCell reading;
    bool read = false;
    try {
        ReadSweepValues(state, texts, separator, reading);
        // Reading and model throw the same Failure type; this flag tells them apart, so that a
        // field is named only when its text did not convert.
        read = true;
        RunSweep(state);
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
        if (!read) {
            outcome.refused = reading;
        }
        return outcome;
    }
    // By now the runs have filled the outputs even for values out of range. If such a value makes
    // the model fail, the press ends above with the failure text and no field named.
    outcome.refused = FirstValueOutOfRange(state.SweepValues);
    if (outcome.refused) {
        outcome.message = kBadParameters;
        return outcome;
    }
    outcome.admitted = true;
    return outcome;
}

}  // namespace uncertainty

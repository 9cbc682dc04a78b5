#pragma once
// The program-wide records of the uncertainty decision program, gathered in one object that every
// step receives by reference. Tables are indexed the way the designer counts: design solutions
// 1..6, combinations 1..7, outputs 1..9, opinion entries 1..41, study entries 1..84.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/indexed_array.h"
#include "uncertainty/core/model.h"

namespace uncertainty {

using common::IndexedArray;

inline constexpr int kMaxSolutions = 6;
inline constexpr int kMaxCombinations = 7;
inline constexpr int kOutputCount = 9;
inline constexpr int kRuleCount = 4;
inline constexpr int kSlotCapacity = 41;
inline constexpr int kSweepInputCount = 12;
inline constexpr int kSweepColumns = 7;
inline constexpr int kSweepEntries = kSweepInputCount * kSweepColumns;

// Rows of the design-solution table.
enum XParam : int { X_Nx = 1, X_Ny, X_Tx, X_Ty, X_Lsrx, X_Lsry };
// Rows of the combination table.
enum YFactor : int { Y_B = 1, Y_C, Y_Hx, Y_Hy, Y_Bz, Y_Bp, Y_tr, Y_n, Y_r };
// The module outputs in the one order of the flags, matrices, tables, charts and report.
enum OutputIndex : int {
    OUT_Lsrx = 1,
    OUT_Lsry,
    OUT_V,
    OUT_Lsum,
    OUT_Psum,
    OUT_Ssum,
    OUT_Ox,
    OUT_Oy,
    OUT_Q
};
// The inputs of the interrelation study, rows of its grid.
enum SweepInput : int {
    SW_B = 1,
    SW_Tx,
    SW_Ty,
    SW_Nx,
    SW_Ny,
    SW_C,
    SW_Hx,
    SW_Hy,
    SW_Bz,
    SW_Bp,
    SW_tr,
    SW_n
};
// The four choice rules, in their order.
enum Rule : int { RULE_Wald = 1, RULE_Laplace, RULE_Savage, RULE_Hurwicz };

// Output names as the report and the chart titles write them, by output index.
inline constexpr std::array<const char*, kOutputCount + 1> kOutputNames = {
    "", "Lsrx", "Lsry", "V", "Lsum", "Psum", "Ssum", "Ox", "Oy", "Q"};
// Study input names as the chart titles write them, by input index.
inline constexpr std::array<const char*, kSweepInputCount + 1> kSweepInputNames = {
    "", "B", "Tx", "Ty", "Nx", "Ny", "C", "Hx", "Hy", "Bz", "Bp", "tr", "n"};

struct ModuleSettings {
    std::uint8_t ModuleKind = 0;          // 0 integrated microcircuit, 1 printed board
    std::uint8_t PinLayout = 1;           // 1 one side, 2 two opposite sides, 3 perimeter
    std::uint8_t PlacementCriterion = 1;  // 1 minimal total signal length, 2 random placement
};

struct XSet {
    std::uint8_t nX = 0;
    std::uint8_t XEntryIndex = 1;
    // [parameter][solution], stored as the entry forms store them.
    IndexedArray<IndexedArray<float, 1, kMaxSolutions>, 1, 6> values;
    float& value(int p, int s) { return values[p][s]; }
    float value(int p, int s) const { return values[p][s]; }
};

struct YSet {
    std::uint8_t YEntryIndex = 1;
    std::uint8_t nY = 0;
    // [factor][combination].
    IndexedArray<IndexedArray<float, 1, kMaxCombinations>, 1, 9> values;
    float& value(int f, int c) { return values[f][c]; }
    float value(int f, int c) const { return values[f][c]; }
};

using CriterionFlagTable = IndexedArray<std::uint8_t, 1, kOutputCount>;

struct OpinionSlot {
    std::uint8_t X = 0;  // design solution 1..nX
    std::uint8_t Y = 0;  // combination 1..nY
    std::uint8_t Votes = 0;
    bool operator==(const OpinionSlot&) const = default;
};
using OpinionTable = IndexedArray<OpinionSlot, 1, kSlotCapacity>;

// Costs of every (design solution, combination) pair and their statistics: 7 rows by 11 columns,
// from 1. Row nX+1 holds the column minima, columns nY+1..nY+4 Kmax, Kmin, Ksred and Rmax.
class PayoffMatrix {
  public:
    static constexpr int rows = 7;
    static constexpr int columns = 11;
    long double& operator()(int i, int j) { return cells_[i][j]; }
    long double operator()(int i, int j) const { return cells_[i][j]; }

  private:
    IndexedArray<IndexedArray<long double, 1, columns>, 1, rows> cells_;
};

// [design solution][combination].
using PairTable = IndexedArray<IndexedArray<long double, 1, kMaxCombinations>, 1, kMaxSolutions>;
using SweepTable = IndexedArray<long double, 1, kSweepEntries>;

struct UncertaintyState {
    uncertainty::ModuleSettings ModuleSettings;
    uncertainty::XSet XSet;
    uncertainty::YSet YSet;
    std::uint8_t ReenterX = 0;
    std::uint8_t ReenterY = 0;

    CriterionFlagTable CriterionFlags;
    std::uint8_t TickedCount = 0;

    std::uint8_t ExpertNumber = 1;
    std::uint8_t ExpertCount = 0;
    std::uint8_t SlotCount = 1;
    std::uint8_t ShownX = 1;
    std::uint8_t ShownY = 1;
    OpinionTable OpinionSlots;

    IndexedArray<PayoffMatrix, 1, kOutputCount> PayoffMatrices;
    long double WaldValue = 0;
    long double LaplaceValue = 0;
    long double SavageValue = 0;
    long double HurwiczValue = 0;

    IndexedArray<PairTable, 1, kOutputCount> PairOutputs;
    IndexedArray<IndexedArray<long double, 1, kRuleCount>, 1, kOutputCount> ChosenValues;
    std::uint8_t ChosenX = 0;
    std::uint8_t ChosenY = 0;
    std::uint8_t ResultReady = 0;

    SweepTable SweepValues;
    IndexedArray<SweepTable, 1, kOutputCount> SweepOutputs;
    std::uint8_t SweepParam = 1;
};

// Entry of value p (1..7) of study input k (1..12) in SweepValues and each SweepOutputs table.
constexpr int SweepIndex(int k, int p) {
    return kSweepColumns * (k - 1) + p;
}

// The model inputs of design solution s under combination c, each stored float widened exactly.
ModelInputs PairInputs(const XSet& x, const YSet& y, int s, int c);

// Output k (1..9) of a set of model outputs.
long double OutputValue(const ModelOutputs& outputs, int k);

}  // namespace uncertainty

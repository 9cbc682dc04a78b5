#pragma once
// The program-wide records of the forecasting program, gathered in one object that the menu
// routines, dialog callbacks and the model receive by reference. Arrays are indexed the way the
// designer counts: inputs 1..12, values 1..8, slots 1..69.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/indexed_array.h"

namespace forecast {

using common::IndexedArray;

constexpr int INPUT_COUNT = 12;
constexpr int VALUE_COUNT = 8;
constexpr int MAX_SOLUTIONS = 69;

// Input index, the one order every dialog, array and file follows.
enum Input : int {
    IN_B = 1,
    IN_TX = 2,
    IN_TY = 3,
    IN_NX = 4,
    IN_NY = 5,
    IN_C = 6,
    IN_HX = 7,
    IN_HY = 8,
    IN_BZ = 9,
    IN_BP = 10,
    IN_T = 11,
    IN_N = 12,
};

// Inputs 1..10 are integers, 11 and 12 reals.
constexpr bool is_real_input(int input) {
    return input == IN_T || input == IN_N;
}

// Names of the inputs as the legends and headings write them, by input index.
constexpr std::array<const char*, INPUT_COUNT + 1> INPUT_NAMES = {
    "", "B", "tx", "ty", "nx", "ny", "C", "Hx", "Hy", "Bz", "Bp", "t", "n"};

struct ModuleInputs {
    std::int32_t B = 0, tx = 0, ty = 0, nx = 0, ny = 0, C = 0, Hx = 0, Hy = 0, Bz = 0, Bp = 0;
    float t = 0.0f, n = 0.0f;
    bool operator==(const ModuleInputs&) const = default;
};

struct ModuleSettings {
    std::int32_t ModuleKind = 1;          // 1 integrated microcircuit, 2 printed board
    std::int32_t PinLayout = 1;           // 1 one side, 2 two opposite sides, 3 perimeter
    std::int32_t PlacementCriterion = 1;  // 1 minimal total signal length, 2 random placement
    bool operator==(const ModuleSettings&) const = default;
};

struct ModuleOutputs {
    float Lsrx = 0.0f, Lsry = 0.0f;
    std::int32_t V = 0;
    float Lsum = 0.0f, Psum = 0.0f, Ssum = 0.0f, Qx = 0.0f, Qy = 0.0f;
    std::int32_t Q = 0;
    float RoutingProbability = 0.0f;
    bool operator==(const ModuleOutputs&) const = default;
};

using IntValues = IndexedArray<std::int32_t, 1, VALUE_COUNT>;
using RealValues = IndexedArray<float, 1, VALUE_COUNT>;

// Eight values of each input: value 1 the base value, 2..8 the further values.
struct ParamValues {
    IntValues B, tx, ty, nx, ny, C, Hx, Hy, Bz, Bp;
    RealValues t, n;
    bool operator==(const ParamValues&) const = default;
};

// The eight values of each output, value k for value k of the varied input.
struct OutputSeries {
    RealValues Lsrx, Lsry;
    IntValues V;
    RealValues Lsum, Psum, Ssum, Qx, Qy;
    IntValues Q;
    bool operator==(const OutputSeries&) const = default;
};

template <typename T>
using SlotColumn = IndexedArray<T, 1, MAX_SOLUTIONS>;

// Candidate solutions as 22 parallel columns indexed by slot 1..MAX_SOLUTIONS.
struct SolutionList {
    SlotColumn<std::int32_t> B, tx, ty, nx, ny, C, Hx, Hy, Bz, Bp;
    SlotColumn<float> t, n;
    SlotColumn<float> Lsrx, Lsry;
    SlotColumn<std::int32_t> V;
    SlotColumn<float> Lsum, Psum, Ssum, Qx, Qy;
    SlotColumn<std::int32_t> Q;
    SlotColumn<float> RoutingProbability;
};

// Which further values 2..8 of the varied input the designer ticked for adding.
using AddSelectionFlags = IndexedArray<bool, 2, VALUE_COUNT>;

constexpr int LEGEND_LENGTH = 256;

// The lower ends of the ranges, the values every input starts with.
ModuleInputs initial_inputs();
// All 96 values at their input's start value.
ParamValues initial_param_values();

// Everything the forecasting program keeps for the run, with its start values.
struct ForecastState {
    forecast::ModuleInputs ModuleInputs;
    forecast::ModuleSettings ModuleSettings;
    forecast::ModuleOutputs ModuleOutputs;
    forecast::ParamValues ParamValues = initial_param_values();
    forecast::OutputSeries OutputSeries;
    forecast::SolutionList SolutionList;
    std::int32_t SolutionCount = 0;

    std::int32_t ValuesEntered = 0;  // 0 none, 1 base values, 8 further values too
    std::int32_t VariedInput = 1;
    std::int32_t ViewMode = 1;  // 1 detailed graphs, 0 general graphs
    std::int32_t SeriesReady = 0;
    std::int32_t GraphWindowsOpen = 0;
    AddSelectionFlags AddSelection;

    // Written by the series step for the graph windows.
    forecast::ParamValues SeriesInputs;
    std::string VariedName = std::string(2, ' ');
    std::string ValuesLegend = std::string(LEGEND_LENGTH, ' ');
    std::string FixedLegend = std::string(LEGEND_LENGTH, ' ');
};

// Access by input index 1..12; the integer forms refuse 11 and 12, the real forms 1..10
// (std::out_of_range).
std::int32_t& int_input(ModuleInputs& inputs, int input);
std::int32_t int_input(const ModuleInputs& inputs, int input);
float& real_input(ModuleInputs& inputs, int input);
float real_input(const ModuleInputs& inputs, int input);
IntValues& int_values(ParamValues& values, int input);
const IntValues& int_values(const ParamValues& values, int input);
RealValues& real_values(ParamValues& values, int input);
const RealValues& real_values(const ParamValues& values, int input);

// Value k (1..8) of every input as one set of inputs.
ModuleInputs inputs_at(const ParamValues& values, int k);
void set_inputs_at(ParamValues& values, int k, const ModuleInputs& inputs);

// The inputs and outputs of one slot 1..MAX_SOLUTIONS.
ModuleInputs slot_inputs(const SolutionList& list, int slot);
void set_slot_inputs(SolutionList& list, int slot, const ModuleInputs& inputs);
ModuleOutputs slot_outputs(const SolutionList& list, int slot);
void set_slot_outputs(SolutionList& list, int slot, const ModuleOutputs& outputs);

// Value k of the nine series from one set of outputs (the probability has no series).
void set_series_at(OutputSeries& series, int k, const ModuleOutputs& outputs);

}  // namespace forecast

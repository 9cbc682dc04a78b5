/*
 * Moves module inputs and outputs between single records and the column-wise tables that hold
 * eight values or the listed solutions. Tables of member pointers translate an input index into a
 * field, so the same loop over indices serves the records, the value table and the solution list.
 * The index is checked before a table is read, and a wrong kind of input throws. Outputs have no
 * index and are copied field by field. The solution count is not touched here; callers keep it.
 */
#include "forecast/core/state.h"

namespace forecast {

namespace {

// The entries of the integer tables follow the Input enumeration from IN_B to IN_BP. A swapped
// pair would still compile, since the members share one type, but would move values into the wrong
// input.
constexpr std::array<std::int32_t ModuleInputs::*, 10> INT_INPUTS = {
    &ModuleInputs::B, &ModuleInputs::tx, &ModuleInputs::ty, &ModuleInputs::nx, &ModuleInputs::ny,
    &ModuleInputs::C, &ModuleInputs::Hx, &ModuleInputs::Hy, &ModuleInputs::Bz, &ModuleInputs::Bp};
constexpr std::array<float ModuleInputs::*, 2> REAL_INPUTS = {&ModuleInputs::t, &ModuleInputs::n};

constexpr std::array<IntValues ParamValues::*, 10> INT_VALUES = {
    &ParamValues::B, &ParamValues::tx, &ParamValues::ty, &ParamValues::nx, &ParamValues::ny,
    &ParamValues::C, &ParamValues::Hx, &ParamValues::Hy, &ParamValues::Bz, &ParamValues::Bp};
constexpr std::array<RealValues ParamValues::*, 2> REAL_VALUES = {&ParamValues::t, &ParamValues::n};

constexpr std::array<SlotColumn<std::int32_t> SolutionList::*, 10> INT_SLOTS = {
    &SolutionList::B, &SolutionList::tx, &SolutionList::ty, &SolutionList::nx, &SolutionList::ny,
    &SolutionList::C, &SolutionList::Hx, &SolutionList::Hy, &SolutionList::Bz, &SolutionList::Bp};
constexpr std::array<SlotColumn<float> SolutionList::*, 2> REAL_SLOTS = {&SolutionList::t,
                                                                         &SolutionList::n};

// Turns the 1-based input index into a 0-based table position: IN_C = 6 gives 5, the sixth entry.
// The check matters because std::array's operator[] does not test its range.
std::size_t int_position(int input) {
    if (input < IN_B || input > IN_BP) {
        throw std::out_of_range("not an integer input: " + std::to_string(input));
    }
    return static_cast<std::size_t>(input - IN_B);
}

std::size_t real_position(int input) {
    if (!is_real_input(input)) {
        throw std::out_of_range("not a real input: " + std::to_string(input));
    }
    // Counts from IN_T, so t (11) is at 0 and n (12) at 1.
    return static_cast<std::size_t>(input - IN_T);
}

}  // namespace

ModuleInputs initial_inputs() {
    ModuleInputs in;
    in.B = 2;
    in.tx = 18;
    in.ty = 25;
    in.nx = 1;
    in.ny = 1;
    in.C = 7;
    in.Hx = 1;
    in.Hy = 1;
    in.Bz = 3;
    in.Bp = 3;
    in.t = 1.25f;
    in.n = 2.3f;
    return in;
}

ParamValues initial_param_values() {
    ParamValues values;
    // Fills values 1 to 8 alike, so a further value that was never entered equals the base value.
    for (int k = 1; k <= VALUE_COUNT; ++k) {
        set_inputs_at(values, k, initial_inputs());
    }
    return values;
}

// The result refers into the record passed in, so assigning to it changes that record; the const
// form returns a copy.
std::int32_t& int_input(ModuleInputs& inputs, int input) {
    return inputs.*INT_INPUTS[int_position(input)];
}
std::int32_t int_input(const ModuleInputs& inputs, int input) {
    return inputs.*INT_INPUTS[int_position(input)];
}
float& real_input(ModuleInputs& inputs, int input) {
    return inputs.*REAL_INPUTS[real_position(input)];
}
float real_input(const ModuleInputs& inputs, int input) {
    return inputs.*REAL_INPUTS[real_position(input)];
}
// Gives the whole row of eight values of one input; the caller then picks value k, counted from 1.
IntValues& int_values(ParamValues& values, int input) {
    return values.*INT_VALUES[int_position(input)];
}
const IntValues& int_values(const ParamValues& values, int input) {
    return values.*INT_VALUES[int_position(input)];
}
RealValues& real_values(ParamValues& values, int input) {
    return values.*REAL_VALUES[real_position(input)];
}
const RealValues& real_values(const ParamValues& values, int input) {
    return values.*REAL_VALUES[real_position(input)];
}

// Reads across the twelve rows at the same k, so k = 1 yields the base set. set_inputs_at is the
// reverse and leaves the other seven values of each row alone.
ModuleInputs inputs_at(const ParamValues& values, int k) {
    ModuleInputs in;
    for (int i = IN_B; i <= IN_BP; ++i) {
        int_input(in, i) = int_values(values, i)[k];
    }
    in.t = values.t[k];
    in.n = values.n[k];
    return in;
}

void set_inputs_at(ParamValues& values, int k, const ModuleInputs& inputs) {
    for (int i = IN_B; i <= IN_BP; ++i) {
        int_values(values, i)[k] = int_input(inputs, i);
    }
    values.t[k] = inputs.t;
    values.n[k] = inputs.n;
}

ModuleInputs slot_inputs(const SolutionList& list, int slot) {
    ModuleInputs in;
    for (int i = IN_B; i <= IN_BP; ++i) {
        // For i = IN_TY = 3 the position is 2, which selects the ty column, and slot then picks
        // the solution in it.
        int_input(in, i) = (list.*INT_SLOTS[int_position(i)])[slot];
    }
    for (int i = IN_T; i <= IN_N; ++i) {
        real_input(in, i) = (list.*REAL_SLOTS[real_position(i)])[slot];
    }
    return in;
}

// Writes the twelve input columns only; the slot's outputs keep their former values until
// set_slot_outputs replaces them.
void set_slot_inputs(SolutionList& list, int slot, const ModuleInputs& inputs) {
    for (int i = IN_B; i <= IN_BP; ++i) {
        (list.*INT_SLOTS[int_position(i)])[slot] = int_input(inputs, i);
    }
    for (int i = IN_T; i <= IN_N; ++i) {
        (list.*REAL_SLOTS[real_position(i)])[slot] = real_input(inputs, i);
    }
}

ModuleOutputs slot_outputs(const SolutionList& list, int slot) {
    ModuleOutputs out;
    out.Lsrx = list.Lsrx[slot];
    out.Lsry = list.Lsry[slot];
    out.V = list.V[slot];
    out.Lsum = list.Lsum[slot];
    out.Psum = list.Psum[slot];
    out.Ssum = list.Ssum[slot];
    out.Qx = list.Qx[slot];
    out.Qy = list.Qy[slot];
    out.Q = list.Q[slot];
    out.RoutingProbability = list.RoutingProbability[slot];
    return out;
}

// Must name the same ten fields as slot_outputs, or a solution would lose a value on its way
// through the list.
void set_slot_outputs(SolutionList& list, int slot, const ModuleOutputs& outputs) {
    list.Lsrx[slot] = outputs.Lsrx;
    list.Lsry[slot] = outputs.Lsry;
    list.V[slot] = outputs.V;
    list.Lsum[slot] = outputs.Lsum;
    list.Psum[slot] = outputs.Psum;
    list.Ssum[slot] = outputs.Ssum;
    list.Qx[slot] = outputs.Qx;
    list.Qy[slot] = outputs.Qy;
    list.Q[slot] = outputs.Q;
    list.RoutingProbability[slot] = outputs.RoutingProbability;
}

// k is the number of the varied input's value that produced these outputs, which keeps both in
// step.
void set_series_at(OutputSeries& series, int k, const ModuleOutputs& outputs) {
    series.Lsrx[k] = outputs.Lsrx;
    series.Lsry[k] = outputs.Lsry;
    series.V[k] = outputs.V;
    series.Lsum[k] = outputs.Lsum;
    series.Psum[k] = outputs.Psum;
    series.Ssum[k] = outputs.Ssum;
    series.Qx[k] = outputs.Qx;
    series.Qy[k] = outputs.Qy;
    series.Q[k] = outputs.Q;
}

}  // namespace forecast

#pragma once
// The data of the nine dependency charts: for the chosen study input, each output's title, its
// value-axis title and seven points whose label and value are the number texts in seven
// characters (NumberTextIn: no whole-part digit or exponent cut away); and the order in which the
// chart form writes them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "uncertainty/core/state.h"

namespace uncertainty {

// Creation of the selection form and the choice of one of its items (index 0..11).
void SelectionFormCreated(UncertaintyState& state);
void SweepParamChosen(UncertaintyState& state, int item_index);

struct ChartData {
    std::string title;       // "Lsrx(B)" ... "Q(n)"
    std::string axis_title;  // "Lsr.x", "Lsr.y", "V", ...
    bool visible = true;     // the Q chart shows for printed boards only
    std::array<std::string, kSweepColumns> labels;
    std::array<std::string, kSweepColumns> values;
};

using ChartPlan = std::array<ChartData, kOutputCount>;

// The charts for input SweepParam from the study tables as they are now.
ChartPlan BuildCharts(const UncertaintyState& state, std::string_view separator);

// One write to a chart: its title, the column that the next two writes address, that column's
// label, that column's value.
struct ChartWrite {
    enum Property { TitleText, Column, ColumnLabel, Data };
    int chart;  // 1..9
    Property property;
    int column;        // 1..7 for Column, ColumnLabel and Data
    std::string text;  // for TitleText, ColumnLabel and Data
};

// Nine titles, then point by point across the nine charts: column, label, value.
std::vector<ChartWrite> ChartWriteOrder(const ChartPlan& plan);

}  // namespace uncertainty

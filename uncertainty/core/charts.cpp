/*
 * Turns the stored study tables into chart texts, one chart per output, and flattens them into a
 * sequence of single writes. The selection functions put a 1-based input number into SweepParam,
 * which BuildCharts uses to pick the table rows and titles, so the choice has to be stored before
 * a plan is built. ChartWriteOrder works from the finished plan alone and never looks at the
 * state.
 */
#include "uncertainty/core/charts.h"

#include "uncertainty/core/number_text.h"

namespace uncertainty {

namespace {

// Entry 0 is a filler, so the 1-based output number indexes the table directly.
constexpr std::array<const char*, kOutputCount + 1> kAxisTitles = {
    "", "Lsr.x", "Lsr.y", "V", "Lsum", "Psum", "Ssum", "Ox", "Oy", "Q"};

std::string PointText(long double value, std::string_view separator) {
    return NumberTextIn(value, 7, separator);
}

}  // namespace

void SelectionFormCreated(UncertaintyState& state) {
    state.SweepParam = 1;
}

// List items count from 0 and inputs from 1: item 0 stores 1, item 11 stores 12.
void SweepParamChosen(UncertaintyState& state, int item_index) {
    state.SweepParam = static_cast<std::uint8_t>(item_index + 1);
}

ChartPlan BuildCharts(const UncertaintyState& state, std::string_view separator) {
    const int k = state.SweepParam;
    ChartPlan plan;
    for (int c = 1; c <= kOutputCount; ++c) {
        ChartData& chart = plan[c - 1];
        chart.title = std::string(kOutputNames[c]) + "(" + kSweepInputNames.at(k) + ")";
        chart.axis_title = kAxisTitles[c];
        // A hidden Q chart still gets its labels and values, and ChartWriteOrder still emits its
        // writes.
        chart.visible = c != OUT_Q || state.ModuleSettings.ModuleKind != 0;
        for (int p = 1; p <= kSweepColumns; ++p) {
            chart.labels[p - 1] = PointText(state.SweepValues[SweepIndex(k, p)], separator);
            const long double value = state.SweepOutputs[c][SweepIndex(k, p)];
            // A via count with no value is a point that the chart leaves out.
            chart.values[p - 1] = c == OUT_Q && ViaCountUndefined(value)
                                      ? std::string(kUndefinedViaCountText)
                                      : PointText(value, separator);
        }
    }
    return plan;
}

std::vector<ChartWrite> ChartWriteOrder(const ChartPlan& plan) {
    std::vector<ChartWrite> writes;
    for (int c = 1; c <= kOutputCount; ++c) {
        writes.push_back({c, ChartWrite::TitleText, 0, plan[c - 1].title});
    }
    // Column goes first in each group because the label and value after it land in the column it
    // selects. With 9 charts and 7 points this gives 9 + 7 * 9 * 3 = 198 writes.
    for (int p = 1; p <= kSweepColumns; ++p) {
        for (int c = 1; c <= kOutputCount; ++c) {
            writes.push_back({c, ChartWrite::Column, p, ""});
            writes.push_back({c, ChartWrite::ColumnLabel, p, plan[c - 1].labels[p - 1]});
            writes.push_back({c, ChartWrite::Data, p, plan[c - 1].values[p - 1]});
        }
    }
    return writes;
}

}  // namespace uncertainty

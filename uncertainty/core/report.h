#pragma once
// The decision report "znach2.txt": the initial values of the chosen pair, one payoff-matrix
// section per ticked output, the legend, the tables of all design solutions and combinations and
// the boxed conclusion. Lines are built as UTF-8 and written in code page 1251 with CR LF after
// each.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"
#include "uncertainty/core/state.h"

namespace uncertainty {

inline constexpr const char* kReportFileName = "znach2.txt";

// The report's rule lines: underscores end its parts, the hyphen and asterisk lines box the
// conclusion. The printing finds the parts by them.
inline const std::string kUnderscoreLine(82, '_');
inline const std::string kHyphenLine(82, '-');
inline const std::string kAsteriskLine(45, '*');

// The widest line of a report whose values fit the design's cells: a payoff-matrix row of the most
// combinations, seven characters per cell for the row label, the combinations and Kmax, Kmin,
// Ksred and Rmax. Longer values widen their columns.
inline constexpr int kReportColumns = 7 * (1 + kMaxCombinations + 4);

// Texts of the module settings, shared by the result form and the report head.
std::string ModuleKindText(std::uint8_t ModuleKind);
std::string PinLayoutText(std::uint8_t PinLayout);
std::string PlacementCriterionText(std::uint8_t PlacementCriterion);

// Lines a to g of one matrix section for nX design solutions and nY combinations.
std::vector<std::string> WritePayoffMatrix(const PayoffMatrix& m, std::string_view output_name,
                                           int nX, int nY, std::string_view separator);

// Every line of the report for the decision held in `state`.
std::vector<std::string> ReportLines(const UncertaintyState& state, std::string_view separator);

// The report written whole through a temporary file: empty, or the message of the failed write
// for the error box (a separator that code page 1251 cannot carry fails like a write).
std::string WriteReport(const std::filesystem::path& path, const UncertaintyState& state,
                        std::string_view separator);

}  // namespace uncertainty

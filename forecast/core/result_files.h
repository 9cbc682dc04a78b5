#pragma once
// "n_znach.txt", the base solution, and "OPTZNACH.txt", the ordered acceptable solutions: labelled
// lines in code page 1251 with CR LF ends, one value per line.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "forecast/core/ranking.h"
#include "forecast/core/state.h"

namespace forecast {

inline constexpr const char* kInitialValuesFileName = "n_znach.txt";
inline constexpr const char* kOptimalValuesFileName = "OPTZNACH.txt";

// Lines in UTF-8, without their ends.
std::vector<std::string> initial_values_lines(const RankedSolution& base,
                                              const ModuleSettings& module);
std::vector<std::string> optimal_values_lines(std::span<const RankedSolution> ranked,
                                              const ModuleSettings& module);

// The file's bytes: code page 1251, every line ended by CR LF.
std::string file_bytes(const std::vector<std::string>& lines);

struct ResultFileOutcome {
    bool ok = false;
    RankingMessage message;  // the success message, or the failure
};

// Each replaces its file whole; a failed write leaves the old file as it was.
ResultFileOutcome write_initial_values_file(const RankedSolution& base,
                                            const ModuleSettings& module,
                                            const std::filesystem::path& file);
ResultFileOutcome write_optimal_values_file(std::span<const RankedSolution> ranked,
                                            const ModuleSettings& module,
                                            const std::filesystem::path& file);

}  // namespace forecast

#pragma once
// The recommendation report "znach3.txt": the parameters of each decided task as the designer
// entered them, and the algorithm chosen for it.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "algselect/core/case_base.h"
#include "common/text_file.h"

namespace algselect {

inline constexpr std::string_view kReportFileName = "znach3.txt";

// Group words of the report, in the order partitioning, placement, routing.
extern const std::array<std::string_view, 3> GroupNames;

// Nine labels per group in the same order: elements 0-7, then the criterion.
extern const std::array<std::array<std::string_view, 9>, 3> ReportLabels;

struct GroupDecision {
    ParamVector vector = Matrix(1, 9);  // as built from the task's tab
    int winner = 0;                     // index of the chosen class within the group
};

// Indexed by TaskGroup; a task without a decision has no section.
using Decisions = std::array<std::optional<GroupDecision>, 3>;

// The report's bytes: code page 1251, CR LF line ends. Throws std::out_of_range when a code or
// winner names no item, which vectors built from the tabs never do.
std::string ReportText(const Decisions& decisions);

// Replaces the report file whole, or leaves the old one as it was and says why.
common::WriteOutcome WriteReportFile(const std::filesystem::path& path, const Decisions& decisions);

}  // namespace algselect

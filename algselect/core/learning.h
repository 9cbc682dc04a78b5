#pragma once
// Learning the class parameters from the case base: for each of the 18 classes the mean vector
// (divisor n), the sample covariance (divisor n - 1), its determinant and its inverse, with the
// calculation log that tells the designer which class stopped the run.

#include <filesystem>
#include <string>

#include "algselect/core/case_base.h"
#include "algselect/core/class_tables.h"
#include "common/text_file.h"

namespace algselect {

// Steps of a full run: one per class determinant and one per cofactor of each inverse.
inline constexpr int kLearningSteps = kClassCount * (1 + 81);

enum class LearningStatus {
    Done,
    TooFewCases,      // a class with fewer than two cases
    ZeroDeterminant,  // a covariance whose determinant is 0 or not finite
    SingularInverse,  // a covariance the inverse cannot be taken of
    Interrupted,      // any other failure during the run
};

struct LearningOutcome {
    LearningStatus status = LearningStatus::Interrupted;
    int failing_class = 0;  // file numbering 1..18, for the failures that name a class
    std::string log;        // the text of "log.txt", UTF-8 with LF line ends
    ClassTables tables;     // all 18 classes learned; to be taken only when status is Done
};

// Runs the whole learning into the outcome; nothing outside it changes, so a failing class leaves
// the parameters in use as they were. `step` is called once per progress step.
LearningOutcome LearnClassParameters(const CaseBase& base, const ProgressStep& step = {});

// The message that names a class whose inverse cannot be taken, for the log and the message box.
std::string SingularInverseMessage(int failing_class);

// Writes the log as the program's files are written: code page 1251, CR LF line ends.
common::WriteOutcome WriteLearningLog(const std::filesystem::path& path, const std::string& log);

}  // namespace algselect

// A parameter file "*.par" from outside: a read that fails hands over nothing; parameters that
// read decide without harm, save to a file that reads back to the same memory, and saving that
// again gives the same bytes.

#include <cstdint>

#include "algselect/core/decision.h"
#include "algselect/core/param_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/same_matrix.h"

namespace {

using namespace algselect;

bool SameTables(const ClassTables& a, const ClassTables& b) {
    for (std::size_t c = 0; c < kClassCount; ++c) {
        if (!fuzz::SameMatrix(a.ClassCentres[c], b.ClassCentres[c]) ||
            !fuzz::SameMatrix(a.ClassInvCovariances[c], b.ClassInvCovariances[c]) ||
            !fuzz::SameBits(a.ClassDeterminants[c], b.ClassDeterminants[c])) {
            return false;
        }
    }
    return a.filled == b.filled;
}

// One task of each group with values inside the fields' ranges.
std::array<std::optional<ParamVector>, 3> SomeTasks() {
    std::array<std::optional<ParamVector>, 3> tasks;
    for (std::size_t g = 0; g < tasks.size(); ++g) {
        ParamVector v(1, 9);
        for (int k = 0; k < 9; ++k) {
            v.data[static_cast<std::size_t>(k)] = 1 + k + static_cast<double>(g);
        }
        tasks[g] = v;
    }
    return tasks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParamFileRead read = ParseParamFile(fuzz::Bytes(data, size));
    if (read.status != FileReadStatus::Ok) {
        FUZZ_CHECK(SameTables(read.tables, ClassTables{}));
        return 0;
    }
    FUZZ_CHECK(read.tables.filled);
    for (std::size_t c = 0; c < kClassCount; ++c) {
        FUZZ_CHECK(read.tables.ClassCentres[c].rows == 1 && read.tables.ClassCentres[c].cols == 9);
        FUZZ_CHECK(read.tables.ClassInvCovariances[c].rows == 9 &&
                   read.tables.ClassInvCovariances[c].cols == 9);
    }

    const DecisionRun run = DecideTasks(SomeTasks(), read.tables, FieldMin, FieldMax);
    FUZZ_CHECK(run.error != DecisionError::NoParameters);

    const std::string first = ParamFileText(read.tables);
    const ParamFileRead back = ParseParamFile(first);
    FUZZ_CHECK(back.status == FileReadStatus::Ok);
    const std::string second = ParamFileText(back.tables);
    FUZZ_CHECK(second == first);
    const ParamFileRead again = ParseParamFile(second);
    FUZZ_CHECK(again.status == FileReadStatus::Ok);
    FUZZ_CHECK(SameTables(again.tables, back.tables));
    return 0;
}

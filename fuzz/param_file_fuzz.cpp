// A parameter file "*.par" from outside: a read that fails hands over nothing; parameters that
// read decide without harm, save to a file whose every value reads back as the save wrote it, and
// saving that again gives the same bytes.

#include <cstdint>

#include "algselect/core/decision.h"
#include "algselect/core/param_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/same_matrix.h"
#include "fuzz/saved_numbers.h"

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

void ExpectMatrix(fuzz::SavedWalk& walk, const Matrix& saved, const Matrix& back) {
    walk.Expect(std::to_string(saved.rows));
    walk.Expect(std::to_string(saved.cols));
    FUZZ_CHECK(back.rows == saved.rows && back.cols == saved.cols);
    for (std::size_t k = 0; k < saved.data.size(); ++k) {
        walk.ExpectValue(saved.data[k], back.data[k]);
    }
}

// What was read from the first save is what that save wrote, value by value: for each class its
// determinant, its centre and its inverse, each value at the file's precision.
void CheckReadAsSaved(const std::string& first, const ClassTables& saved, const ClassTables& back) {
    const auto texts = fuzz::SavedTexts(first, kParamFileHeader);
    FUZZ_CHECK(texts);
    fuzz::SavedWalk walk(*texts);
    for (std::size_t c = 0; c < kClassCount; ++c) {
        walk.ExpectValue(saved.ClassDeterminants[c], back.ClassDeterminants[c]);
        ExpectMatrix(walk, saved.ClassCentres[c], back.ClassCentres[c]);
        ExpectMatrix(walk, saved.ClassInvCovariances[c], back.ClassInvCovariances[c]);
    }
    FUZZ_CHECK(walk.AtEnd());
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
    CheckReadAsSaved(first, read.tables, back.tables);
    const std::string second = ParamFileText(back.tables);
    FUZZ_CHECK(second == first);
    const ParamFileRead again = ParseParamFile(second);
    FUZZ_CHECK(again.status == FileReadStatus::Ok);
    FUZZ_CHECK(SameTables(again.tables, back.tables));
    return 0;
}

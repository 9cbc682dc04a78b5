// A parameter file "*.par" from outside, judged by its own texts read apart from the suite's
// reader: a read that fails hands over nothing, one that succeeds hands over all 18 classes, each
// value bit for bit as its text reads. Parameters that read decide without harm and save to the
// bytes their values make at the file's precision, which read back the same way and save again to
// the same bytes.

#include <cstdint>

#include "algselect/core/decision.h"
#include "algselect/core/param_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/matrix_files.h"

namespace {

using namespace algselect;

bool SameRead(const ParamFileRead& a, const ParamFileRead& b) {
    for (std::size_t c = 0; c < kClassCount; ++c) {
        if (!fuzz::SameMatrix(a.tables.ClassCentres[c], b.tables.ClassCentres[c]) ||
            !fuzz::SameMatrix(a.tables.ClassInvCovariances[c], b.tables.ClassInvCovariances[c]) ||
            !fuzz::SameBits(a.tables.ClassDeterminants[c], b.tables.ClassDeterminants[c])) {
            return false;
        }
    }
    return a.status == b.status && a.tables.filled == b.tables.filled;
}

// The header line, then for each class its determinant, its 1 × 9 centre and its 9 × 9 inverse;
// whatever follows the last class is not read.
ParamFileRead ReadApart(std::string_view file) {
    return fuzz::ReadFileApart<ParamFileRead>(
        file, kParamFileHeader, [](fuzz::StreamReader& in, ParamFileRead& read) {
            for (std::size_t c = 0; c < kClassCount; ++c) {
                const std::optional<double> det = in.Real();
                if (!det) {
                    return false;
                }
                const std::optional<Matrix> centre = fuzz::ReadMatrixApart(in, 1, 9);
                if (!centre) {
                    return false;
                }
                const std::optional<Matrix> inverse = fuzz::ReadMatrixApart(in, 9, 9);
                if (!inverse) {
                    return false;
                }
                read.tables.ClassDeterminants[c] = *det;
                read.tables.ClassCentres[c] = *centre;
                read.tables.ClassInvCovariances[c] = *inverse;
            }
            read.tables.filled = true;
            return true;
        });
}

std::string SavedBytes(const ClassTables& tables) {
    fuzz::SavedFile file(kParamFileHeader);
    for (std::size_t c = 0; c < kClassCount; ++c) {
        file.Real(tables.ClassDeterminants[c]);
        file.Matrix(tables.ClassCentres[c]);
        file.Matrix(tables.ClassInvCovariances[c]);
    }
    return file.bytes;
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
    const std::string_view bytes = fuzz::Bytes(data, size);
    const ParamFileRead read = ParseParamFile(bytes);
    FUZZ_CHECK(SameRead(read, ReadApart(bytes)));
    if (read.status != FileReadStatus::Ok) {
        return 0;
    }

    const DecisionRun run = DecideTasks(SomeTasks(), read.tables, FieldMin, FieldMax);
    FUZZ_CHECK(run.error != DecisionError::NoParameters);

    const std::string first = ParamFileText(read.tables);
    FUZZ_CHECK(first == SavedBytes(read.tables));
    const ParamFileRead back = ParseParamFile(first);
    FUZZ_CHECK(back.status == FileReadStatus::Ok);
    FUZZ_CHECK(SameRead(back, ReadApart(first)));
    FUZZ_CHECK(ParamFileText(back.tables) == first);
    return 0;
}

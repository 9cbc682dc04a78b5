// A case database "*.bd" from outside, judged by its own texts read apart from the suite's reader:
// a read that fails hands over nothing, one that succeeds hands over every case of the file in its
// class and order, each value bit for bit as its text reads. A base that reads is learned from
// without harm and saves to the bytes its values make at the file's precision, which read back the
// same way and save again to the same bytes.

#include <cstdint>

#include "algselect/core/case_base_file.h"
#include "algselect/core/learning.h"
#include "algselect/core/param_file.h"
#include "common/cp1251.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/matrix_files.h"

namespace {

using namespace algselect;

bool SameRead(const CaseBaseRead& a, const CaseBaseRead& b) {
    if (a.status != b.status) {
        return false;
    }
    for (std::size_t c = 0; c < a.base.lists.size(); ++c) {
        if (a.base.lists[c].size() != b.base.lists[c].size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.base.lists[c].size(); ++i) {
            if (!fuzz::SameMatrix(a.base.lists[c][i], b.base.lists[c][i])) {
                return false;
            }
        }
    }
    return true;
}

// Old bases stored the item numbers 1, 2 and 3 where today's codes stand: a value that the file's
// precision writes as one of them stands for its code.
double Upgraded(double value, double code_step) {
    const std::string text = fuzz::StreamText(value);
    return text == "1" || text == "2" || text == "3" ? value * code_step : value;
}

// The header line, then cases until only white space is left: a class number 1..18 and a 1 × 9
// vector, whose criterion (element 8) and, outside the routing classes 15..18, homogeneity
// (element 7) may be old item numbers.
CaseBaseRead ReadApart(std::string_view file) {
    return fuzz::ReadFileApart<CaseBaseRead>(
        file, kCaseBaseHeader, [](fuzz::StreamReader& in, CaseBaseRead& read) {
            while (!in.AtEnd()) {
                const std::optional<int> file_class = in.Int();
                if (!file_class || *file_class < 1 || *file_class > kClassCount) {
                    return false;
                }
                std::optional<Matrix> v = fuzz::ReadMatrixApart(in, 1, 9);
                if (!v) {
                    return false;
                }
                v->data[8] = Upgraded(v->data[8], 5);
                if (*file_class < 15) {
                    v->data[7] = Upgraded(v->data[7], 7);
                }
                read.base.lists[static_cast<std::size_t>(*file_class - 1)].push_back(*v);
            }
            return true;
        });
}

std::string SavedBytes(const CaseBase& base) {
    fuzz::SavedFile file(kCaseBaseHeader);
    for (std::size_t c = 0; c < base.lists.size(); ++c) {
        for (const ParamVector& v : base.lists[c]) {
            file.Int(static_cast<int>(c + 1));
            file.Matrix(v);
        }
    }
    return file.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const CaseBaseRead read = ParseCaseBase(bytes);
    FUZZ_CHECK(SameRead(read, ReadApart(bytes)));
    if (read.status != FileReadStatus::Ok) {
        return 0;
    }

    // What is learned from it goes to "log.txt" and, when saved, to a parameter file that reads.
    const LearningOutcome learned = LearnClassParameters(read.base);
    FUZZ_CHECK(learned.tables.filled == (learned.status == LearningStatus::Done));
    FUZZ_CHECK(common::utf8_to_cp1251(learned.log));
    if (learned.status == LearningStatus::Done) {
        FUZZ_CHECK(ParseParamFile(ParamFileText(learned.tables)).status == FileReadStatus::Ok);
    }

    const std::string first = CaseBaseText(read.base);
    FUZZ_CHECK(first == SavedBytes(read.base));
    const CaseBaseRead back = ParseCaseBase(first);
    FUZZ_CHECK(back.status == FileReadStatus::Ok);
    FUZZ_CHECK(SameRead(back, ReadApart(first)));
    FUZZ_CHECK(CaseBaseText(back.base) == first);
    return 0;
}

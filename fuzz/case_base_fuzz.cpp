// A case database "*.bd" from outside: a read that fails hands over nothing; a base that reads is
// learned from without harm, saves to a file whose every value reads back as the save wrote it,
// and saving that again gives the same bytes.

#include <cstdint>

#include "algselect/core/case_base_file.h"
#include "algselect/core/learning.h"
#include "algselect/core/param_file.h"
#include "common/cp1251.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/same_matrix.h"
#include "fuzz/saved_numbers.h"

namespace {

using namespace algselect;

bool SameBase(const CaseBase& a, const CaseBase& b) {
    for (std::size_t c = 0; c < a.lists.size(); ++c) {
        if (a.lists[c].size() != b.lists[c].size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.lists[c].size(); ++i) {
            if (!fuzz::SameMatrix(a.lists[c][i], b.lists[c][i])) {
                return false;
            }
        }
    }
    return true;
}

// What was read from the first save is what that save wrote, value by value: each case under its
// class number, its sizes 1 and 9 and nine values at the file's precision. A value saved as an
// old item number (1, 2 or 3 where a code stands) would be multiplied once more by the next read.
void CheckReadAsSaved(const std::string& first, const CaseBase& saved, const CaseBase& back) {
    const auto texts = fuzz::SavedTexts(first, kCaseBaseHeader);
    FUZZ_CHECK(texts);
    fuzz::SavedWalk walk(*texts);
    for (std::size_t c = 0; c < saved.lists.size(); ++c) {
        FUZZ_CHECK(back.lists[c].size() == saved.lists[c].size());
        for (std::size_t i = 0; i < saved.lists[c].size(); ++i) {
            walk.Expect(std::to_string(c + 1));
            walk.Expect("1");
            walk.Expect("9");
            for (std::size_t k = 0; k < 9; ++k) {
                walk.ExpectValue(saved.lists[c][i].data[k], back.lists[c][i].data[k]);
            }
        }
    }
    FUZZ_CHECK(walk.AtEnd());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CaseBaseRead read = ParseCaseBase(fuzz::Bytes(data, size));
    if (read.status != FileReadStatus::Ok) {
        FUZZ_CHECK(SameBase(read.base, CaseBase{}));
        return 0;
    }
    for (const auto& list : read.base.lists) {
        for (const ParamVector& v : list) {
            FUZZ_CHECK(v.rows == 1 && v.cols == 9 && v.data.size() == 9);
        }
    }

    // What is learned from it goes to "log.txt" and, when saved, to a parameter file that reads.
    const LearningOutcome learned = LearnClassParameters(read.base);
    FUZZ_CHECK(learned.tables.filled == (learned.status == LearningStatus::Done));
    FUZZ_CHECK(common::utf8_to_cp1251(learned.log));
    if (learned.status == LearningStatus::Done) {
        FUZZ_CHECK(ParseParamFile(ParamFileText(learned.tables)).status == FileReadStatus::Ok);
    }

    const std::string first = CaseBaseText(read.base);
    const CaseBaseRead back = ParseCaseBase(first);
    FUZZ_CHECK(back.status == FileReadStatus::Ok);
    CheckReadAsSaved(first, read.base, back.base);
    const std::string second = CaseBaseText(back.base);
    FUZZ_CHECK(second == first);
    const CaseBaseRead again = ParseCaseBase(second);
    FUZZ_CHECK(again.status == FileReadStatus::Ok);
    FUZZ_CHECK(SameBase(again.base, back.base));
    return 0;
}

// Writes the shipped example case base "default.bd" and the parameters "default.par" learned from
// it into a folder, or with --check compares the files in that folder with what it would write.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "algselect/core/case_base_file.h"
#include "algselect/core/learning.h"
#include "algselect/core/param_file.h"
#include "algselect/tools/sample_base.h"
#include "common/text_file.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "make_sample_base: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace algselect;
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (!(argc == 2 || check)) {
        std::fprintf(stderr, "usage: make_sample_base [--check] FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];

    const std::string bd = CaseBaseText(
        sample::MakeSampleBase(sample::kDefaultSeed, sample::kDefaultCasesPerClass * kClassCount));
    // Learn from the base as the program reads it back, so the two files agree to the digit.
    CaseBaseRead read = ParseCaseBase(bd);
    if (read.status != FileReadStatus::Ok) {
        return Fail("the generated base does not read back");
    }
    LearningOutcome learned = LearnClassParameters(read.base);
    if (learned.status != LearningStatus::Done) {
        return Fail("learning from the generated base failed:\n" + learned.log);
    }
    const std::string par = ParamFileText(learned.tables);

    const std::filesystem::path bd_path = folder / "default.bd";
    const std::filesystem::path par_path = folder / "default.par";
    if (check) {
        if (common::read_file(bd_path) != bd) {
            return Fail(bd_path.string() + " differs from the generated base");
        }
        if (common::read_file(par_path) != par) {
            return Fail(par_path.string() + " differs from the learned parameters");
        }
        return 0;
    }
    for (const auto& [path, bytes] : {std::pair{bd_path, &bd}, std::pair{par_path, &par}}) {
        common::WriteOutcome out = common::write_file_atomic(path, *bytes);
        if (!out.ok()) {
            return Fail(path.string() + ": " + std::strerror(out.error));
        }
    }
    return 0;
}

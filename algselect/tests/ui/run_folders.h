#pragma once
// The suite's run folders for the window tests: ROOT/TARVO3_CAD/Run is the program's folder, and
// the other two programs' run folders lie beside it, where the import's own paths find their
// result files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "algselect/core/import.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "common/text_file.h"

namespace algselect::testing {

// A result file kept with the core tests, as bytes.
inline std::string Fixture(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../core/fixtures" / name;
    return common::read_file(path).value_or("");
}

// The root is a ProgramFolder, so the current folder the program takes is put back after the test.
class RunFolders {
  public:
    RunFolders() : program_(root_.path() / "TARVO3_CAD" / "Run") {
        for (std::string_view result : {kForecastResultPath, kUncertaintyResultPath}) {
            std::filesystem::create_directories((program_ / result).parent_path());
        }
    }

    const std::filesystem::path& program() const { return program_; }

    // A file by its name relative to the program's folder.
    void Write(const std::filesystem::path& name, const std::string& bytes) const {
        EXPECT_TRUE(common::write_file_atomic(program_ / name, bytes).ok()) << name;
    }
    void WriteForecastResult(const std::string& bytes) const {
        Write(std::filesystem::path(kForecastResultPath), bytes);
    }
    void WriteUncertaintyResult(const std::string& bytes) const {
        Write(std::filesystem::path(kUncertaintyResultPath), bytes);
    }

  private:
    ProgramFolder root_;
    std::filesystem::path program_;
};

}  // namespace algselect::testing

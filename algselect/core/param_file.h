#pragma once
// The parameter file "*.par": a header line, then for each class 0..17 its determinant, its centre
// (1 × 9) and its inverse covariance (9 × 9) in matrix text form, every number followed by a blank.

#include <filesystem>
#include <string>
#include <string_view>

#include "algselect/core/case_base_file.h"
#include "algselect/core/class_tables.h"
#include "common/text_file.h"

namespace algselect {

// The header line without its line end, in UTF-8.
inline constexpr std::string_view kParamFileHeader = "База параметров САПР ZOK версия 1.1";

struct ParamFileRead {
    FileReadStatus status = FileReadStatus::ReadError;
    ClassTables tables;  // all 18 classes; complete only when status is Ok
};

// Parses the bytes of a parameter file; all 18 classes or none. Content after class 18 is ignored.
ParamFileRead ParseParamFile(std::string_view bytes);

// Whether the file could be opened at all: a parameter file that is absent is passed over
// silently, while one that opens but does not read is reported.
struct ParamFileLoad {
    bool opened = false;
    ParamFileRead read;
};
ParamFileLoad ReadParamFile(const std::filesystem::path& path);

std::string ParamFileText(const ClassTables& tables);
// Replaces the file whole, or leaves the old one and reports why.
common::WriteOutcome WriteParamFile(const std::filesystem::path& path, const ClassTables& tables);

}  // namespace algselect

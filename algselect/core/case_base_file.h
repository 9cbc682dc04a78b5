#pragma once
// The case database file "*.bd": a header line naming the format, then every case as its class
// number (1..18) and its parameter vector in matrix text form, in class order.

#include <filesystem>
#include <string>
#include <string_view>

#include "algselect/core/case_base.h"
#include "common/text_file.h"

namespace algselect {

// The header line without its line end, in UTF-8.
inline constexpr std::string_view kCaseBaseHeader = "База данных САПР ZOK версия 1.1";

enum class FileReadStatus {
    Ok,
    BadHeader,  // the first line is not the format's header
    ReadError,  // the file cannot be read, or its content is short or malformed
};

struct CaseBaseRead {
    FileReadStatus status = FileReadStatus::ReadError;
    CaseBase base;  // complete only when status is Ok
};

// Parses the bytes of a case database file. Vectors stored with the old item numbers 1, 2 and 3
// (criterion, and homogeneity outside the routing classes) are turned into today's codes; every
// other value stays as stored.
CaseBaseRead ParseCaseBase(std::string_view bytes);
CaseBaseRead ReadCaseBaseFile(const std::filesystem::path& path);

// The file's bytes: code page 1251, the header line ended by CR LF, the cases with no line end.
std::string CaseBaseText(const CaseBase& base);
// Replaces the file whole, or leaves the old one and reports why.
common::WriteOutcome WriteCaseBaseFile(const std::filesystem::path& path, const CaseBase& base);

// True when `bytes` start with the header line (ended by CR LF or LF) of a file whose header is
// `header_utf8`; `body_start` then receives the position just past that line end.
bool MatchHeaderLine(std::string_view bytes, std::string_view header_utf8, std::size_t& body_start);

}  // namespace algselect

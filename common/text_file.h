#pragma once
// Whole-file reads and writes of the suite's text files: bytes as they stand, CR LF line ends written,
// CR LF or LF accepted, and a write that either replaces the file whole or leaves it untouched.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The file's bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Lines of a text: CR LF and LF both end a line; a last line without an end still counts,
// an empty text has no lines.
std::vector<std::string> split_lines(std::string_view text);

// Every line followed by CR LF.
std::string join_crlf_lines(const std::vector<std::string>& lines);

// Outcome of a write: empty error means the new file is in place.
struct WriteOutcome {
    std::string error;
    bool ok() const { return error.empty(); }
};

// Writes to a temporary file in the same folder and renames it over `path`, so a reader sees the old
// file or the new one, never a part; on any failure the old file is left as it was.
WriteOutcome write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common

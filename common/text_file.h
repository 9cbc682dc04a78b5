#pragma once
// Whole-file reads and writes of the suite's text files: bytes as they stand, CR LF line ends
// written, CR LF or LF accepted; the write itself is atomic_write.h's.

#include "common/atomic_write.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// No file of the suite comes near this size; a larger one is taken as unreadable rather than let
// one read exhaust the memory.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{256} << 20;

// How a whole-file read ended. Only a regular file can be opened: a folder, FIFO, device or socket
// counts as a file that cannot be opened, and none of them is ever waited on.
enum class ReadStatus {
    Ok,
    CannotOpen,  // absent, not a regular file, or not openable for reading
    ReadFailed,  // opened, but a read failed or the file is too large for memory
};

struct ReadOutcome {
    ReadStatus status = ReadStatus::CannotOpen;
    std::string bytes;  // the whole file when status is Ok, else empty
    bool ok() const { return status == ReadStatus::Ok; }
};

ReadOutcome read_file_outcome(const std::filesystem::path& path);

// The file's bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// True when `path` is a regular file that opens for reading; nothing is read.
bool opens_for_reading(const std::filesystem::path& path);

// Lines of a text: CR LF and LF both end a line; a last line without an end still counts,
// an empty text has no lines.
std::vector<std::string> split_lines(std::string_view text);

// Every line followed by CR LF.
std::string join_crlf_lines(const std::vector<std::string>& lines);

}  // namespace common

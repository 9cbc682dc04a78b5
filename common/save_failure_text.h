#pragma once
// What a designer reads when a save failed: which file, why, in Russian words, and what became of
// the old file. One table of reasons for every program of the suite.

#include "common/atomic_write.h"

#include <string>
#include <string_view>

namespace common {

// The reason in words, starting in lower case and without a final stop, e.g. "на диске нет
// свободного места"; a reason about the folder names it.
std::string save_failure_reason(const WriteOutcome& outcome);

// What became of the old file, as a sentence; empty when there was none.
std::string save_failure_old_file(const WriteOutcome& outcome);

// The whole message: the file, the reason and the old file's fate, one per line, the lines joined
// by `line_break` (the programs' message boxes take "\n" or "\r").
std::string save_failure_text(const WriteOutcome& outcome, std::string_view line_break = "\n");

}  // namespace common

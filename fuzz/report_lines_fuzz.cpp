// The report "znach2.txt" from outside, as the uncertainty program reads it for the screen and the
// printer: its lines are the file's lines, each converted as the C library converts code page
// 1251, with the one undefined byte shown as a question mark; no line holds a line end.

#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/utf8_of.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_oracle.h"
#include "uncertainty/core/output_texts.h"

namespace {

// The file's lines read another way: every line end made a line feed first (CR LF, then a lone
// CR), then the text cut at each line feed; a last line without an end still counts.
std::vector<std::string> FileLines(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += bytes[i];
        }
    }
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// A line as shown: each byte's character from the C library's table, '?' for one it has none for.
std::string Shown(std::string_view line) {
    std::string out;
    for (const char c : line) {
        const auto cp = fuzz::LibcCp1251Table()[static_cast<unsigned char>(c)];
        out += cp ? common::testing::Utf8Of(*cp) : std::string("?");
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::vector<std::string> lines = uncertainty::ReportLinesOf(bytes);
    const std::vector<std::string> expected = FileLines(bytes);
    FUZZ_CHECK(lines.size() == expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines[i] == Shown(expected[i]));
        FUZZ_CHECK(fuzz::IsStrictUtf8(lines[i]));
    }
    return 0;
}

/*
 * Turns the bytes of a report file into UTF-8 lines, and those lines into the text and width of
 * the screen view. ReadReportLines and ReportLinesOf supply the list that ReportScreenText and
 * ReportScreenColumns take; the remaining functions are independent of it.
 */
#include "uncertainty/core/output_texts.h"

#include <algorithm>

#include "common/cp1251.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "uncertainty/core/report.h"

namespace uncertainty {

std::optional<std::vector<std::string>> ReadReportLines(const std::filesystem::path& path) {
    const auto bytes = common::read_file(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ReportLinesOf(*bytes);
}

std::vector<std::string> ReportLinesOf(std::string_view bytes) {
    // 0x98, the one byte code page 1251 leaves undefined, is shown as a question mark.
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        text += c == '\x98' ? '?' : c;
    }
    const std::string utf8 = common::to_utf8(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of multibyte UTF-8 characters are all 0x80 or above, so this test cannot split
        // one.
        if (utf8[i] == '\r' || utf8[i] == '\n') {
            lines.push_back(utf8.substr(start, i - start));
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // Only text after the last break is added: "a\r\n" gives one line, and empty input none.
    if (start < utf8.size()) {
        lines.push_back(utf8.substr(start));
    }
    return lines;
}

std::string ReportScreenText(const std::vector<std::string>& lines) {
    std::string text = common::join_crlf_lines(lines);
    if (!text.empty()) {
        // Drops the CR LF after the last line; without the check above, an empty text would
        // underflow the size.
        text.resize(text.size() - 2);
    }
    return text;
}

int ReportScreenColumns(const std::vector<std::string>& lines) {
    std::size_t widest = kReportColumns;
    for (const std::string& line : lines) {
        // Counts characters, not bytes, since a Cyrillic letter takes two bytes in UTF-8.
        widest = std::max(widest, common::utf8_length(line));
    }
    return static_cast<int>(widest);
}

std::string CannotOpenReportText(const std::string& report_file) {
    return "Не удается открыть файл \"" + report_file + "\"";
}

std::string PrintJobName(const std::string& report_file_name) {
    return report_file_name + " - TARVO2_CAD";
}

int PrintLineStep(int page_height) {
    return page_height / 60;
}

}  // namespace uncertainty

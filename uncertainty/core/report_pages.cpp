/*
 * Chooses the page breaks of the report by finding its blocks and then filling pages line by line.
 * ReportBlocks yields the blocks in ascending order without overlap, which lets PageStarts walk
 * lines and blocks together with a single index. Underscore and blank lines between blocks belong
 * to none of them but still take up room on a page.
 */
#include "uncertainty/core/report_pages.h"

#include "uncertainty/core/output_texts.h"
#include "uncertainty/core/report.h"

namespace uncertainty {

namespace {

// The conclusion opens with its hyphen rule right above the asterisks of its box.
bool OpensConclusion(const std::vector<std::string>& lines, std::size_t i) {
    // The rule that closes the box is the report's last line, so the length test also keeps it
    // from being taken for a new opening.
    return lines[i] == kHyphenLine && i + 1 < lines.size() && lines[i + 1] == kAsteriskLine;
}

// A block of the report, as [first, last] line numbers.
struct LineBlock {
    std::size_t first;
    std::size_t last;
};

std::vector<LineBlock> ReportBlocks(const std::vector<std::string>& lines) {
    std::vector<LineBlock> blocks;
    bool open = false;
    LineBlock block{0, 0};
    const auto close = [&] {
        if (open) {
            blocks.push_back(block);
        }
        open = false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kUnderscoreLine) {
            close();
            continue;
        }
        if (OpensConclusion(lines, i)) {
            close();
        }
        if (lines[i].empty()) {
            continue;
        }
        if (!open) {
            block.first = i;
            open = true;
        }
        // Moving the end only on non-empty lines leaves trailing blanks out, while blanks inside a
        // block stay part of it.
        block.last = i;
    }
    close();
    return blocks;
}

}  // namespace

int PrintLinesPerPage(int page_height) {
    const int step = PrintLineStep(page_height);
    return step > 0 ? page_height / step : 1;
}

std::vector<std::size_t> PageStarts(const std::vector<std::string>& lines, int lines_per_page) {
    const std::size_t capacity = lines_per_page > 0 ? static_cast<std::size_t>(lines_per_page) : 1;
    const std::vector<LineBlock> blocks = ReportBlocks(lines);
    std::vector<std::size_t> starts;
    std::size_t next_block = 0;
    std::size_t used = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool new_page = used == capacity;
        if (next_block < blocks.size() && blocks[next_block].first == i) {
            const std::size_t size = blocks[next_block].last - i + 1;
            // With 60 lines a page and 50 used, a block of 20 moves to the next page, while one of
            // 70 starts here and breaks when the page fills.
            new_page = new_page || (size <= capacity && used + size > capacity);
            ++next_block;
        }
        if (new_page && used > 0) {
            starts.push_back(i);
            used = 0;
        }
        ++used;
    }
    return starts;
}

}  // namespace uncertainty

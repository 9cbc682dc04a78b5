#pragma once
// Where the printed report turns to a new page: a sixtieth of the page per line, and each of the
// report's blocks kept on one page wherever it fits on one.

#include <cstddef>
#include <string>
#include <vector>

namespace uncertainty {

// The lines one page holds at the line step of a sixtieth of `page_height`; one line a page when
// the page is too low for a step of one device pixel, so no line is drawn over another.
int PrintLinesPerPage(int page_height);

// The numbers of the lines that start a new page after the first, in order. A page is full after
// `lines_per_page` lines. The report's blocks are the parts set apart by underscore lines and the
// boxed conclusion with its hyphen rules, each from its first to its last non-empty line; a block
// that would run past the end of a page but fits on one page starts the next page instead; a
// longer block runs on from where it begins.
std::vector<std::size_t> PageStarts(const std::vector<std::string>& lines, int lines_per_page);

}  // namespace uncertainty

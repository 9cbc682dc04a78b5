/*
 * Checks a window configuration field by field, clamping in place what is out of range and
 * reporting whether all of it stood. The pixel size is settled first because the limits of the
 * text grid are computed from it.
 */
#include "platform/frame/window_config.h"

#include <algorithm>

namespace platform {

namespace {

// A value of -1 passes untouched; with a low bound of 1, a 0 becomes 1 and the result is false.
bool settle_range(int& value, int low, int high) {
    if (value == -1 || (value >= low && value <= high)) {
        return true;
    }
    value = std::clamp(value, low, high);
    return false;
}

// Characters of a UTF-8 text: bytes that do not continue a sequence.
std::size_t utf8_length(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Cuts where the first surplus character starts, so no sequence is split: four two-byte letters
// cut to two leave 4 bytes.
void cut_utf8(std::string& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (seen == characters) {
                text.resize(i);
                return;
            }
            ++seen;
        }
    }
}

}  // namespace

bool settle_window_config(WindowConfig& config, int cell_width, int cell_height) {
    bool honoured = settle_range(config.width, 1, kMaxWindowPixels);
    // The call stands left of && so that it still runs after an earlier field failed.
    honoured = settle_range(config.height, 1, kMaxWindowPixels) && honoured;
    const int width = config.width == -1 ? kMaxWindowPixels : config.width;
    const int height = config.height == -1 ? kMaxWindowPixels : config.height;
    // The text grid has to fit the pixels.
    honoured = settle_range(config.text_columns, 1, std::max(1, width / cell_width)) && honoured;
    // A height of 100 with cells of 16 allows 6 rows. The max keeps the upper bound at 1 when a
    // cell is taller than the window, as std::clamp needs low <= high. The cell sizes must not be
    // zero.
    honoured = settle_range(config.text_rows, 1, std::max(1, height / cell_height)) && honoured;
    honoured = settle_range(config.colours, 2, 1 << 24) && honoured;
    honoured = settle_range(config.font_size, 1, 1 << 16) && honoured;
    if (utf8_length(config.title) > static_cast<std::size_t>(kMaxTitleLength)) {
        cut_utf8(config.title, kMaxTitleLength);
        honoured = false;
    }
    return honoured;
}

}  // namespace platform

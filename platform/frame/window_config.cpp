/*
 * Forces a requested window configuration into supported ranges in place, settling the pixel sizes
 * before the text grid, whose limits derive from them.
 */
#include "platform/frame/window_config.h"

#include <algorithm>

#include "common/utf8.h"

namespace platform {

namespace {

bool settle_range(int& value, int low, int high) {
    if (value == -1 || (value >= low && value <= high)) {
        return true;
    }
    value = std::clamp(value, low, high);
    return false;
}

}  // namespace

bool settle_window_config(WindowConfig& config, int cell_width, int cell_height) {
    bool honoured = settle_range(config.width, 1, kMaxWindowPixels);
    // The call stands left of && so that this field is still adjusted after an earlier one failed.
    honoured = settle_range(config.height, 1, kMaxWindowPixels) && honoured;
    const int width = config.width == -1 ? kMaxWindowPixels : config.width;
    const int height = config.height == -1 ? kMaxWindowPixels : config.height;
    // The text grid has to fit the pixels.
    honoured = settle_range(config.text_columns, 1, std::max(1, width / cell_width)) && honoured;
    // A 10-pixel height with 16-pixel cells divides to 0; the floor of 1 keeps clamp's bounds in
    // order. Cell sizes must be nonzero.
    honoured = settle_range(config.text_rows, 1, std::max(1, height / cell_height)) && honoured;
    honoured = settle_range(config.colours, 2, 1 << 24) && honoured;
    honoured = settle_range(config.font_size, 1, 1 << 16) && honoured;
    if (common::utf8_length(config.title) > static_cast<std::size_t>(kMaxTitleLength)) {
        // The limit counts characters, but resize takes bytes.
        config.title.resize(common::utf8_first(config.title, kMaxTitleLength).size());
        honoured = false;
    }
    return honoured;
}

}  // namespace platform

#pragma once
// The configuration of a graphics window: its size in pixels, its text grid and its title.

#include <string>

namespace platform {

// Every numeric field may be -1: the window layer then chooses. A refused configuration is adjusted
// in place to one the layer can honour, so asking again with the same record succeeds.
struct WindowConfig {
    int width = -1;         // pixels
    int height = -1;        // pixels
    int text_columns = -1;  // of the text font
    int text_rows = -1;
    int colours = -1;
    int font_size = -1;
    std::string title;  // at most kMaxTitleLength characters; empty keeps the title
};

inline constexpr int kMaxWindowPixels = 4096;
inline constexpr int kMaxTitleLength = 80;

// Checks `config` and adjusts every field the layer cannot honour; false when anything was
// adjusted. `cell_width` and `cell_height` are those of the text font.
bool settle_window_config(WindowConfig& config, int cell_width, int cell_height);

}  // namespace platform

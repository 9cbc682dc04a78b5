#include "platform/frame/palette.h"

#include <array>

namespace platform {

namespace {

struct Rgb {
    int red, green, blue;
};

// The classic sixteen text-mode colours in their usual index order.
constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},        // 0 black
    {0, 0, 128},      // 1 blue
    {0, 128, 0},      // 2 green
    {0, 128, 128},    // 3 cyan
    {128, 0, 0},      // 4 red
    {128, 0, 128},    // 5 magenta
    {128, 128, 0},    // 6 brown
    {192, 192, 192},  // 7 light grey
    {128, 128, 128},  // 8 grey
    {0, 0, 255},      // 9 light blue
    {0, 255, 0},      // 10 light green
    {0, 255, 255},    // 11 light cyan
    {255, 0, 0},      // 12 light red
    {255, 0, 255},    // 13 light magenta
    {255, 255, 0},    // 14 yellow
    {255, 255, 255},  // 15 white
}};

}  // namespace

QColor palette_colour(int index) {
    if (index < 0 || index >= kPaletteSize) {
        return {};
    }
    const Rgb& c = kPalette[static_cast<std::size_t>(index)];
    return QColor(c.red, c.green, c.blue);
}

}  // namespace platform

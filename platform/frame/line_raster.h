#pragma once
// Lines on a pixel grid: clipped to a rectangle first, so a far-away end point costs nothing, and
// drawn pixel by pixel through a 16-bit line-style mask.

#include <cstdint>
#include <functional>

namespace platform {

// A rectangle of pixels, both edges included.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Calls `plot` for every pixel of the line from (x0, y0) to (x1, y1), both ends included, that lies
// in `clip` and whose bit of `mask` is set. Bit 15 belongs to the line's first pixel, the pattern
// repeats every 16 pixels from there, also where the clip cuts the start away. A line with an end
// that is not finite draws nothing.
void raster_line(double x0, double y0, double x1, double y1, PixelRect clip, std::uint16_t mask,
                 const std::function<void(int, int)>& plot);

}  // namespace platform

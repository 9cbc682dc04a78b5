/*
 * Clips a line to a rectangle in floating point, then walks what is left with an integer Bresenham
 * loop and passes the pixels whose mask bit is set to a callback. Clipping first bounds the walk
 * by the rectangle's size, not by the line's length.
 */
#include "platform/frame/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Liang-Barsky: narrows [t0, t1] to the part of the segment inside the rectangle.
bool clip_segment(double x0, double y0, double dx, double dy, double left, double top, double right,
                  double bottom, double& t0, double& t1) {
    // A negative p means the line enters across that edge and raises t0, a positive one means it
    // leaves and lowers t1, and zero means it runs parallel. With x0 = -10, dx = 40 and left =
    // -0.5, r is -9.5 / -40 = 0.2375.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

}  // namespace

void raster_line(double x0, double y0, double x1, double y1, PixelRect clip, std::uint16_t mask,
                 const std::function<void(int, int)>& plot) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return;
    }
    if (clip.right < clip.left || clip.bottom < clip.top) {
        return;
    }
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    // Half a pixel of margin: a pixel belongs to the rectangle when its centre does.
    if (!clip_segment(x0, y0, dx, dy, clip.left - 0.5, clip.top - 0.5, clip.right + 0.5,
                      clip.bottom + 0.5, t0, t1)) {
        return;
    }
    const int sx = static_cast<int>(std::lround(x0 + t0 * dx));
    const int sy = static_cast<int>(std::lround(y0 + t0 * dy));
    const int ex = static_cast<int>(std::lround(x0 + t1 * dx));
    const int ey = static_cast<int>(std::lround(y0 + t1 * dy));
    // Pixels the clip cut away from the start, so the dash pattern keeps its phase.
    const double skipped = t0 * std::max(std::fabs(dx), std::fabs(dy));
    // A skip of 20 pixels gives phase 4, so bit 11 is tested first. fmod comes before the cast to
    // keep a huge skip within int.
    int phase = static_cast<int>(std::fmod(std::round(skipped), 16.0));

    const int adx = std::abs(ex - sx);
    const int ady = std::abs(ey - sy);
    const int stepx = sx < ex ? 1 : -1;
    const int stepy = sy < ey ? 1 : -1;
    int err = adx - ady;
    int x = sx;
    int y = sy;
    for (;;) {
        // An end clipped at clip.right + 0.5 can round to clip.right + 1, so pixels are still
        // tested against the clip.
        if (((mask >> (15 - phase)) & 1U) != 0U && clip.contains(x, y)) {
            plot(x, y);
        }
        phase = (phase + 1) % 16;
        // Testing after the plot lets a line of one point draw its pixel.
        if (x == ex && y == ey) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 > -ady) {
            err -= ady;
            x += stepx;
        }
        if (e2 < adx) {
            err += adx;
            y += stepy;
        }
    }
}

}  // namespace platform

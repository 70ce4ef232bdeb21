#pragma once
// A sprite of an atlas sheet drawn to its final pixels, for renderers that copy pixels themselves:
// scaled upright, or turned and mirrored along two edge vectors, tinted, in premultiplied ARGB.
// Each target pixel averages a grid of bilinear samples over its footprint on the sheet, in
// premultiplied alpha, so downscaled edges stay smooth and no dark fringe appears; samples are
// clamped to the sprite's rectangle so neighbours on the sheet never bleed in.
#include <cstdint>
#include <vector>

#include "engine/media/Image.h"

namespace media {

// A rectangle of the sheet in pixels, top row first.
struct SheetRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Raster {
    // Premultiplied ARGB words, top row first.
    std::vector<uint32_t> data;
    int width = 0;
    int height = 0;
    // Every row is the first, which alone is kept: a stretched plain colour, such as a popup's
    // dimming over the whole screen, takes one row instead of megabytes.
    bool oneRow = false;
};

// The rectangle drawn upright at drawWidth x drawHeight (both above 0); `tint` is 0xRRGGBBAA and
// multiplies every channel.
Raster RasterScaled(const Image& sheet, SheetRect rect, int drawWidth, int drawHeight, uint32_t tint);
// The rectangle drawn along the edge vectors e1 (its bottom edge, left to right) and e2 (its left
// edge, bottom to top), given in quarter pixels, centred in a box two pixels wider and taller than
// the turned quad. Empty when the vectors span no area.
Raster RasterTurned(const Image& sheet, SheetRect rect, int e1x, int e1y, int e2x, int e2y, uint32_t tint);

}  // namespace media

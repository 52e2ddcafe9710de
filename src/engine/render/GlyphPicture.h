#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/PlacedGlyph.h"

namespace Engine {

// The picture of one glyph as the font library draws it: the coverage of each pixel of its ink, cut to
// the ink, and where that lies around the glyph's pen position on the baseline, in pixels with y
// downwards. An outline is the glyph widened by the outline's width: the library's stroke around the
// glyph's edges with the glyph's own fill under it, so that a shadow cast from it is solid.
struct GlyphPicture {
    int left = 0;  // the picture's left edge, right of the pen
    int top = 0;   // its top edge, below the baseline (above it when negative)
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // rows from the top, 0 (none) to 255 (all)

    bool IsEmpty() const { return width == 0 || height == 0; }
    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y * width + x)]; }

    // Empty for a glyph without ink (a space), or when its face cannot be opened.
    static GlyphPicture Draw(const PlacedGlyph& glyph, int outlineWidth);
};

}  // namespace Engine

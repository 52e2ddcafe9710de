#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Color.h"
#include "engine/text/SizedFont.h"

namespace Engine {

class Font;

// What a glyph atlas keys a glyph's picture by: one glyph of one face of a font, at one pixel size and
// style, drawn plain or as an outline of the given width.
struct GlyphKey {
    const Font* font = nullptr;
    int faceIndex = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    int outlineWidth = 0;
    uint32_t glyphIndex = 0;

    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        std::size_t h = std::hash<const Font*>()(key.font);
        for (uint64_t part :
             {static_cast<uint64_t>(key.faceIndex), static_cast<uint64_t>(key.pixelSize),
              static_cast<uint64_t>(key.bold) | (static_cast<uint64_t>(key.italic) << 1),
              static_cast<uint64_t>(key.outlineWidth), static_cast<uint64_t>(key.glyphIndex)}) {
            h = (h ^ std::hash<uint64_t>()(part)) * 0x100000001B3ull;
        }
        return h;
    }
};

// One glyph as laid out, in the layout's coordinates: pixels from the box's upper left corner, x to the
// right and y downwards. The pen stands at (x, baseline); the glyph's ink covers `bounds` around it
// (y upwards from the baseline, as fonts measure), so its quad spans x + minX to x + maxX across and
// baseline - maxY to baseline - minY down. `font` draws it: font->At(pixelSize, bold, italic) is the face
// the layout measured, which may be a fallback of the style's font. The font stays alive as long as the
// layout that placed the glyph.
struct PlacedGlyph {
    char32_t codePoint = 0;
    uint32_t glyphIndex = 0;
    Font* font = nullptr;
    int faceIndex = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    float x = 0.0f;
    float baseline = 0.0f;
    float advance = 0.0f;
    GlyphBounds bounds;
    Color color;

    GlyphKey Key(int outlineWidth) const {
        return GlyphKey{font, faceIndex, pixelSize, bold, italic, outlineWidth, glyphIndex};
    }
};

}  // namespace Engine

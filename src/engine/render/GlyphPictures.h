#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// What one picture of a glyph is drawn as: its shadow, its outline or its face, stacked in that order.
enum class GlyphPass : std::uint8_t { Shadow, Outline, Face };

// Calls `each(picture, pass, colour, pen)` for every picture a layout's glyphs draw from the atlas, a
// glyph's passes in their stacking order: the shadow (the outlined picture, or the face without an
// outline) at the style's offset, the outline, the face. Outline and shadow take the style's colours,
// faded as the glyph is. The pen stands on whole pixels of the layout (y down from the box's top), as
// the font library places glyphs in a line. Glyphs with nothing to draw, as a space, are skipped.
template <class Each>
void ForEachGlyphPicture(GlyphAtlas& atlas, const TextLayout& layout, Each&& each) {
    const TextStyle& style = layout.Style();
    const auto faded = [](Color color, const Color& glyph) {
        color.a *= glyph.a;
        return color;
    };
    const auto draw = [&](const AtlasGlyph& picture, GlyphPass pass, Color color, Vec2 pen) {
        if (picture.page) {
            each(picture, pass, color, pen);
        }
    };
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const Vec2 pen{std::round(glyph.x), std::round(glyph.baseline)};
        const AtlasGlyph face = atlas.Find(glyph, 0);
        const AtlasGlyph outline = style.outlineWidth > 0 ? atlas.Find(glyph, style.outlineWidth) : face;
        if (style.shadow) {
            draw(outline, GlyphPass::Shadow, faded(style.shadowColor, glyph.color),
                 pen + Vec2{style.shadowOffset.x, style.shadowOffset.y});
        }
        if (style.outlineWidth > 0) {
            draw(outline, GlyphPass::Outline, faded(style.outlineColor, glyph.color), pen);
        }
        draw(face, GlyphPass::Face, glyph.color, pen);
    }
}

}  // namespace Engine

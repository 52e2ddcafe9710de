#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/PlacedGlyph.h"

namespace Engine {

class Font;

// Where a glyph's picture lies on an atlas page, and where it goes around the glyph's pen position on the
// baseline, in pixels with y downwards.
struct AtlasGlyph {
    const Texture* page = nullptr;  // none for a glyph with nothing to draw, as a space
    int left = 0;                   // the picture's left edge, right of the pen
    int top = 0;                    // its top edge, below the baseline (above it when negative)
    int width = 0;
    int height = 0;
    Vec2 uvMin;  // the picture's upper left corner on the page
    Vec2 uvMax;  // and its lower right one
};

// Pictures of glyphs, drawn on first use: each glyph of a face at a size and style, plain or outlined
// (GlyphKey), is drawn once by the font library and packed in rows onto square pages; when a page is
// full a new one opens. Pages are textures, white with the glyphs' coverage as alpha, so that a quad's
// colour tints them; each glyph written in moves the page's revision on, so the device uploads it
// again. A glyph larger than a page gets a page of its own size. Entries stay where they are for the
// atlas's life. A font that ends takes its glyphs out, so that a new font made where it was never
// finds them.
//
// Only drawing makes one: the session's shared atlas is made by the first text drawn on a device, so a
// headless run, which draws nothing, makes none.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Transparent pixels around each picture, so that filtering never reaches into a neighbour.
    static constexpr int kPadding = 1;

    explicit GlyphAtlas(int pageSize = kPageSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The session's atlas, made on the first call.
    static GlyphAtlas& Shared();
    // None until something made the session's atlas.
    static GlyphAtlas* SharedIfMade();

    // The glyph's picture, drawn and packed first when it is new.
    const AtlasGlyph& Find(const PlacedGlyph& glyph, int outlineWidth);

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Place {
        Texture* page;
        int x;
        int y;
    };

    void forgetIfEnded(Font* font);
    AtlasGlyph add(const PlacedGlyph& glyph, int outlineWidth);
    Place reserve(int width, int height);
    Texture* openPage(int width, int height);

    int pageSize_;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
    // Each font the atlas holds glyphs of, to tell whether it is the font a key's address names.
    std::unordered_map<const Font*, std::weak_ptr<Font>> fonts_;
    std::vector<std::shared_ptr<Texture>> pages_;
    Texture* open_ = nullptr;  // the page being filled
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLabel.h"

namespace Engine {

class Texture;

// Draws a text at its object's place in the world: its label is set in a box of a size in world units,
// at a number of pixels per world unit (the style's sizes are pixels), with the pivot (a fraction of the
// box, (0, 0) its lower left corner) on the object's position. An infinite side of the box takes the
// text's own extent there, so a text without a box is as large as it is set and never wraps.
//
// Its glyphs come from the session's atlas as quads: every shadow first, then every outline, then the
// faces, each pass one item per atlas page. The face is tinted with the glyph's colour (the style's, or
// a rich text colour tag's); the outline and the shadow with the style's colours, their alpha times the
// glyph's, so that a text that fades takes its outline and shadow along. Bold and italic glyphs are drawn
// in the font's bold and italic style. The label is laid out in the late step, headless too, and its
// quads are made again only when its layout or its place in the box changed; a text that stays as it is
// costs its quads' corners once a frame and allocates nothing.
class WorldText : public Renderer {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;
    static constexpr float kNoBox = std::numeric_limits<float>::infinity();

    WorldText();

    const std::string& Text() const { return label_.Text(); }
    void SetText(std::string_view text) { label_.SetText(text); }
    const TextStyle& Style() const { return label_.Style(); }
    void SetStyle(const TextStyle& style) { label_.SetStyle(style); }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // Above zero.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float pixelsPerUnit);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // The layout the next drawing shows, in the label's pixels.
    const TextLayout& Layout() { return label_.Layout(); }
    const TextLabel& Label() const { return label_; }

    void Emit(DrawList& list, const DrawOrder& order) override;

protected:
    void OnLateUpdate() override;

private:
    // One glyph picture's quad in the object's own units, upright.
    struct GlyphQuad {
        const Texture* page;
        std::uint8_t pass;  // a GlyphPass: shadows, outlines and faces sort apart
        Color32 color;
        Vec2 topLeft;
        Vec2 bottomRight;
        Vec2 uvMin;
        Vec2 uvMax;
    };

    void placeBox();
    void buildQuads(const TextLayout& layout);

    TextLabel label_;
    Vec2 size_{kNoBox, kNoBox};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Vec2 pivot_{0.5f, 0.5f};
    std::vector<GlyphQuad> quads_;
    int quadsLayout_ = -1;  // the label's layout count the quads were made for
    bool placementChanged_ = true;
};

}  // namespace Engine

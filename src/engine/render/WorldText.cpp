/*
 * Turns a laid-out label into textured quads and draws them. Changes to the box or pivot only mark
 * the placement as changed; Emit then rebuilds the cached quads if that mark is set or the label's
 * layout count differs from the one they were built for. The cache is in the object's own units,
 * so moving the object needs just the world matrix applied to the corners.
 */
#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphPictures.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The extent an infinite side of the box takes.
float boxSide(float side, float textExtent) {
    return std::isinf(side) ? textExtent : side;
}

}  // namespace

WorldText::WorldText() {
    placeBox();
}

void WorldText::SetSize(Vec2 size) {
    size_ = size;
    placeBox();
}

void WorldText::SetPixelsPerUnit(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    placeBox();
}

void WorldText::SetPivot(Vec2 pivot) {
    if (!(pivot == pivot_)) {
        pivot_ = pivot;
        placementChanged_ = true;
    }
}

void WorldText::placeBox() {
    // An infinite side stays infinite in pixels; buildQuads swaps in the text's extent through
    // boxSide.
    label_.SetBox(size_.x * pixelsPerUnit_, size_.y * pixelsPerUnit_);
    placementChanged_ = true;
}

void WorldText::OnLateUpdate() {
    label_.Layout();
}

void WorldText::Emit(DrawList& list, const DrawOrder& order) {
    // Fetched before the counts are compared, so that the count read below belongs to this layout.
    const TextLayout& layout = label_.Layout();
    if (placementChanged_ || quadsLayout_ != label_.LayoutCount()) {
        buildQuads(layout);
    }
    const Affine2D world = WorldMatrix();
    const Material* material = DrawMaterial();
    const GlyphQuad* itemStart = nullptr;
    for (const GlyphQuad& quad : quads_) {
        // The quads are sorted by pass and page, so a new item starts only where one of them
        // changes.
        if (!itemStart || quad.page != itemStart->page || quad.pass != itemStart->pass) {
            DrawOrder passOrder = order;
            passOrder.pass = quad.pass;
            list.Begin(passOrder, quad.page, material);
            itemStart = &quad;
        }
        list.AddQuad(
            {world.Apply(quad.topLeft), quad.color, quad.uvMin},
            {world.Apply({quad.bottomRight.x, quad.topLeft.y}), quad.color, {quad.uvMax.x, quad.uvMin.y}},
            {world.Apply(quad.bottomRight), quad.color, quad.uvMax},
            {world.Apply({quad.topLeft.x, quad.bottomRight.y}), quad.color, {quad.uvMin.x, quad.uvMax.y}});
    }
}

// The layout's pixels run down from the box's upper left corner; the object's units run up from the
// pivot. Pens stand on whole pixels of the box, as the font library places glyphs in a line.
void WorldText::buildQuads(const TextLayout& layout) {
    quads_.clear();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The box's upper left corner measured from the pivot, y up: a 200 by 50 box with pivot (0.5,
    // 0.5) gives (-100, 25).
    const Vec2 corner{std::round(-pivot_.x * boxSide(label_.Width(), layout.Width())),
                      std::round((1.0f - pivot_.y) * boxSide(label_.Height(), layout.Height()))};
    const float unitsPerPixel = 1.0f / pixelsPerUnit_;
    ForEachGlyphPicture(atlas, layout, [&](const AtlasGlyph& picture, GlyphPass pass, Color color, Vec2 pen) {
        const Vec2 topLeft{corner.x + pen.x + static_cast<float>(picture.left),
                           corner.y - pen.y - static_cast<float>(picture.top)};
        const Vec2 bottomRight =
            topLeft + Vec2{static_cast<float>(picture.width), -static_cast<float>(picture.height)};
        quads_.push_back({picture.page, static_cast<std::uint8_t>(pass), Color32::From(color),
                          topLeft * unitsPerPixel, bottomRight * unitsPerPixel, picture.uvMin, picture.uvMax});
    });
    // Fewer items: each pass's quads of one page together.
    std::stable_sort(quads_.begin(), quads_.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
        // Comparing page ids rather than addresses keeps the draw order repeatable; the stable
        // sort leaves glyphs of one pass and page in the order they were visited.
        return a.pass != b.pass ? a.pass < b.pass : a.page->Id() < b.page->Id();
    });
    quadsLayout_ = label_.LayoutCount();
    placementChanged_ = false;
}

}  // namespace Engine

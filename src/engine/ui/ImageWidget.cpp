/*
 * Builds the mesh of a sprite image as one quad, nine slices, repeated tiles or a partial fill,
 * and answers hits by the sprite's alpha. The setters that affect the shape only mark the mesh
 * dirty, and BuildMesh later picks the builder from the type; a new sprite also asks for layout,
 * because the size the widget reports comes from it. Vertices are white, leaving the colour to the
 * multiplication in Graphic. Drawing and hit testing share drawnArea, so that a hit is looked up
 * where the picture was drawn.
 */
#include "engine/ui/ImageWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float kLayoutPixelsPerUnit = 100.0f;
constexpr int kMaxTiles = 4096;

struct SpriteUv {
    Vec2 min;  // at the sprite's lower left corner
    Vec2 max;  // at its upper right
};

SpriteUv uvOf(const Sprite& sprite) {
    const Rect& r = sprite.PixelRect();
    auto tw = static_cast<float>(sprite.GetTexture()->Width());
    auto th = static_cast<float>(sprite.GetTexture()->Height());
    // Texture rows count from the top while layout y grows upward, so the lower corner has the
    // larger v. A sprite 32 pixels high at the top of a 64 pixel texture runs from v 0.5 at its
    // bottom to 0 at its top.
    return {{r.x / tw, r.YMax() / th}, {r.XMax() / tw, r.y / th}};
}

// Layout units per sprite pixel.
float unitsPerPixel(const Sprite& sprite) {
    // A sprite of 50 pixels per unit gives 2 layout units per pixel, one of 100 gives 1.
    return kLayoutPixelsPerUnit / sprite.PixelsPerUnit();
}

// Has to hold before uvOf is called, which reads the texture and divides by its size.
bool drawable(const Sprite* sprite) {
    return sprite && sprite->GetTexture() && sprite->GetTexture()->Width() > 0 &&
           sprite->GetTexture()->Height() > 0;
}

Vec2 uvAt(const Rect& area, Vec2 p, Vec2 uvMin, Vec2 uvMax) {
    // An area without extent maps to the start of the range instead of dividing by zero.
    float fx = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
    float fy = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
    return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMin.y + (uvMax.y - uvMin.y) * fy};
}

// Where a ray from the middle at `angle` leaves the rectangle.
Vec2 edgePoint(const Rect& area, float angle) {
    Vec2 c = area.Center();
    float dx = std::cos(angle);
    float dy = std::sin(angle);
    // The nearer of the vertical and horizontal sides ends the ray. In a 100 by 50 area, angle 0
    // gives 50 and infinity, so it stops at the middle of the right side; at 45 degrees the top
    // comes first, 25 right and 25 up from the middle.
    float tx = std::abs(dx) > 1e-6f ? area.width * 0.5f / std::abs(dx) : INFINITY;
    float ty = std::abs(dy) > 1e-6f ? area.height * 0.5f / std::abs(dy) : INFINITY;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void ImageWidget::changed() {
    SetVerticesDirty();
    // The setters may run before there is a transform or rectangle, and an inactive image leaves
    // the layout alone.
    if (LayoutRect* rect = GetTransform() ? GetTransform()->GetLayoutRect() : nullptr;
        rect && IsActiveAndEnabled()) {
        rect->MarkForLayout();
    }
}

void ImageWidget::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        changed();
    }
}

void ImageWidget::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != override_) {
        override_ = std::move(sprite);
        changed();
    }
}

void ImageWidget::SetType(ImageType type) {
    type_ = type;
    SetVerticesDirty();
}

void ImageWidget::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}

void ImageWidget::SetFillAmount(float amount) {
    // Tested before the clamp, which would let a NaN through, as every comparison with it is
    // false.
    if (std::isnan(amount)) {
        Log::Error("An image refuses a fill amount that is not a number: " + Name());
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void ImageWidget::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void ImageWidget::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void ImageWidget::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void ImageWidget::SetAlphaHitThreshold(float threshold) {
    if (std::isnan(threshold)) {
        Log::Error("An image refuses an alpha threshold that is not a number: " + Name());
        return;
    }
    // Only HitsLocal reads the threshold, so the mesh stays as it is.
    alphaThreshold_ = std::clamp(threshold, 0.0f, 1.0f);
}

Vec2 ImageWidget::NativeSize() const {
    const Sprite* sprite = ShownSprite().get();
    if (!sprite) {
        return {};
    }
    // A 200 by 100 pixel sprite at 50 pixels per unit measures 400 by 200.
    float k = unitsPerPixel(*sprite);
    return {sprite->PixelRect().width * k, sprite->PixelRect().height * k};
}

void ImageWidget::SetNativeSize() {
    Vec2 size = NativeSize();
    // Without a sprite the native size is zero, and the rectangle keeps the size it has.
    if (LayoutRect* rect = GetTransform()->GetLayoutRect(); rect && ShownSprite()) {
        rect->SetSize(size.x, size.y);
    }
}

AxisSizes ImageWidget::LayoutSizesAlong(int axis) {
    Vec2 size = NativeSize();
    return {0.0f, axis == 0 ? size.x : size.y, -1.0f};
}

void ImageWidget::OnRendererEnable() {
    Graphic::OnRendererEnable();
    GetTransform()->GetLayoutRect()->AddLayoutElement(this);
}

void ImageWidget::OnRendererDisable() {
    Graphic::OnRendererDisable();
    // Checked here because the rectangle may be gone by now; on enabling it is relied on, since
    // OnCreate ensures one.
    if (LayoutRect* rect = GetTransform()->GetLayoutRect()) {
        rect->RemoveLayoutElement(this);
    }
}

Rect ImageWidget::drawnArea(const Rect& area) const {
    const Sprite* sprite = ShownSprite().get();
    bool keepsShape = preserveAspect_ && (type_ == ImageType::Simple || type_ == ImageType::Filled);
    if (!keepsShape || !sprite || sprite->PixelRect().height <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    float spriteRatio = sprite->PixelRect().width / sprite->PixelRect().height;
    float areaRatio = area.width / area.height;
    Vec2 c = area.Center();
    // A 2:1 sprite in a 100 by 100 area is wider than the area, so it keeps the width and becomes
    // 50 high, centred with 25 free above and below. A 1:2 sprite keeps the height and becomes 50
    // wide.
    if (spriteRatio > areaRatio) {
        float h = area.width / spriteRatio;
        return {area.x, c.y - h * 0.5f, area.width, h};
    }
    float w = area.height * spriteRatio;
    return {c.x - w * 0.5f, area.y, w, area.height};
}

void ImageWidget::BuildMesh(UiMesh& mesh, const Rect& area) {
    const Sprite* sprite = ShownSprite().get();
    Color32 white{255, 255, 255, 255};
    // An image with nothing to show still draws, as a plain untextured quad over the whole area.
    if (!drawable(sprite)) {
        mesh.BeginPart(nullptr);
        mesh.AddQuad(area, {}, {}, white);
        return;
    }
    mesh.BeginPart(sprite->GetTexture().get());
    SpriteUv uv = uvOf(*sprite);
    switch (type_) {
        case ImageType::Simple:
            mesh.AddQuad(drawnArea(area), uv.min, uv.max, white);
            return;
        case ImageType::Sliced:
            buildSliced(mesh, area, *sprite);
            return;
        case ImageType::Tiled:
            buildTiled(mesh, area, *sprite);
            return;
        case ImageType::Filled:
            if (fillMethod_ == FillMethod::Radial360) {
                buildRadial(mesh, drawnArea(area), uv.min, uv.max);
            } else {
                buildFilled(mesh, drawnArea(area), uv.min, uv.max);
            }
            return;
    }
}

void ImageWidget::buildSliced(UiMesh& mesh, const Rect& area, const Sprite& sprite) const {
    SpriteUv uv = uvOf(sprite);
    const SpriteBorder& b = sprite.Border();
    float k = unitsPerPixel(sprite);
    auto tw = static_cast<float>(sprite.GetTexture()->Width());
    auto th = static_cast<float>(sprite.GetTexture()->Height());
    SliceEdges xs = SliceEdges::Along(area.x, area.width, b.left * k, b.right * k, uv.min.x, uv.max.x,
                                      b.left / tw, b.right / tw);
    // The vertical texture borders are negative because v falls going up: with the bottom edge at
    // v 0.5, an 8 pixel border in a 64 pixel texture ends at 0.375. Positions use the border in
    // layout units, texture edges use it as a fraction of the texture.
    SliceEdges ys = SliceEdges::Along(area.y, area.height, b.bottom * k, b.top * k, uv.min.y, uv.max.y,
                                      -b.bottom / th, -b.top / th);
    Color32 white{255, 255, 255, 255};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            Rect cell = Rect::MinMax({xs.position[col], ys.position[row]},
                                     {xs.position[col + 1], ys.position[row + 1]});
            // A border of zero leaves its row or column without size, and those cells are skipped.
            if (cell.width > 0.0f && cell.height > 0.0f) {
                mesh.AddQuad(cell, {xs.texture[col], ys.texture[row]},
                             {xs.texture[col + 1], ys.texture[row + 1]}, white);
            }
        }
    }
}

void ImageWidget::buildTiled(UiMesh& mesh, const Rect& area, const Sprite& sprite) const {
    SpriteUv uv = uvOf(sprite);
    Vec2 tile = NativeSize();
    // A step of zero or less would never carry the loops to the far edge.
    if (tile.x <= 0.0f || tile.y <= 0.0f) {
        return;
    }
    Color32 white{255, 255, 255, 255};
    int tiles = 0;
    // Tiling starts at the lower left, so the cut tiles lie along the top and right. Both loops
    // watch the tile count, which bounds the mesh for a tiny sprite in a large area.
    for (float y = area.y; y < area.YMax() && tiles < kMaxTiles; y += tile.y) {
        float h = std::min(tile.y, area.YMax() - y);
        for (float x = area.x; x < area.XMax() && tiles < kMaxTiles; x += tile.x, ++tiles) {
            float w = std::min(tile.x, area.XMax() - x);
            // A cut tile shows a cut piece of the sprite, not a squeezed one: 100 wide tiles
            // across 250 leave a last one 50 wide that takes half the u range.
            Vec2 uvMax{uv.min.x + (uv.max.x - uv.min.x) * (w / tile.x),
                       uv.min.y + (uv.max.y - uv.min.y) * (h / tile.y)};
            mesh.AddQuad({x, y, w, h}, uv.min, uvMax, white);
        }
    }
}

// Cuts the quad and its texture together: a 200 wide area filled to 0.25 from the end covers the
// last 50 units with the last quarter of u. Any method but Horizontal fills along the height, and
// any origin but 1 starts at the low edge.
void ImageWidget::buildFilled(UiMesh& mesh, const Rect& area, Vec2 uvMin, Vec2 uvMax) const {
    Rect shown = area;
    bool horizontal = fillMethod_ == FillMethod::Horizontal;
    float length = (horizontal ? area.width : area.height) * fillAmount_;
    bool fromEnd = fillOrigin_ == 1;
    if (horizontal) {
        shown.width = length;
        shown.x = fromEnd ? area.XMax() - length : area.x;
    } else {
        shown.height = length;
        shown.y = fromEnd ? area.YMax() - length : area.y;
    }
    if (length > 0.0f) {
        mesh.AddQuad(shown, uvAt(area, shown.Min(), uvMin, uvMax), uvAt(area, shown.Max(), uvMin, uvMax),
                     {255, 255, 255, 255});
    }
}

// A fan from the middle: the edge point where the fill starts, the corners it sweeps past, the edge point
// where it stops.
void ImageWidget::buildRadial(UiMesh& mesh, const Rect& area, Vec2 uvMin, Vec2 uvMax) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Origins 0 to 3 are the bottom, right, top and left middles; numbers outside that are clamped
    // to the nearest.
    const std::array<float, 4> starts{-kTurn / 4.0f, 0.0f, kTurn / 4.0f, kTurn / 2.0f};
    float start = starts[static_cast<size_t>(std::clamp(fillOrigin_, 0, 3))];
    float sweep = fillAmount_ * kTurn;
    float direction = fillClockwise_ ? -1.0f : 1.0f;
    // Room for the start, at most four corners and the stop.
    std::array<float, 6> offsets{};
    size_t count = 0;
    offsets[count++] = 0.0f;
    Vec2 c = area.Center();
    std::array<float, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        float cx = i == 0 || i == 3 ? area.x : area.XMax();
        float cy = i < 2 ? area.y : area.YMax();
        float angle = std::atan2(cy - c.y, cx - c.x);
        // The corner's distance from the start along the sweep, as an angle within one turn. The
        // difference can be as low as minus one turn, so two are added to keep fmod's input
        // positive. From the top clockwise, a square's upper right corner gives (45 - 90) * -1 =
        // 45 degrees.
        float offset = std::fmod((angle - start) * direction + 2.0f * kTurn, kTurn);
        corners[i] = offset;
    }
    // The rim has to be walked in sweep order, which depends on the origin and direction.
    std::sort(corners.begin(), corners.end());
    for (float offset : corners) {
        // A quarter fill from a side's middle of a square passes only the corner at 45 degrees,
        // giving offsets 0, 45 and 90 and so two triangles. Without the corner the fan would cut
        // straight across it.
        if (offset > 0.0f && offset < sweep) {
            offsets[count++] = offset;
        }
    }
    offsets[count++] = sweep;
    Color32 white{255, 255, 255, 255};
    int center = mesh.AddVertex({c, white, uvAt(area, c, uvMin, uvMax)});
    for (size_t i = 0; i < count; ++i) {
        Vec2 p = edgePoint(area, start + direction * offsets[i]);
        mesh.AddVertex({p, white, uvAt(area, p, uvMin, uvMax)});
    }
    for (size_t i = 1; i < count; ++i) {
        int a = center + static_cast<int>(i);
        // Rim points run the other way round in a clockwise fill, so two corners are swapped to
        // keep the same winding.
        if (fillClockwise_) {
            mesh.AddTriangle(center, a + 1, a);
        } else {
            mesh.AddTriangle(center, a, a + 1);
        }
    }
}

bool ImageWidget::HitsLocal(Vec2 local) {
    const Sprite* sprite = ShownSprite().get();
    if (alphaThreshold_ <= 0.0f || !drawable(sprite)) {
        return true;
    }
    Rect drawn = drawnArea(GetTransform()->GetLayoutRect()->LocalRect());
    // With the aspect kept, the strips beside the picture belong to the rectangle but take no
    // hits.
    if (!drawn.Contains(local) || drawn.width <= 0.0f || drawn.height <= 0.0f) {
        return false;
    }
    float fx = (local.x - drawn.x) / drawn.width;
    float fy = (local.y - drawn.y) / drawn.height;
    const Rect& r = sprite->PixelRect();
    int x = static_cast<int>(r.x + fx * r.width);
    int y = static_cast<int>(r.y + (1.0f - fy) * r.height);
    // On the lower edge fy is 0 and the row comes out at YMax, one past the sprite's last: rows 0
    // to 31 would give 32.
    y = std::min(y, static_cast<int>(r.YMax()) - 1);
    // Only the texture's alpha counts; the widget's colour and fades play no part.
    return static_cast<float>(sprite->GetTexture()->GetPixel(x, y).a) / 255.0f >= alphaThreshold_;
}

}  // namespace Engine

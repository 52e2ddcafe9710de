/*
 * Turns a sprite into a grid of vertices and triangles in the draw list. SliceEdges gives four
 * positions and four texture coordinates along each axis; a sliced sprite with a border uses all
 * of them for nine cells, any other only the outer ones for a single cell.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"

namespace Engine {

SliceEdges SliceEdges::Along(float start, float length, float borderLow, float borderHigh, float texStart,
                             float texEnd, float texBorderLow, float texBorderHigh) {
    float total = borderLow + borderHigh;
    // Borders too wide for the length shrink in proportion: two borders of 1 on a length of 1 are
    // halved and meet at 0.5. The texture coordinates are not shrunk, so the whole border picture
    // is squeezed in.
    float shrink = total > std::abs(length) && total > 0.0f ? std::abs(length) / total : 1.0f;
    float end = start + length;
    return {{start, start + borderLow * shrink, end - borderHigh * shrink, end},
            {texStart, texStart + texBorderLow, texEnd - texBorderHigh, texEnd}};
}

void SpriteGeometry::Emit(DrawList& list, const DrawOrder& order, const Material* material) const {
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    if (!texture || texture->Width() == 0 || texture->Height() == 0) {
        return;
    }
    const Rect& r = sprite->PixelRect();
    float tw = static_cast<float>(texture->Width());
    float th = static_cast<float>(texture->Height());
    // Texture v grows downward: the rectangle's top is its smaller v.
    float u0 = r.x / tw;
    float u1 = r.XMax() / tw;
    float vTop = r.y / th;
    float vBottom = r.YMax() / th;
    float ppu = sprite->PixelsPerUnit();
    bool sliced = mode == SpriteDrawMode::Sliced;
    Vec2 drawn = sliced ? size : Vec2{r.width / ppu, r.height / ppu};
    // Places the pivot at local (0, 0), the point the object's matrix moves into place.
    Vec2 origin{-sprite->Pivot().x * drawn.x, -sprite->Pivot().y * drawn.y};
    const SpriteBorder& b = sliced ? sprite->Border() : SpriteBorder{};
    SliceEdges xs =
        SliceEdges::Along(origin.x, drawn.x, b.left / ppu, b.right / ppu, u0, u1, b.left / tw, b.right / tw);
    // Positions run upward while v runs from the bottom's larger value to the top's smaller one,
    // so the borders are negated: a 10 pixel bottom border in a whole 100 pixel high texture puts
    // the second edge at v = 0.9.
    SliceEdges ys = SliceEdges::Along(origin.y, drawn.y, b.bottom / ppu, b.top / ppu, vBottom, vTop,
                                      -b.bottom / th, -b.top / th);
    // The flip applies before the world matrix, so the sprite mirrors about its pivot.
    Affine2D place = world * Affine2D::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    Color32 color = Color32::From(tint);

    list.Begin(order, texture, material);
    int cells = sliced && !sprite->Border().IsEmpty() ? 3 : 1;
    // The last row and column always take edge 3, so a single cell uses edges 0 and 3 and nine
    // cells use 0, 1, 2 and 3.
    std::array<int, 3> pick = cells == 3 ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{0, 3, 3};
    int first = -1;
    for (int row = 0; row <= cells; ++row) {
        int yi = row == cells ? 3 : pick[static_cast<size_t>(row)];
        for (int col = 0; col <= cells; ++col) {
            int xi = col == cells ? 3 : pick[static_cast<size_t>(col)];
            Vec2 local{xs.position[static_cast<size_t>(xi)], ys.position[static_cast<size_t>(yi)]};
            int index =
                list.AddVertex({place.Apply(local),
                                color,
                                {xs.texture[static_cast<size_t>(xi)], ys.texture[static_cast<size_t>(yi)]}});
            // Remembers where this sprite's vertices start; the indices below count on from there,
            // row by row from the bottom.
            first = first < 0 ? index : first;
        }
    }
    int stride = cells + 1;
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            // With nine cells a row holds four vertices, so the cell at row 1, column 2 starts at
            // first + 6. Its two triangles share the diagonal from lower left to upper right.
            int ll = first + row * stride + col;
            int lr = ll + 1;
            int ul = ll + stride;
            int ur = ul + 1;
            list.AddTriangle(ll, lr, ur);
            list.AddTriangle(ll, ur, ul);
        }
    }
}

}  // namespace Engine

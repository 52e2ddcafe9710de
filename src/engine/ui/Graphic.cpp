/*
 * Turns a graphic's cached mesh into placed, tinted and mask-cut triangles, and decides whether a
 * point hits it. Emit first brings the registry up to date, rebuilds the mesh if it is dirty or
 * its area changed, and then works on copies of the vertices, so moving or recolouring needs no
 * rebuild. The canvas, mask, group, filters and draw index are written by GraphicRegistry's walk;
 * the getters refresh it before reading them, while HitAt reads them as they stand.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/IGraphicModifier.h"
#include "engine/ui/IHitFilter.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PolygonClip.h"
#include "engine/ui/UiMask.h"

namespace Engine {
namespace {

uint8_t scaled(uint8_t channel, float factor) {
    // Adding a half rounds to the nearest step: 255 at factor 0.5 gives 128. The factor has to
    // stay within 0 to 1 for the result to fit the byte.
    return static_cast<uint8_t>(static_cast<float>(channel) * factor + 0.5f);
}

Color32 tinted(Color32 c, Color tint) {
    return {scaled(c.r, tint.r), scaled(c.g, tint.g), scaled(c.b, tint.b), scaled(c.a, tint.a)};
}

// Fans out from the first vertex, which covers the shape properly only if it is convex: four
// corners give the triangles 0-1-2 and 0-2-3. Fewer than three corners add nothing.
void addPolygon(DrawList& list, const ClipPolygon& polygon) {
    if (polygon.count < 3) {
        return;
    }
    int first = list.AddVertex(polygon.vertices[0]);
    for (size_t i = 1; i < polygon.count; ++i) {
        list.AddVertex(polygon.vertices[i]);
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.count); ++i) {
        list.AddTriangle(first, first + i, first + i + 1);
    }
}

// Cuts a polygon of world positions to what the mask and the masks above it keep. An unturned mask's
// regions are cut in world units, so that the corners kept are the very ones given and an upright
// rectangle stays exactly upright; a turned one's in its own units.
void addMasked(DrawList& list, const ClipPolygon& polygon, UiMask* mask, uint64_t epoch) {
    if (!mask) {
        addPolygon(list, polygon);
        return;
    }
    const Affine2D& place = mask->Placement(epoch);
    bool upright = place.b == 0.0f && place.c == 0.0f;
    ClipPolygon local = upright ? polygon : polygon.Mapped(mask->InversePlacement(epoch));
    for (const Rect& region : mask->KeptRegions()) {
        Rect cut = region;
        if (upright) {
            // A negative scale swaps the corners, so they are put in order again: 0 to 10 scaled
            // by -1 becomes -10 to 0.
            Vec2 a = place.Apply(region.Min());
            Vec2 b = place.Apply(region.Max());
            cut = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                               {std::max(a.x, b.x), std::max(a.y, b.y)});
        }
        ClipPolygon kept = local.ClippedTo(cut);
        if (kept.count >= 3) {
            // Each level hands world positions to the next, so a piece cut in the mask's own units
            // is mapped back first. Regions are cut separately: a polygon reaching into two of
            // them comes out as two pieces, and a mask with no regions lets nothing through.
            addMasked(list, upright ? kept : kept.Mapped(place), mask->ParentMask(), epoch);
        }
    }
}

}  // namespace

void Graphic::SetHitTarget(bool target) {
    if (target != hitTarget_) {
        hitTarget_ = target;
        Canvas::StructureChanged();
    }
}

void Graphic::OnCreate() {
    LayoutRect::Ensure(GetSceneObject());
}

void Graphic::OnRendererEnable() {
    GraphicRegistry::Add(this);
    SetVerticesDirty();
}

void Graphic::OnRendererDisable() {
    GraphicRegistry::Remove(this);
}

Canvas* Graphic::GetCanvas() const {
    GraphicRegistry::Refresh();
    return canvas_;
}

uint32_t Graphic::DrawIndex() const {
    GraphicRegistry::Refresh();
    return drawIndex_;
}

float Graphic::GroupAlpha() const {
    GraphicRegistry::Refresh();
    return group_ ? group_->InheritedAlpha() : 1.0f;
}

bool Graphic::DrawsFor(const Camera* camera) const {
    const Canvas* root = GetCanvas();
    return root && root->DrawsFor(camera);
}

DrawOrder Graphic::CurrentDrawOrder() const {
    // GetCanvas is asked first because it refreshes the registry. A graphic taken off its canvas
    // has only canvas_ cleared, so sortingCanvas_ may be read only when the canvas is there.
    const Canvas* sorting = GetCanvas() ? sortingCanvas_ : nullptr;
    if (!sorting) {
        return Renderer::CurrentDrawOrder();
    }
    int rank = SortingLayers::Rank(sorting->SortingLayerName());
    // Draw indices start from 0 under each root canvas, so the instance ID is what tells apart
    // canvases of equal layer and order.
    return {rank, sorting->SortingOrder(),      static_cast<uint32_t>(sorting->GetInstanceID()),
            0,    static_cast<int>(drawIndex_), 0};
}

void Graphic::rebuild(const Rect& area) {
    mesh_.Clear();
    BuildMesh(mesh_, area);
    // Modifiers run in component order, each on the mesh as the one before left it.
    for (const auto& c : GetSceneObject()->Components()) {
        if (auto* modifier = dynamic_cast<IGraphicModifier*>(c.get()); modifier && c->Enabled()) {
            modifier->ModifyMesh(mesh_);
        }
    }
    builtFor_ = area;
    meshDirty_ = false;
}

void Graphic::Emit(DrawList& list, const DrawOrder& order) {
    if (!GetCanvas()) {
        return;
    }
    Rect area = GetTransform()->GetLayoutRect()->LocalRect();
    if (meshDirty_ || !(area == builtFor_)) {
        rebuild(area);
    }
    float alpha = GroupAlpha();
    // Tested after the rebuild, so a faded-out graphic still has a current mesh when it comes
    // back.
    if (alpha <= 0.0f) {
        return;
    }
    Color body = color_ * tint_;
    body.a *= alpha;
    Color effect{1.0f, 1.0f, 1.0f, body.a};
    uint64_t epoch = FramePlacement::Epoch();
    const Affine2D& place = placement_.World(GetTransform(), epoch);
    for (const UiMesh::Part& part : mesh_.parts) {
        list.Begin(order, part.texture, DrawMaterial());
        emitPart(list, part, place, body, effect, epoch);
    }
}

// Effect vertices come first in a part and take only the graphic's alpha.
void Graphic::emitPart(DrawList& list, const UiMesh::Part& part, const Affine2D& place, Color body,
                       Color effect, uint64_t epoch) {
    // Takes an index counted from the part's first vertex and returns a copy; the mesh itself
    // stays in local units for later frames.
    auto placed = [&](uint32_t i) {
        Vertex v = mesh_.vertices[part.firstVertex + i];
        v.position = place.Apply(v.position);
        v.color = tinted(v.color, i < part.effectVertices ? effect : body);
        return v;
    };
    if (!mask_) {
        for (uint32_t i = 0; i < part.vertexCount; ++i) {
            list.AddVertex(placed(i));
        }
        for (uint32_t k = 0; k + 2 < part.indexCount; k += 3) {
            const int* tri = &mesh_.indices[part.firstIndex + k];
            list.AddTriangle(tri[0], tri[1], tri[2]);
        }
        return;
    }
    // The two triangles of a quad are cut as one quad: an upright rectangle cut by an upright region stays
    // one, which a device can copy pixel for pixel.
    for (uint32_t k = 0; k + 2 < part.indexCount;) {
        const int* tri = &mesh_.indices[part.firstIndex + k];
        // Recognises index runs such as 0 1 2, 0 2 3, where the second triangle starts from the
        // first's corner and shares its diagonal; the outline is then 0, 1, 2, 3.
        bool quad = k + 5 < part.indexCount && tri[3] == tri[0] && tri[4] == tri[2];
        int corners[4] = {tri[0], tri[1], tri[2], quad ? tri[5] : -1};
        ClipPolygon polygon;
        polygon.count = quad ? 4 : 3;
        for (size_t corner = 0; corner < polygon.count; ++corner) {
            polygon.vertices[corner] = placed(static_cast<uint32_t>(corners[corner]));
        }
        addMasked(list, polygon, mask_, epoch);
        k += quad ? 6 : 3;
    }
}

// The epoch has to be the one whose placement the touch is tested against, and it serves the
// graphic and its masks alike. The rectangle is tested before HitsLocal, so an override sees only
// points inside it; a single refusing filter is enough to turn the hit away.
bool Graphic::HitAt(Vec2 world, Vec2 screenPoint, const Camera* camera, uint64_t epoch) {
    if (!hitTarget_) {
        return false;
    }
    const LayoutRect* rect = GetTransform()->GetLayoutRect();
    Vec2 local = placement_.Inverse(GetTransform(), epoch).Apply(world);
    if (!rect->LocalRect().Contains(local) || !HitsLocal(local)) {
        return false;
    }
    if ((mask_ && !mask_->KeepsWorldPoint(world, epoch)) || (group_ && !group_->InheritedBlocksHits())) {
        return false;
    }
    for (const IHitFilter* filter : filters_) {
        if (!filter->AcceptsHit(screenPoint, camera)) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine

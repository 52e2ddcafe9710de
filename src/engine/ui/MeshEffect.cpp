/*
 * Rebuilds a graphic's mesh with tinted, shifted copies of each part placed before the part's own
 * vertices. Derived effects supply the number of copies and a multiplier for each, which is scaled
 * by the shared distance. Every setter that takes effect marks the graphic's vertices dirty, so
 * the mesh is built again with the new values.
 */
#include "engine/ui/MeshEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace Engine {
namespace {

// Adding 0.5 rounds to nearest: 255 times 0.5 gives 128. The factor must lie in 0 to 1, or the
// result leaves the byte's range.
uint8_t times(uint8_t a, float b) {
    return static_cast<uint8_t>(static_cast<float>(a) * b + 0.5f);
}

}  // namespace

void MeshEffect::SetEffectColor(Color color) {
    color_ = color;
    graphicChanged();
}

void MeshEffect::SetDistance(Vec2 distance) {
    // The old distance stays on refusal. An infinite one would spoil even the original, whose zero
    // offset is multiplied by it too.
    if (!std::isfinite(distance.x) || !std::isfinite(distance.y)) {
        Log::Error("A graphic effect refuses a distance that is not a finite number: " + Name());
        return;
    }
    distance_ = distance;
    graphicChanged();
}

void MeshEffect::graphicChanged() {
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

// Each part's own vertices move behind its copies; the copies count as effect vertices.
void MeshEffect::ModifyMesh(UiMesh& mesh) {
    UiMesh result;
    for (const UiMesh::Part& part : mesh.parts) {
        result.BeginPart(part.texture);
        int copies = CopyCount();
        for (int copy = 0; copy <= copies; ++copy) {
            bool original = copy == copies;
            Vec2 offset = original ? Vec2{} : CopyOffset(copy);
            offset = {offset.x * distance_.x, offset.y * distance_.y};
            // Indices count from the part's first vertex, so each copy's triangles are shifted by
            // the vertices already in the new part.
            int base = static_cast<int>(result.parts.back().vertexCount);
            for (uint32_t i = 0; i < part.vertexCount; ++i) {
                Vertex v = mesh.vertices[part.firstVertex + i];
                v.position = v.position + offset;
                if (!original) {
                    Color32 c = Color32::From(color_);
                    v.color = {c.r, c.g, c.b, times(c.a, v.color.a / 255.0f)};
                }
                result.AddVertex(v);
            }
            for (uint32_t k = 0; k + 2 < part.indexCount; k += 3) {
                const int* tri = &mesh.indices[part.firstIndex + k];
                result.AddTriangle(base + tri[0], base + tri[1], base + tri[2]);
            }
        }
        // Effects can stack: 4 vertices under four copies give 16 effect vertices of 20, and one
        // more copy gives 16 + 20 = 36 of 40.
        result.parts.back().effectVertices =
            part.effectVertices + part.vertexCount * static_cast<uint32_t>(copies);
    }
    mesh = std::move(result);
}

}  // namespace Engine

/*
 * Records triangles as items over shared vertex, index and custom value arrays, sorts the items
 * and draws neighbours with the same texture and material as one batch. Begin opens an item and
 * the Add calls extend the last one, which keeps each item's data in one run; Submit does both at
 * once. Sort moves only the items, so after it a new Begin must come before any further Add call.
 * Draw leaves the recorded data in place until Clear empties it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "engine/render/DrawDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Fields are compared from left to right, so material and texture bring items together only where
// all the fields before them are equal. The arrival is the item's index at Begin, unique within
// the list, so the result is fixed even though std::sort is not stable.
auto drawRank(const DrawList::Item& item) {
    const DrawOrder& o = item.order;
    return std::tie(o.layerRank, o.order, o.group, o.groupLayerRank, o.groupOrder, o.pass, item.materialId,
                    item.textureId, o.sequence, item.arrival);
}

}  // namespace

// A null material becomes the default one, so drawing can rely on a material being there; a null
// texture ranks as 0. Only raw pointers are kept, so both objects must live until the list has
// been drawn. The runs start at the arrays' present ends.
void DrawList::Begin(const DrawOrder& order, const Texture* texture, const Material* material) {
    const Material* drawn = material ? material : Material::Default().get();
    items_.push_back(
        Item{order, drawn->Id(), texture ? texture->Id() : 0, static_cast<uint32_t>(items_.size()), texture,
             drawn, static_cast<uint32_t>(vertices_.size()), 0, static_cast<uint32_t>(indices_.size()), 0, kNoCustom});
}

int DrawList::AddVertex(const Vertex& vertex) {
    Item& item = items_.back();
    // Once an item carries custom values, a plain vertex adds a 0 to keep one value per vertex.
    if (item.firstCustom != kNoCustom) {
        custom_.push_back(0.0f);
    }
    vertices_.push_back(vertex);
    return static_cast<int>(item.vertexCount++);
}

int DrawList::AddVertex(const Vertex& vertex, float custom) {
    Item& item = items_.back();
    // The first custom value opens the item's run and fills in 0 for the vertices before it: two
    // plain vertices and then one with 0.5 give 0, 0, 0.5.
    if (item.firstCustom == kNoCustom) {
        item.firstCustom = static_cast<uint32_t>(custom_.size());
        custom_.resize(custom_.size() + item.vertexCount, 0.0f);
    }
    custom_.push_back(custom);
    vertices_.push_back(vertex);
    return static_cast<int>(item.vertexCount++);
}

// The indices count from the item's own first vertex, as AddVertex returns them. An item must have
// been begun.
void DrawList::AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
    items_.back().indexCount += 3;
}

void DrawList::AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3) {
    int first = AddVertex(v0);
    AddVertex(v1);
    AddVertex(v2);
    AddVertex(v3);
    addQuadTriangles(first);
}

void DrawList::AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3, float custom) {
    int first = AddVertex(v0, custom);
    AddVertex(v1, custom);
    AddVertex(v2, custom);
    AddVertex(v3, custom);
    addQuadTriangles(first);
}

void DrawList::addQuadTriangles(int first) {
    // Both triangles share the diagonal from the first corner to the third, so the corners must
    // come in order around the quad. A first of 4 gives 4, 5, 6 and 4, 6, 7.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

std::span<const float> DrawList::CustomValues(const Item& item) const {
    if (item.firstCustom == kNoCustom) {
        return {};
    }
    // The span looks into custom_, so adding custom values or clearing the list can invalidate it.
    return {custom_.data() + item.firstCustom, item.vertexCount};
}

void DrawList::Submit(const DrawOrder& order, const Texture* texture, const Material* material,
                      std::span<const Vertex> vertices, std::span<const int> indices) {
    // Begin must run before the arrays grow, as it takes the starts of the item's runs from their
    // sizes.
    Begin(order, texture, material);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.back().vertexCount = static_cast<uint32_t>(vertices.size());
    items_.back().indexCount = static_cast<uint32_t>(indices.size());
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    custom_.clear();
}

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return drawRank(a) < drawRank(b); });
}

bool DrawList::sameBatch(const Item& a, const Item& b) {
    return a.texture == b.texture && a.material == b.material;
}

void DrawList::CountBatches(std::vector<int>& itemsPerBatch) const {
    itemsPerBatch.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        // Items without triangles are counted here too, so there can be more entries than batches
        // Draw reports.
        if (i == 0 || !sameBatch(items_[i - 1], items_[i])) {
            itemsPerBatch.push_back(0);
        }
        ++itemsPerBatch.back();
    }
}

int DrawList::Draw(DrawDevice& device, const Affine2D& worldToDevice) {
    int batches = 0;
    size_t first = 0;
    // Runs one step past the last item to close the final batch: for textures A, A, B with one
    // material it draws items 0 to 1 at i = 2 and item 2 at i = 3.
    for (size_t i = 1; i <= items_.size(); ++i) {
        if (i == items_.size() || !sameBatch(items_[first], items_[i])) {
            batches += drawBatch(device, worldToDevice, first, i) ? 1 : 0;
            first = i;
        }
    }
    return batches;
}

// The batch's items are gathered into one vertex and index run, placed on the device, and handed to the
// material's shader before they are drawn.
bool DrawList::drawBatch(DrawDevice& device, const Affine2D& worldToDevice, size_t first, size_t end) {
    batchVertices_.clear();
    batchIndices_.clear();
    for (size_t i = first; i < end; ++i) {
        const Item& item = items_[i];
        int base = static_cast<int>(batchVertices_.size());
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            // A copy is placed, so the recorded vertices stay in their own space and can be drawn
            // again with another matrix.
            Vertex placed = vertices_[item.firstVertex + v];
            placed.position = worldToDevice.Apply(placed.position);
            batchVertices_.push_back(placed);
        }
        for (uint32_t k = 0; k < item.indexCount; ++k) {
            // Shifts the item's indices past the vertices gathered before it: after 4 vertices,
            // index 2 becomes 6.
            batchIndices_.push_back(base + indices_[item.firstIndex + k]);
        }
    }
    // A batch without triangles reaches neither the shader nor the device and is not counted.
    if (batchIndices_.empty()) {
        return false;
    }
    const Material& material = *items_[first].material;
    const Shader& shader = *material.GetShader();
    if (shader.ReadsCustom()) {
        gatherCustom(first, end);
        shader.Apply(material, batchVertices_, batchCustom_);
    } else {
        shader.Apply(material, batchVertices_);
    }
    device.DrawGeometry(items_[first].texture, shader.Blend(), batchVertices_, batchIndices_);
    return true;
}

// Leaves batchCustom_ empty when no item of the batch carries values. Otherwise it holds one value
// per vertex in the order of batchVertices_, with 0 for items that have none, so both can be read
// by the same index.
void DrawList::gatherCustom(size_t first, size_t end) {
    batchCustom_.clear();
    const auto carries = [](const Item& item) { return item.firstCustom != kNoCustom; };
    if (std::none_of(items_.begin() + static_cast<std::ptrdiff_t>(first),
                     items_.begin() + static_cast<std::ptrdiff_t>(end), carries)) {
        return;
    }
    for (size_t i = first; i < end; ++i) {
        const Item& item = items_[i];
        if (carries(item)) {
            std::span<const float> values = CustomValues(item);
            batchCustom_.insert(batchCustom_.end(), values.begin(), values.end());
        } else {
            batchCustom_.insert(batchCustom_.end(), item.vertexCount, 0.0f);
        }
    }
}

}  // namespace Engine

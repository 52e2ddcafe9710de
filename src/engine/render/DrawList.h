#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace Engine {

class DrawDevice;
class Material;
class Texture;

// Where an item is drawn among the others: by its sorting layer's rank (SortingLayers::Rank), then
// its order in the layer. An item of a sorting group sorts at the group's place as one unit with the
// group's other items, and by its own layer and order inside it. Items that tie are drawn by `pass`,
// then by material and texture, so that they batch, and then by `sequence` and the order they came in.
// A renderer whose parts must be drawn in turn whatever their textures (a text's shadow, outline and
// face, whose glyphs may lie on several atlas pages) gives each part a pass of its own.
struct DrawOrder {
    int layerRank = 0;
    int order = 0;
    uint32_t group = 0;  // 0 for none
    int groupLayerRank = 0;
    int groupOrder = 0;
    uint64_t sequence = 0;
    int pass = 0;

    static DrawOrder Plain(int layerRank, int order) { return {layerRank, order, 0, 0, 0, 0, 0}; }
};

// The triangles one camera draws in a frame, in world units. Each item is one texture (or none) and one
// material with its vertices and triangles; after sorting, neighbouring items that share texture and
// material are drawn in one batch. Texture and material must outlive the frame's drawing. Once the list
// has grown to a frame's size, building, sorting and drawing it allocate nothing.
//
// An item's vertices may also carry one custom value each (a particle's custom data, say), kept in a
// stream beside the vertices so that the vertices themselves still reach the device as they are. Only a
// shader that reads custom values sees them; a vertex of the item added without one carries 0.
class DrawList {
public:
    // Starts an item; the vertices and triangles added up to the next Begin belong to it.
    void Begin(const DrawOrder& order, const Texture* texture, const Material* material);
    // Returns the vertex's index within the current item.
    int AddVertex(const Vertex& vertex);
    // As AddVertex, with the vertex's custom value; the item's earlier vertices carry 0.
    int AddVertex(const Vertex& vertex, float custom);
    void AddTriangle(int a, int b, int c);
    // Two triangles over four corners in turn around the quad.
    void AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3);
    // As AddQuad, the four corners carrying one custom value.
    void AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3, float custom);
    // A whole item at once: `indices` count from the first of `vertices`, three to a triangle.
    void Submit(const DrawOrder& order, const Texture* texture, const Material* material,
                std::span<const Vertex> vertices, std::span<const int> indices);

    void Clear();
    void Sort();
    // Draws the sorted items, placing world positions with `worldToDevice`; returns the batches drawn
    // (items without triangles draw none).
    int Draw(DrawDevice& device, const Affine2D& worldToDevice);

    static constexpr uint32_t kNoCustom = UINT32_MAX;

    struct Item {
        DrawOrder order;
        uint64_t materialId;
        uint64_t textureId;
        uint32_t arrival;
        const Texture* texture;
        const Material* material;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
        uint32_t firstCustom;  // kNoCustom while its vertices carry no custom values
    };
    const std::vector<Item>& Items() const { return items_; }
    // The item's custom values, one per vertex; none when it carries none.
    std::span<const float> CustomValues(const Item& item) const;
    // The items that one batch draws for each batch, in drawing order (after Sort).
    void CountBatches(std::vector<int>& itemsPerBatch) const;

private:
    static bool sameBatch(const Item& a, const Item& b);
    void addQuadTriangles(int first);
    // The batch's custom values beside its gathered vertices; none when no item of it carries any.
    void gatherCustom(size_t first, size_t end);
    // False when the batch has no triangles, so nothing was drawn.
    bool drawBatch(DrawDevice& device, const Affine2D& worldToDevice, size_t first, size_t end);

    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<float> custom_;
    std::vector<float> batchCustom_;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace Engine {

class Texture;

// The triangles of one graphic in its rectangle's own units, kept until the graphic changes. A part
// draws from one texture (or none); its first `effectVertices` vertices are an effect's copies (an
// outline, a shadow), which take only the graphic's alpha, not its colour.
struct UiMesh {
    struct Part {
        const Texture* texture = nullptr;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t effectVertices = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;  // from each part's first vertex
    std::vector<Part> parts;

    void Clear();
    void BeginPart(const Texture* texture);
    // Returns the vertex's index within the current part.
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int a, int b, int c);
    // Lower left, upper left, upper right, lower right; uv from the lower left corner's to the upper right's.
    void AddQuad(const Rect& place, Vec2 uvLowerLeft, Vec2 uvUpperRight, Color32 color);
};

}  // namespace Engine

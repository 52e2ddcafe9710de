/*
 * Collects vertices and triangles into shared arrays, cut into parts by texture. BeginPart has to
 * come before the first vertex or triangle after construction or Clear, because both are counted
 * on the last part.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
}

void UiMesh::BeginPart(const Texture* texture) {
    // The part starts where the arrays end now; its counts grow as vertices and triangles are
    // added.
    parts.push_back(Part{texture, static_cast<uint32_t>(vertices.size()), 0,
                         static_cast<uint32_t>(indices.size()), 0, 0});
}

int UiMesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    // The count before the increment is the new vertex's index, so a part's first vertex is 0
    // wherever it lies in the array.
    return static_cast<int>(parts.back().vertexCount++);
}

void UiMesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
    parts.back().indexCount += 3;
}

void UiMesh::AddQuad(const Rect& place, Vec2 uvLowerLeft, Vec2 uvUpperRight, Color32 color) {
    int first = AddVertex({place.Min(), color, uvLowerLeft});
    AddVertex({{place.x, place.YMax()}, color, {uvLowerLeft.x, uvUpperRight.y}});
    AddVertex({place.Max(), color, uvUpperRight});
    AddVertex({{place.XMax(), place.y}, color, {uvUpperRight.x, uvLowerLeft.y}});
    // For a quad that follows four vertices in the same part, first is 4 and the triangles are 4,
    // 5, 6 and 4, 6, 7.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace Engine

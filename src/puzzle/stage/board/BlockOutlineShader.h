#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace Brevant::Scenes::Puzzle {

// The way a piece's outline is drawn. The outline picture is a strip of edge looks stacked in rows
// ("_EdgeRows" of them, 8 unless the material says otherwise), and the outline renderer's colour carries
// two values instead of a tint: red is the strip position of the row to draw (a row's middle, as the
// chain levels' edge values give it) and green the edge's size, which fades the edge from nothing (0) to
// full (1). The edge is drawn untinted, in the material's colour.
class BlockOutlineShader {
public:
    static constexpr const char* Name = "Puzzle/BlockOutline";
    static constexpr const char* RowsProperty = "_EdgeRows";
    static constexpr float DefaultRows = 8.0f;

    // Registers the shader once; a later call keeps the one registered.
    static void Register();
    static void Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices);
};

}  // namespace Brevant::Scenes::Puzzle

/*
 * Turns the two values carried in an outline's vertex colour into a texture row and an opacity.
 * Apply rewrites the vertices in place and overwrites the colour it reads, so it must run just
 * once on a given set of vertices.
 */
#include "puzzle/stage/board/BlockOutlineShader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Shader.h"

namespace Brevant::Scenes::Puzzle {

void BlockOutlineShader::Register() {
    if (Engine::Shader::Find(Name)) {
        return;
    }
    Engine::Shader::Register(std::make_shared<Engine::Shader>(
        Name, Engine::BlendMode::Alpha, &BlockOutlineShader::Apply, std::vector<std::string>{RowsProperty}));
}

void BlockOutlineShader::Apply(const Engine::Material& material, std::span<Engine::Vertex> vertices) {
    const float set = material.GetFloat(RowsProperty);
    // A material value below 1 falls back to the default, which also keeps the divisions below
    // away from zero.
    const float rows = set >= 1.0f ? set : DefaultRows;
    const Engine::Color tint = material.GetColor();
    for (Engine::Vertex& vertex : vertices) {
        const Engine::Color values = vertex.color.ToColor();
        // Half a row up from the middle is the row's top. With 8 rows, red 0.1875 gives 0.1875 -
        // 0.0625 = 0.125, so v from 0 to 1 lands on 0.125 to 0.25, the second row.
        const float rowTop = values.r - 0.5f / rows;
        vertex.uv.y = std::clamp(rowTop + vertex.uv.y / rows, 0.0f, 1.0f);
        vertex.color = Engine::Color32::From({tint.r, tint.g, tint.b, tint.a * values.g});
    }
}

}  // namespace Brevant::Scenes::Puzzle

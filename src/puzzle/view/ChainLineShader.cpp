/*
 * Builds the chain line's shader from the outline shader's apply function and rows property, alpha
 * blended, and skips the work when the name is already registered.
 */
#include "puzzle/view/ChainLineShader.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "puzzle/stage/board/BlockOutlineShader.h"

namespace Brevant::Scenes::Puzzle {

void ChainLineShader::Register() {
    if (Engine::Shader::Find(Name)) {
        return;
    }
    Engine::Shader::Register(std::make_shared<Engine::Shader>(
        Name, Engine::BlendMode::Alpha, &BlockOutlineShader::Apply,
        std::vector<std::string>{BlockOutlineShader::RowsProperty}));
}

}  // namespace Brevant::Scenes::Puzzle

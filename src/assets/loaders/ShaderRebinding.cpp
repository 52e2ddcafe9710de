#include "assets/loaders/ShaderRebinding.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Brevant::Core::Manager {

void ShaderRebinding::Rebind(const Engine::Template& objectTemplate) {
    for (const std::shared_ptr<Engine::Material>& material : objectTemplate.SharedMaterials()) {
        if (!material || !material->GetShader()) {
            continue;
        }
        if (std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(material->GetShader()->Name())) {
            material->SetShader(std::move(shader));
        }
    }
}

}  // namespace Brevant::Core::Manager

#include "assets/loaders/LoadTextureBase.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {
namespace {

Engine::Material* materialNamed(Engine::Renderer& renderer, const std::string& materialName) {
    const std::vector<std::shared_ptr<Engine::Material>>& materials = renderer.GetMaterials();
    if (materialName.empty()) {
        return materials.empty() ? nullptr : materials.front().get();
    }
    auto found = std::find_if(materials.begin(), materials.end(), [&](const auto& material) {
        return material && material->Name() == materialName;
    });
    return found == materials.end() ? nullptr : found->get();
}

}  // namespace

void LoadTextureBase::LoadAsset(int objectId, OnLoad onLoad) {
    const std::string name = Solvane::CompositeFormat::Format(fileNameFormat(), objectId);
    LoadAsset(getEncryptedPath(name), name, std::move(onLoad));
}

void LoadTextureBase::replaceOnRenderer(int objectId, Engine::Ref<Engine::Renderer> renderer,
                                        std::string materialName, std::function<void()> onEnd) {
    LoadAsset(objectId, [renderer, materialName = std::move(materialName),
                         onEnd = std::move(onEnd)](const std::shared_ptr<Engine::Texture>& texture) {
        if (Engine::Renderer* target = renderer.Get()) {
            if (Engine::Material* material = materialNamed(*target, materialName)) {
                material->SetMainTexture(texture);
            }
        }
        Extensions::ActionExtension::SafeCall(onEnd);
    });
}

}  // namespace Brevant::Core::Manager

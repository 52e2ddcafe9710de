#pragma once

#include <functional>
#include <string>
#include <utility>

#include "assets/loaders/LoadTextureBase.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Brevant::Core::Manager {

// The draws' display textures, by draw id.
class GachaDisplayTexture : public LoadTextureBase {
public:
    // Puts the draw's display texture on the renderer's material of that name (the first when the name
    // is empty), then onEnd.
    void ReplaceGachaDisplay(int drawId, Engine::Ref<Engine::Renderer> renderer, std::string materialName,
                             std::function<void()> onEnd) {
        replaceOnRenderer(drawId, std::move(renderer), std::move(materialName), std::move(onEnd));
    }

protected:
    std::string directoryName() const override { return "gachadisplay"; }
};

}  // namespace Brevant::Core::Manager

#pragma once

#include <functional>
#include <string>

#include "assets/loaders/ResourceLoadBase.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Brevant::Core::Manager {

// The base of the two loaders of plain textures, named by an id, which they can also put on a
// material of a renderer.
class LoadTextureBase : public ResourceLoadBase<Engine::Texture> {
public:
    using ResourceLoadBase::LoadAsset;

    // The texture of the id through the name format, or nothing.
    void LoadAsset(int objectId, OnLoad onLoad);

protected:
    virtual std::string fileNameFormat() const { return directoryName() + "{0:00000000}"; }
    // Loads the id's texture and makes it the main texture of the renderer's material of that name (the
    // first material when the name is empty), then onEnd. No matching material, or a renderer gone
    // meanwhile, sets nothing; no texture sets an empty one.
    void replaceOnRenderer(int objectId, Engine::Ref<Engine::Renderer> renderer, std::string materialName,
                           std::function<void()> onEnd);
};

}  // namespace Brevant::Core::Manager

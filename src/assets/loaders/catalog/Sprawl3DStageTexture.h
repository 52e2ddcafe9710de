#pragma once

#include <functional>
#include <string>
#include <utility>

#include "assets/loaders/LoadTextureBase.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// The photo studio's stage textures, by costume id.
class Sprawl3DStageTexture : public LoadTextureBase {
public:
    using LoadTextureBase::LoadAsset;
    // Each costume has its own stage.
    void LoadAsset(const Data::TypeMap::MasterData::MemberMst& member, OnLoad onLoad) {
        LoadAsset(member.costumeMstId, std::move(onLoad));
    }
    // Puts the costume's stage texture on the renderer's material of that name (the first when the name
    // is empty), then onEnd.
    void ReplaceSprawlStage(int costumeId, Engine::Ref<Engine::Renderer> renderer, std::string materialName,
                            std::function<void()> onEnd) {
        replaceOnRenderer(costumeId, std::move(renderer), std::move(materialName), std::move(onEnd));
    }

protected:
    std::string directoryName() const override { return "sprawlstagetexture"; }
};

}  // namespace Brevant::Core::Manager

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaDirectionBase.h"
#include "scenes/draws/shared/direction/GachaPointHandle.h"

namespace Brevant::Scenes::Gacha {

// The point draw's machine: it idles in its plain or rare look until the player presses play, then
// plays the result of the draw's grade; the skip button, shown once it plays, ends it.
class PointGachaDirector : public GachaDirectionBase<GachaPointHandle> {
public:
    static constexpr const char* PlayParameter = "GachaPlay";
    static constexpr const char* MainTexture = "_MainTex";

    std::vector<Engine::Ref<Engine::SceneObject>> objParitcleNormal;
    std::vector<Engine::Ref<Engine::SceneObject>> objParitcleRare;
    std::shared_ptr<Engine::Texture> texNormal;
    std::shared_ptr<Engine::Texture> texRare;
    Engine::Ref<Engine::Renderer> render;
    Engine::Ref<Engine::SceneObject> objGachaPlay;
    Engine::Ref<Engine::SceneObject> objSkip;

    void OnClickGacha();

protected:
    void onInitialize() override;
    void onEndLoadAssetBundle() override;

private:
    void showPattern(bool rare);
};

}  // namespace Brevant::Scenes::Gacha

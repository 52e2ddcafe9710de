#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/teamedit/SceneTumbleonArgs.h"

namespace Brevant::Scenes::TeamEdit {

class UIUnitEditController;

// The character scene: the player's members in the member list beside the large member panel, with the
// tab that chooses the member lent to other players. Back leads to the screen that opened it; from the
// pre-game it stays.
class SceneTumbleonController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using Args = SceneTumbleonArgs;
    static constexpr const char* SceneName = "SceneTumbleon";

    static void Build();

    Engine::Ref<UIUnitEditController> unitController;
    const std::shared_ptr<Args>& Arguments() const { return arguments; }

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override { onQuit(); }

private:
    void onQuit();

    std::shared_ptr<Args> arguments;
};

}  // namespace Brevant::Scenes::TeamEdit

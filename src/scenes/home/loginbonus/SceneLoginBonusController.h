#pragma once

#include <memory>

#include "framework/scene/SceneBaseController.h"

namespace Brevant::Scenes::Home {

// A scene of the login bonus alone: its sheets of the day, then Home. No scene level names it; a
// developer's build registers it by name to see the sheets without Home's other popups.
class SceneLoginBonusController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneLoginBonus";

    static void Build();

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
};

}  // namespace Brevant::Scenes::Home

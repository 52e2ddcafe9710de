#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/teamedit/SceneTeamEditArgs.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"

namespace Brevant::Scenes::TeamEdit {

// The team edit scene: the team edit page on a screen of its own, opened from Home or the card shop.
// Leaving by Home's entry goes back to Home through the page's home control; leaving by the shop's
// entry goes back to the shop once nothing is left unsaved.
class SceneTeamEditController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using EPageTarget = SceneTeamEditArgs::EPageTarget;
    using Args = SceneTeamEditArgs;
    static constexpr const char* SceneName = "SceneTeamEdit";

    static void Build();

    // The page the scene holds in place, none when it opens one of its own.
    Engine::Ref<PageTeamEditController> teamEdit;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
};

}  // namespace Brevant::Scenes::TeamEdit

/*
 * Declares a scene controller that owns no studio logic itself: the static Build creates the
 * objects, and the overrides pass start and Back to the page controller.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::Studio {

class PageMainSceneCharaController;

// The photo studio Home opens, "SceneChara": its one page. It takes no arguments.
class SceneCharaController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneChara";
    static constexpr const char* PagePath = "Page_Chara";

    static void Build();

    // Set at the end of Build; while it is null, init and onBackKey leave the page alone.
    Engine::Ref<PageMainSceneCharaController> pageController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override;
};

}  // namespace Brevant::Scenes::Studio

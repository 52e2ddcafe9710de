#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::Studio {

class PageTitleCameraController;

// The studio the title opens before login, "SceneTitleCamera". While it lives the popups' buttons read
// the fixed texts, since the catalog may not be on the device.
class SceneTitleCameraController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneTitleCamera";
    static constexpr const char* PagePath = "Page_TitleCamera";

    static void Build();

    Engine::Ref<PageTitleCameraController> pageController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override;
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Studio

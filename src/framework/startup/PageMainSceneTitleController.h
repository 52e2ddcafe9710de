#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/startup/PageMainSceneTitleView.h"

namespace Brevant::Core::Scene {

class SceneTitleController;

// The title page's controller: its buttons, the shortcuts to scenes that need no login, and the support
// and sign-in buttons, which show only while the service runs. The page's end starts the login.
class PageMainSceneTitleController : public PageBaseController<PageBase, PageMainSceneTitleView> {
public:
    // The engine scenes the shortcuts load.
    static constexpr const char* CameraScene = "SceneTitleCamera";
    static constexpr const char* CollectionScene = "SceneCollectionBook";

    // Reads the stored service status and shows or hides the support and sign-in buttons of the live
    // title page by it; ends the game service's sign-in once the service has ended.
    static void SetSupportGPSButtonEnabled();
    // Whether the support and sign-in buttons show, as last set.
    static bool IsSupportGPSButtonEnabled();

    void InitPage() { Init(); }
    void PlayTopAnim();
    void SetActiveCollabo(bool isOrbetta, bool isSelvarra);

    void OnStartButton();
    void OnMenuButton();
    void OnCameraButton();
    void OnCollectionButton();
    void OnGPSButton();

    Engine::Ref<SceneTitleController> controller;

protected:
    void OnStart() override;
    void onBackKey() override;

private:
    bool loginRunning() const;
    // Expands the master tables the scene reads and loads it by name once the curtain has closed.
    void goOfflineScene(const std::string& sceneName);
    void onOfflineSceneClosed(const std::string& sceneName);

    bool isQuitting = false;
    bool isOfflineSceneButtonClick = false;
};

}  // namespace Brevant::Core::Scene

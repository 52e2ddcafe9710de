#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ApplicationManager.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/loading/LoadingProfileController.h"
#include "ui/widgets/LoadingTumbleonController.h"
#include "scenes/loading/SceneLoadingView.h"

namespace Brevant::Scenes::Loading {

// The screen between the login and Home: it brings the device's sound banks and assets up to date,
// registers the two main cue sheets, makes the player's model ready and routes into the tutorial's
// puzzle or to Home. On a device's first run the intro movie plays over it, and the routing waits for
// the movie's end.
class SceneLoadingController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using Action = std::function<void()>;
    using ApplicationManager = Core::Manager::ApplicationManager;

    static constexpr int FrameRate = 30;
    // The catalog text of a ready chain that could not end.
    static constexpr const char* ReadyErrorLabel = "Login_0006";
    // The ready chain failed on a player file that stays damaged: the cache clear is offered.
    static constexpr const char* DamagedDataLabel = "LocalDataException_000";

    // Registers the two main cue sheets a frame apart, on its own, then calls OnEndSet.
    void setLoadedSound(Action OnEndSet);

    Engine::Ref<SceneLoadingView> view;
    Engine::Ref<LoadingProfileController> profileController;
    Engine::Ref<LoadingTumbleonController> tumbleonController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) override;
    void OnDestroy() override;
    // The back key does nothing while loading.
    void onBackKey() override {}

private:
    void showCollaboration();
    void downloadResource();
    void requestDownload(Action onEnd);
    void downloadSound(Action onEnd);
    void downloadAssets(Action onEnd);
    void ready();
    void onReady(ApplicationManager::ReadyOkStatus status);
    void onNg(ApplicationManager::ReadyNGStatus status);
    void progress(float ratio);

    static Engine::Routine registerCueSheets(Action onEnd);
    static Engine::Routine onReadyOk(Engine::Ref<SceneLoadingController> self);
    static void incrementTutorialBegan(Action onEnd);
    static void route();
    static void downloadTutorialBanks();
    static void openHome();

    bool soundErrorHandled = false;
    // When an asset download error was last acted on; 0 while none was.
    double assetErrorTime = 0.0;
};

}  // namespace Brevant::Scenes::Loading

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/SoundDefine.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "scenes/loading/LoadingProfileLogic.h"

namespace Brevant::Core::Scene {

// The title scene's controller: the title art chosen on arrival and the login chain of the start tap
// (the title voice, the login with its terms, the initial data, the free-storage check of the download,
// and the switch to the loading screen), and the service-end notice.
class SceneTitleController : public SceneBaseController<SceneBase, SceneBaseView> {
public:
    // Free space kept beyond what a download needs.
    static constexpr std::uint64_t StoragePaddingMB = 50;
    static constexpr const char* NotEnoughStorageKey = "Title_0010";
    static constexpr const char* DownloadSizeKey = "Title_0020";

    // The live title controller; none outside the title scene.
    static Engine::Ref<SceneTitleController> Instance();

    // Whether the device keeps more than the download in whole megabytes plus the padding free; an
    // unknown free size is not enough.
    static bool isEnoughStorage(std::uint64_t requiredAssetSize);
    // The title voice of the member stored for the next loading screen, or the first character's while
    // that member's portrait is not on the device.
    static Define::SoundDefine::MainTop TitleCallCue(const Scenes::Loading::LoadingProfileLogic& profile);

    // Starts the login chain; nothing while one runs.
    void beginLogin();
    bool IsLogin() const { return isLogin; }
    // Asks about a download of assetBytes by the free storage: onEnough goes on when the player agrees,
    // and a refusal ends the login.
    void askForStorage(std::uint64_t assetBytes, std::function<void()> onEnough);
    // The service has ended: the notice for the player, and the title's login is over.
    void ShowRefundBalancePopup();

    Engine::Ref<PageMainSceneTitleController> controller;
    // The title art's folder below the local asset folder.
    std::string directory = "homebgimage";

protected:
    void init(int pageIndex, std::shared_ptr<SceneArgs> args) override;
    void onBackKey() override;

private:
    void showTitleArt();
    bool checkFile(std::string_view assetName) const;
    Engine::Routine PlayAnim();
    void playTitleCall();
    void onLoggedIn();
    void checkStorageState(std::function<void()> onEnough);
    void onStorageEnough(std::uint64_t totalAssetSize, std::function<void()> onSuccess);
    void onStorageIsNotEnough(std::function<void()> onContinue);
    void endLogin() { isLogin = false; }

    bool isLogin = false;
};

}  // namespace Brevant::Core::Scene

#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/GameDefine.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "network/wire/DorroResError.h"
#include "services/basic/BasicDataMessages.h"
#include "storage/master/BrevantConfigMst.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::App::ClientData {
class Music;
}

namespace Brevant {
class OpenNoticeValue;
}

namespace Brevant::Scenes::Home {

class PageMainSceneHomeController;

// The Home scene's controller, the hub every other screen returns to. Each visit asks the server for
// the day's data, has the page build itself from it, opens the curtain once the pictures it asked for
// have come, and runs the start-up popups one after another. It owns the back key, which asks whether
// to return to the title, and the hand-offs to the other screens.
class SceneHomeController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneHome";
    static constexpr const char* PlayLabel = "Home_Play";
    static constexpr const char* GachaLabel = "Home_Gacha";
    static constexpr const char* BackToTitleKey = "SceneHome_0014";

    using Mode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using Visit = Data::TypeMap::Basic::Everytime::GetBasicDataEverytime;

    int Page() const { return page; }
    const std::shared_ptr<Core::Scene::SceneArgs>& Args() const { return args; }

    // The stage whose pre-game the next Home opens by itself once its start-up popups are through; 0 for
    // none. Taken by the first Home only.
    static void SetStartStage(std::int32_t stageId);
    // The game mode whose pre-game the next Home opens by itself (a stage alone opens its missions);
    // None for none. Taken with the stage.
    static void SetStartMode(Mode mode);
    // The next Home opens team editing by itself, through the pre-game, once its start-up popups are
    // through, unless a stage or mode is to be opened. Taken with the stage.
    static void SetStartTeamEdit();
    // Runs the stage's prepare chain and opens the pre-game of its missions of the stage type, or of the
    // first stage with missions for 0. An unknown stage, or none at all, is logged and leaves Home as it
    // is, and so does a refused prepare.
    bool OpenPreGame(std::int32_t stageId = 0, StageType stageType = StageType::Normal);
    bool OpenPreGame(std::shared_ptr<App::ClientData::Music> music, StageType stageType);
    // The same for the modes whose stage the server names: score attack, the macaron and tower events.
    bool OpenModePreGame(Mode mode);
    // The running event's pre-game, by the event's kind; nothing when no event of a known kind runs, and
    // an event the player cannot play yet says so in its own dialog and opens nothing.
    bool OpenEventPage();
    // Team editing over the pre-game opened without a stage, whose end switches back to Home; nothing while
    // a switch is under way.
    bool OpenTeamEdit();

    // Hand-offs of the page's buttons.
    void OnGacha();
    void OnPreGamePageUnit();
    void OnTumbleon();
    void OnClickCardStrength();
    void OnClickCardEvo();
    void OnClickCardSell();
    void OnClickMenu();
    void OnFriend();
    void OnFriendRanking();
    void OnBrightwingShop();
    void OnGameResult();

    bool IsInitialized() const { return isInitialized; }
    bool IsEnableBackToTitle() const { return isEnableBackToTitle; }
    void SetIsEnableBackToTitle(bool enable) { isEnableBackToTitle = enable; }
    // Whether this visit's start-up popups have all been through.
    bool IsChainEnded() const { return isChainEnded; }

    void UpdateDisplayingUserData(const Visit& basicData);
    void UpdateFollowerBoost(std::int32_t totalBoost);

    Engine::Ref<UI::UIButton> playButton;
    // The member draw's button, the one the tutorial's guided draw points at.
    Engine::Ref<UI::UIButton> gachaButton;
    Engine::Ref<PageMainSceneHomeController> pageController;
    // The configuration rows the unlock announcements read, once the visit's data is there.
    Data::TypeMap::MasterData::BrevantConfigMstTable* configMst = nullptr;

    static void Build();

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override;

private:
    void onVisit(const Visit& visit);
    void onVisitRefused(const Solvane::Http::DorroResError& error);
    void startChain(std::shared_ptr<const Visit> visit);
    void onChainEnd();
    static Engine::Routine openCurtainWhenLoaded();
    Engine::Routine openStartPlace(Mode mode, std::int32_t stageId);

    int page = 0;
    std::shared_ptr<Core::Scene::SceneArgs> args;
    bool isInitialized = false;
    bool isEnableBackToTitle = false;
    bool isChainEnded = false;
    bool isGachaOpening = false;
    // The start place this Home took, opened once the chain is through.
    Mode startMode = Mode::None;
    std::int32_t startStage = 0;
    bool startTeamEdit = false;
};

}  // namespace Brevant::Scenes::Home

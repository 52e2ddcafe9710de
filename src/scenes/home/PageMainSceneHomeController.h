#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/defines/GameDefine.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "scenes/home/PageHomeMissionListPrefab.h"
#include "scenes/home/PageMainSceneHome3DCharaView.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::UI {
class UIHeaderController;
}

namespace Brevant::Scenes::Home {

class SceneHomeController;

// The home page: from the visit's data and the player's model it builds what the page shows (the
// badges, the team, the event panel, the mini events, the wheel's stages and the banners), turns the
// page's buttons into the scene's hand-offs or popups, and takes what those popups report back.
class PageMainSceneHomeController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView> {
public:
    using Visit = Data::TypeMap::Basic::Everytime::GetBasicDataEverytime;
    using StageType = Define::GameDefine::StageType;
    using MissionCell = PageHomeMissionListPrefab::ClassData;
    using BannerCell = PageHomeBannerListPrefab::ClassData;

    // Below this star count a player past the tutorial counts as a beginner.
    static constexpr std::int32_t BeginerRankLimit = 5;

    // Builds and shows everything; once a visit.
    void UpdateDisplayingUserData(const Visit& basicData);
    void UpdatePresentBoxCount(std::int32_t count);
    void AddPresentBoxCount(std::int32_t addCount);
    void UpdateBoostIcon(std::int32_t totalBoost);
    void SetActiveBeginnerArrowMission(bool isActive);
    void SetEnableBackToTitle(bool enable);
    bool IsInitialized() const;

    // The records, as the page builds them from the model.
    static PageMainSceneHomeView::ClassDataUI createClassDataUI(const Visit& basicData);
    static PageMainSceneHomeView::ClassDataChara createClassDataChara();
    static PageMainSceneHomeView::ClassDataStageMode createStageData();
    static std::optional<PageMainSceneHomeView::ClassDataMiniEvent> createMiniEventData();
    // The wheel's cells for the stage type; the stage ids go into dataStage. The tutorial's cell goes
    // into tutorialCell once the tutorial's stage has ended, else into the list's second place.
    static std::vector<MissionCell> createMissionData(PageMainSceneHomeView::ClassDataStageMode& dataStage,
                                                      StageType stageType, std::optional<MissionCell>& tutorialCell);
    static std::vector<BannerCell> createBanner(const std::vector<Data::TypeMap::Basic::Everytime::Banner>& homeBannerList);

    // Buttons.
    void OnClickgacha();
    void OnPreGamePageUnit();
    void OnTumbleon();
    void OnClickCardStrength();
    void OnClickCardEvo();
    void OnClickCardSell();
    void OnClickMenu();
    void OnClickFreePlay();
    void OnClickEvent();
    void OnClickCamera();
    void OnClickNews();
    void OnClickRanking();
    void OnClickPresentBox();
    void OnClickDailyMissino();
    void OnClickSchedule(std::function<void()> onFinish);
    void OnClickAchievement() {}
    void OnClickExpBoost();
    // The beginner's help pages; the view sends a player with BeginerRankLimit stars or more to the
    // star rewards instead.
    void OnClickBeginnerHelp();
    void OnClickBeginnerHelpTips();
    void OnClickJewelPass();
    // The card shop.
    void OnClickBrightwingShop();
    // The running mini event's notice page, while the loading screen's look for it lasts; an ended one
    // says so and returns to the title.
    void OnClickSpEvent();
    void OnClickBanner(const BannerCell& cell);
    void OnClickMission(const MissionCell& cell);
    void onClickChangeExMission();
    void onClickTutorial();

    StageType ShownStageType() const { return stageType; }

    Engine::Ref<UI::UIHeaderController> Header;
    Engine::Ref<PageMainSceneHomeView> view;
    Engine::Ref<PageMainSceneHomeMissionView> viewMission;
    Engine::Ref<PageMainSceneHome3DCharaView> view3DChara;
    Engine::Ref<SceneHomeController> sceneController;

private:
    void showMissions();
    static void onEndSpEvent();

    StageType stageType = StageType::Normal;
    PageMainSceneHomeView::ClassDataStageMode dataStage;
};

}  // namespace Brevant::Scenes::Home

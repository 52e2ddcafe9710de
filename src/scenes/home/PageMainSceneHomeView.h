#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "framework/scene/PageBaseView.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "scenes/home/PageHomeViewAnimData.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {

class PageMainSceneHomeController;
class PageMainSceneHomeBannerView;

// The home page's view: the background, the badges, the cheering boost, the beginner's comment and
// arrow, the score-attack and event panels with their star locks, the mission treasure, the mini events,
// the team's levels and experience bars, and the blocks' entrance. Every button goes to the page
// controller; the banners go to the carousel.
class PageMainSceneHomeView : public Core::Scene::PageBaseView {
public:
    // The main badges.
    struct ClassDataUI {
        bool IsDailyMissionAttention = false;
        std::int32_t PresentNum = 0;
        std::int32_t InfoNum = 0;
        float ExpBoost = 0.0f;
        bool isBeginner = false;
        bool isTutorialEnd = false;
        bool isMiniEvent = false;
        bool isSendableHeartFollowUser = false;
        bool isMissionTresure = false;
        std::int32_t MissionTresureNum = 0;
    };
    // The current team, leader first.
    struct ClassDataChara {
        std::vector<std::int32_t> ListMemberId;
        std::vector<float> ListExpProgress;
        std::vector<std::string> ListExpText;
        std::vector<std::int32_t> ListLv;
        std::int32_t GroupId = 0;
        std::int32_t PersonalId = 0;
        std::vector<std::int32_t> ListCostumeMstid;
    };
    // The event panel, with the stages the wheel lists.
    struct ClassDataStageMode {
        std::vector<std::int32_t> ListImagePathMission;
        std::int32_t ImagePathEvent = 0;
        std::string EventLimit;
        bool IsOpenEvent = false;
        std::int32_t eventMusicID = 0;
        bool isChanceTime = false;
    };
    struct ClassDataMiniEvent {
        std::vector<std::int32_t> MiniEventId;
    };

    // Below this star count a player past the tutorial is pointed at the missions.
    static constexpr std::int32_t ActionLimitBeginer = 5;
    static constexpr const char* MiniEventButtonPath = "Home/MiniEventButton";
    static constexpr const char* BackgroundConfigName = "home_BG_Image";
    static constexpr const char* ScoreReleaseConfigName = "release_ScoreMode";
    static constexpr const char* EventReleaseConfigName = "release_EventMode";
    static constexpr const char* EventReleaseKey = "SceneHome_0007";

    void SetUI(ClassDataUI data);
    void SetUIChara(ClassDataChara data);
    void SetUIStageImage(const ClassDataStageMode& data);
    void SetUIMiniEvent(const std::optional<ClassDataMiniEvent>& data);
    void SetUIBanner(const std::vector<PageHomeBannerListPrefab::ClassData>& cells);
    void SetUIPresent(std::int32_t count);
    void SetUIPresentAddCount(std::int32_t addCount);
    void SetUIExpBoost(float boost);
    void SetActiveDailyAttntion(bool isActive);
    void ChangeSendableHeartFollowUser(bool isSendable);
    void SetActiveBeginnerArrowMission(bool isActive);
    void SetActiveJewelPassBadge(bool isActive);
    void GetBeginnerComment();
    void CheckSchedule();
    void CheckTicketChange();
    // The blocks grow into place, each after its delay; the bars then fill.
    void StartViewAnim();
    void SetEnableBackToTitle(bool enable);

    // The buttons.
    void OnClickGacha();
    void OnClickEdit();
    void OnClickTumbleon();
    void OnClickCardStrength();
    void OnClickCardEvo();
    void OnClickCardSell();
    void OnClickExpBoost();
    void OnClickMenu();
    void OnClickNews();
    void OnClickFree();
    void OnClickEvent();
    void OnClickRanking();
    void OnClickPresent();
    void OnClickCamera();
    void OnClickSpEvent();
    void OnClickSchedule();
    void OnClickBeginnerHelp();
    void OnClickJewelPass();
    void OnClickBrightwingShop();
    void OnClickBanner(const PageHomeBannerListPrefab::ClassData& cell);
    void OnClickAchievement() {}
    void OnClickBack() {}

    // One frame of the bars' fill, run by the page each frame while they fill.
    void tweenValueToViewAnimSlider();

    const ClassDataUI& UI() const { return classDataUI; }
    const ClassDataChara& Chara() const { return classDataChara; }
    std::int32_t PresentCount() const { return presentCount; }
    bool IsViewAnimSlider() const { return isViewAnimSlider; }

    Engine::Ref<UI::UIImageRootObject> homeBG;
    Engine::Ref<Engine::SceneObject> objPresentBadge;
    Engine::Ref<Engine::TextWidget> textPresentBadge;
    Engine::Ref<Engine::Canvas> sendableHeartBadgeCanvas;
    Engine::Ref<Engine::ImageWidget> imageDailyAttension;
    Engine::Ref<Engine::ImageWidget> imageDaolyCampaign;
    Engine::Ref<Engine::SceneObject> objScheduleButton;
    Engine::Ref<Engine::SceneObject> objScheduleBadge;
    Engine::Ref<Engine::SceneObject> objTicketChangeIcon;
    Engine::Ref<Engine::SceneObject> objBadgeJewelPass;
    Engine::Ref<Engine::TextWidget> textExpBoost;
    Engine::Ref<Engine::SceneObject> objExpBoostBg;
    Engine::Ref<Engine::SceneObject> objIconSupporting;
    Engine::Ref<Engine::SceneObject> objIconSupport;
    Engine::Ref<Engine::SceneObject> objSupportEffect;
    Engine::Ref<Engine::SceneObject> objBeginnerBlock;
    Engine::Ref<Engine::TextWidget> textBeginner;
    Engine::Ref<Engine::SceneObject> objBeginnerMissionArrow;
    Engine::Ref<Engine::SceneObject> objBeginnerMission;
    Engine::Ref<Engine::SceneObject> objNoBeginnerMission;
    Engine::Ref<UI::UIButton> buttonMission;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageScoreButtonText;
    Engine::Ref<Engine::TextWidget> textOpenStarScore;
    Engine::Ref<Engine::SceneObject> objMissionTresureBox;
    Engine::Ref<Engine::TextWidget> textMissionTresureNum;
    Engine::Ref<UI::UIImageRootObject> imageStageEvent;
    Engine::Ref<Engine::TextWidget> textEventLimit;
    Engine::Ref<Engine::TextWidget> textOpenStarEvent;
    Engine::Ref<Engine::SceneObject> objBeginnerEvent;
    Engine::Ref<Engine::SceneObject> objNoBeginnerEvent;
    Engine::Ref<Engine::SceneObject> objCloseEvent;
    Engine::Ref<Engine::SceneObject> objButtonEventOff;
    Engine::Ref<UI::UIButton> buttonEvent;
    Engine::Ref<Engine::SceneObject> objChanseTime;
    // The photo studio's button; nothing drives it yet.
    Engine::Ref<UI::UIButton> buttonCamera;
    Engine::Ref<Engine::Transform> miniEventRoot;
    Engine::Ref<Engine::SceneObject> objMiniEventBtn;
    std::vector<Engine::Ref<Engine::TextWidget>> textMemberLv;
    std::vector<Engine::Ref<Engine::TextWidget>> textMemberScore;
    std::vector<Engine::Ref<Engine::SliderWidget>> sliderMemberScore;
    std::vector<Engine::Ref<Engine::SceneObject>> objViewAnimBlockScale;
    std::shared_ptr<const PageHomeViewAnimData> viewAnimData;
    Engine::Ref<PageMainSceneHomeBannerView> bannerView;
    Engine::Ref<PageMainSceneHomeController> controller;

protected:
    void OnUpdate() override;

private:
    void replaceBG();
    void setScoreLock();
    float sliderDuration() const;
    template <class Press>
    void forward(Press press);

    ClassDataUI classDataUI;
    ClassDataChara classDataChara;
    std::int32_t presentCount = 0;
    bool isViewAnimSlider = false;
    std::vector<float> listViewAnimSliderAdd;
    // Seconds of bar animation since the view was made; never reset, so a later start sets the bars at once.
    float viewAnimSliderTimer = 0.0f;
    std::shared_ptr<Engine::Template> miniEventButton;
};

}  // namespace Brevant::Scenes::Home

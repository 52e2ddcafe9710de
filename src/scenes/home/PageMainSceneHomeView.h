#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/scene/PageBaseView.h"
#include "scenes/home/PageHomeBannerListPrefab.h"

namespace Brevant::Scenes::Home {

// The home page's view. So far it keeps what the page controller gives it, for the screen that will
// draw it.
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

    void SetUI(ClassDataUI data) { ui = std::move(data); }
    void SetUIChara(ClassDataChara data) { chara = std::move(data); }
    void SetUIStageImage(ClassDataStageMode data) { stage = std::move(data); }
    void SetUIMiniEvent(std::optional<ClassDataMiniEvent> data) { miniEvent = std::move(data); }
    void SetUIBanner(std::vector<PageHomeBannerListPrefab::ClassData> cells) { banners = std::move(cells); }
    void SetUIPresent(std::int32_t count) { ui.PresentNum = count; }
    void SetUIPresentAddCount(std::int32_t addCount) { ui.PresentNum += addCount; }
    void SetUIExpBoost(std::int32_t totalBoost) { ui.ExpBoost = static_cast<float>(totalBoost); }
    void SetActiveBeginnerArrowMission(bool isActive) { beginnerArrowMission = isActive; }
    void GetBeginnerComment() {}
    void SetActiveDailyAttntion(bool isActive) { ui.IsDailyMissionAttention = isActive; }
    void ChangeSendableHeartFollowUser(bool isSendable) { ui.isSendableHeartFollowUser = isSendable; }

    const ClassDataUI& UI() const { return ui; }
    const ClassDataChara& Chara() const { return chara; }
    const ClassDataStageMode& Stage() const { return stage; }
    const std::optional<ClassDataMiniEvent>& MiniEvent() const { return miniEvent; }
    const std::vector<PageHomeBannerListPrefab::ClassData>& Banners() const { return banners; }
    bool BeginnerArrowMission() const { return beginnerArrowMission; }

private:
    ClassDataUI ui;
    ClassDataChara chara;
    ClassDataStageMode stage;
    std::optional<ClassDataMiniEvent> miniEvent;
    std::vector<PageHomeBannerListPrefab::ClassData> banners;
    bool beginnerArrowMission = false;
};

}  // namespace Brevant::Scenes::Home

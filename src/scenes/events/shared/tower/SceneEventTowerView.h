#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "player/missions/MissionWraper.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompView.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class SliderWidget;
class Template;
class TextWidget;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::PreGame::Event::Tower {

class SceneEventTowerClearAnimView;
class SceneEventTowerController;

// The tower page's view: the chosen mission's panel with its progress gauge, the point total, the
// draw tickets, the present badge and the play window, over the area view, which it loads by the event
// and places under its background root.
class SceneEventTowerView : public Engine::Component {
public:
    struct ClassData {
        std::int32_t EventId = 0;
        std::int32_t GachaTicketId = 0;  // 0 or less: the event has no draw
        TowerViewArea::ClassData towerViewAreaData;
        TowerView::ClassData towerViewData;
        bool isEventEnd = false;  // the server time lies outside the play window
        Solvane::DateTime startTime;
        Solvane::DateTime endTime;
    };
    struct MissionData {
        std::int32_t MissionNo = 0;     // the number inside its area
        std::int32_t MissionMstId = 0;  // global id
        std::string Description;        // the mission text with the third target
        std::vector<std::int64_t> ProgressStep;
        std::int32_t step = 0;
        std::int64_t ProgressNow = 0;
        std::int64_t ProgressMax = 0;
        // The third step's reward.
        std::int32_t ItemMstId = 0;
        std::int32_t CardMstId = 0;  // 0 or less: none
        bool isCard = false;
        std::int32_t ItemNum = 0;
        bool isClear = false;
        App::ClientData::Mission::MissionWraper::PeriodType PeriodType =
            App::ClientData::Mission::MissionWraper::PeriodType::Unkown;
    };

    // The page over the event's area view; onLoadFinish once the area view is drawn (at once, with the
    // area view missing, which is logged).
    void Init(const ClassData& data, std::function<void()> onLoadFinish);
    void UpdatePresentBoxCount(std::int32_t count);
    void UpdateUIMemberIcon(const App::ClientData::Unit& team);
    void SetActiveGachaButton(bool shown);
    void SetUIGachaTicket();
    void SetUIEventPoint(std::int32_t points);
    void SetUIMission(const MissionData& data);
    // The next area to show, drawn only by UpdateAreaView.
    void UpdateAreaData(const TowerViewArea::ClassData& data);
    void UpdateAreaView();
    void SetPosMemberIcon(std::int32_t missionId, std::function<void()> onFinished,
                          std::function<void()> onUpAnimFinished, bool isScrollAnim);
    void SetActiveHardButton(bool isActive);
    void SetActiveHardButton(bool isActive, bool isHard);
    void SetActiveViewStage(bool shown);
    void SetActiveTapCover(bool shown);
    // After a play: the area-clear show, the hard-opening show when the hard copy opened, then the
    // area-complete popup; or the step-clear show of the step reached.
    void PlayAreaClearAnim(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp);
    void PlayMissionClearAnim(std::int32_t progress);
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIcon() const;
    const std::vector<std::shared_ptr<Engine::Sprite>>& GetStepIconBig() const;
    std::int32_t GetSelectMissionId() const { return selectMissionId; }
    TowerView* GetTowerView() const { return towerView.Get(); }
    const MissionData& GetMissionData() const { return missionData; }

    // The page template's buttons.
    void OnClickHardMode();
    void OnClickMissionClearTarget();
    void OnClickSpotMax();
    void OnClickSpotMin();
    void OnClickSpotNext();
    void OnClickSpotPrev();

    Engine::Ref<SceneEventTowerController> controller;
    Engine::Ref<Engine::SceneObject> ojbBgRoot;
    std::shared_ptr<Engine::Template> objSpotPrefab;
    std::shared_ptr<Engine::Template> objMember;
    Engine::Ref<Engine::TextWidget> textMissionDescription;
    Engine::Ref<Engine::TextWidget> textMissionNo;
    Engine::Ref<Engine::TextWidget> textMissionProgress;
    Engine::Ref<Engine::TextWidget> textMissionProgressMax;
    Engine::Ref<Engine::SliderWidget> sliderMissionProgress;
    std::vector<Engine::Ref<Engine::SliderWidget>> sliderMissionProgressStep;
    std::vector<Engine::Ref<Engine::ImageWidget>> sliderMissionProgressStepIcon;
    Engine::Ref<UI::UIImageRootObject> rewardIcon;
    Engine::Ref<Engine::SceneObject> rewardClearMark;
    Engine::Ref<Engine::ImageWidget> imageRewardStep;
    Engine::Ref<Engine::ImageWidget> imageSliderGuage;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteGuageIcons;
    Engine::Ref<Engine::SceneObject> objNoClear, objCleared;
    Engine::Ref<Engine::SceneObject> objPeriodTypePlayTitle, objPeriodTypePlayIcon;
    Engine::Ref<Engine::SceneObject> objPeriodTypeTotalTitle, objPeriodTypeTotalIcon;
    Engine::Ref<Engine::SceneObject> objTapCover;
    Engine::Ref<Engine::SceneObject> objEventEnd;
    Engine::Ref<Engine::TextWidget> textLimit;
    std::shared_ptr<Engine::Sprite> spriteNowIcon;
    Engine::Ref<Engine::SceneObject> objRewradButton;
    Engine::Ref<Engine::TextWidget> textAllStarNum;
    Engine::Ref<Engine::SceneObject> objScrollBlock;
    Engine::Ref<Engine::SceneObject> objHardButton;
    Engine::Ref<Engine::TextWidget> textMode;
    Engine::Ref<Engine::SceneObject> objGachaButton;
    Engine::Ref<UI::UIImageRootObject> imageTicket;
    Engine::Ref<Engine::TextWidget> textTicketNum;
    // The area-clear show, shown for its length.
    Engine::Ref<Engine::SceneObject> areaClearAnimView;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStar;
    Engine::Ref<SceneEventTowerClearAnimView> missionClearAnimView;
    // The hard-opening show; it hides the hard switch while it plays.
    Engine::Ref<Engine::SceneObject> animOpenHard;
    Engine::Ref<Engine::SceneObject> objPresenBoxBadge;
    Engine::Ref<Engine::TextWidget> objPresenBoxCountText;
    static constexpr float AreaClearSeconds = 1.2f;
    static constexpr float OpenHardSeconds = 1.0f;

    // The present badge's count, none when nothing waits; above 99 "99+".
    static std::optional<std::string> BadgeText(std::int32_t count);
    // A gauge's fill: progress over its goal; a goal of 0 or less shows full.
    static float GaugeValue(std::int64_t progress, std::int64_t goal);
    // The picture of `index` among `count`, held to the last one; none when there are none.
    static std::optional<std::size_t> PictureIndex(std::int32_t index, std::size_t count);

private:
    void onAreaViewLoaded(const std::shared_ptr<Engine::Template>& loaded, const std::function<void()>& onLoadFinish);
    void bindAreaView();
    void afterAreaClear(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp);
    void openAreaComp(bool isHardOpen, const UIPopupEventTowerAreaCompView::ClassData& comp);
    // Runs `then` after `seconds`, at once when no tween can run.
    void after(float seconds, std::function<void()> then);

    Engine::Ref<TowerView> towerView;
    ClassData classData;
    MissionData missionData;
    TowerViewArea::ClassData nextArea;
    std::int32_t selectMissionId = -1;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower

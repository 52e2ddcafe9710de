#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include <optional>

#include "player/missions/EventTowerMission.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/events/shared/UIPopupEventPointRewardGetListPrefab.h"
#include "scenes/events/shared/tower/SceneEventTowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "scenes/events/shared/tower/TowerView.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Events::Ranking {
class UIEventTowerRankingController;
}

namespace Brevant::App::PreGame {
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower event page inside the pre-game. It opens on the area, difficulty and mission the device
// remembers for the running event, moves between areas and missions and remembers them, and names the
// mission chosen on it to the pre-game; it shows or hides its stage view and its draw button. The result
// screen asks it for the point rewards a play reached, for the event of the missions the page stored
// when it last opened. Its views so far only keep what the page hands them.
class SceneEventTowerController : public Engine::Component {
public:
    using MissionList = std::vector<std::shared_ptr<App::ClientData::EventTowerMission>>;
    using Reward = UIPopupEventPointRewardGetListPrefab::ClassData;

    // The pre-game's titles popup: it shows the titles the play earned, then runs the action.
    using OpenTitles = std::function<void(std::function<void()>)>;

    static constexpr const char* PagePath = "Event/EventTower";

    // The page from its template under `parent` (a bare page without one, logged); onChallenge starts
    // the mission the marker stands on.
    static SceneEventTowerController* Open(App::PreGame::UIPreGameController* topUI,
                                           std::function<void()> onViewReady,
                                           std::function<void()> onClickGacha, OpenTitles openTitles = nullptr,
                                           Engine::Transform* parent = nullptr,
                                           std::function<void()> onChallenge = nullptr);

    // The mission of the panel shown; -1 before any.
    std::int32_t GetSelectMissionId() const { return missionPanel ? missionPanel->MissionMstId : -1; }
    // The stored choice for the running event (TowerPageData::GetTowerEventOption).
    App::ClientData::Prefs::TowerEventOption GetTowerEventOption() const;
    // Another area, or the shown area's other difficulty: its spots, then the mission the device
    // remembers for it, which is saved at once.
    void OnClickAreaButton(std::int32_t areaId, bool isHard, const std::function<void()>& onUpAnimFinished);
    void OnClickHardMode(bool isHard, std::int32_t areaId, const std::function<void()>& onUpAnimFinished);
    // A spot the marker has reached: its panel, and the device remembers it.
    void OnSelectMission(std::int32_t areaNo, bool isHard, std::int32_t missionId);

    std::int32_t EventId() const { return eventId; }
    std::int32_t TotalEventPoint() const { return totalEventPoint; }
    const SceneEventTowerView::ClassData& PageData() const { return pageData; }
    const std::optional<SceneEventTowerView::MissionData>& MissionPanel() const { return missionPanel; }
    void SetActiveViewStage(bool shown);
    bool IsViewStageShown() const { return viewStageShown; }
    void SetActiveGachaButton(bool shown);
    bool IsGachaButtonShown() const { return gachaButtonShown; }
    // Started with its view loaded: what the last play left to show has been shown or begun.
    bool IsViewReady() const { return started && viewLoaded; }
    // The marker shows the leader of the team chosen on the pre-game.
    void UpdateUIMemberIcon();
    // The marker's own spot tapped again: the pre-game starts its mission.
    void OnChallenge();
    SceneEventTowerView* View() const { return view.Get(); }
    const std::vector<std::int32_t>& GetPlayGuidePageList() const { return playGuidePages; }
    void SetPlayGuidePageList(std::vector<std::int32_t> pages) { playGuidePages = std::move(pages); }
    // The page's draw button.
    void OnClickGacha();
    // The after-play tail: the point rewards the play reached, then onFinish, then the titles.
    void OnFinishStageClearAnim(const std::function<void()>& onFinish);
    // After a mission's third step: the next playable mission of the area with steps left, if any.
    void MoveToNextSpot();
    // The point reward popup when the play reached any (DataManager.IsTowerRewardShow), then onFinish
    // once it closes; the flag is lowered as it opens.
    void CheckEventPoint(std::function<void()> onFinish);
    // The page's reward button: every threshold of the event with the player's total.
    void OnClickRewardList();
    // The page's ranking button: the event's ranking asked of the server, then shown; nothing while the
    // ranking is open.
    void OnClickRanking();
    // The ranking the button opened, none once it has closed.
    Events::Ranking::UIEventTowerRankingController* ShownRanking() const { return rankingPopup.Get(); }

    // What the page stores when it opens; empty until it has, for the rest of the run.
    static MissionList& eventTowerMissionList();
    // The event's point rewards past the total before the play (DataManager.BeforeTotalEventPoint) up to
    // the total now (TotalEventPoint), lowest threshold first.
    static std::vector<Reward> GetTowerRewardPrefabtList();

protected:
    // The view is ready once the page has started, so the pre-game holds the page by the time it hears
    // of it.
    void OnStart() override;

private:
    void onViewReady();
    // The page's records from the running event and the stored choice; false without the event's cycle.
    bool buildPage();
    void moveTo(std::int32_t areaId, bool isHard, const std::function<void()>& onUpAnimFinished);
    void showMission(std::int32_t areaId, bool isHard, std::int32_t missionId);
    // What the last play achieved, each show once: an area completed, else the highest step cleared.
    void playAfterPlayShow();
    // After a third step: on to the next spot of the area that can be played and is not complete.

    // The view's first drawing once its tower has loaded.
    void onViewLoaded();

    Engine::Ref<SceneEventTowerView> view;
    Engine::Ref<Events::Ranking::UIEventTowerRankingController> rankingPopup;
    std::function<void()> onChallenge;
    bool started = false;
    bool viewLoaded = false;
    // The pre-game's, told when the page's view is ready.
    std::function<void()> viewReady;
    std::function<void()> onClickGacha;
    OpenTitles openTitles;
    std::int32_t eventId = 0;
    std::int32_t totalEventPoint = 0;
    SceneEventTowerView::ClassData pageData;
    std::optional<SceneEventTowerView::MissionData> missionPanel;
    bool viewStageShown = true;
    bool gachaButtonShown = true;
    // The guide's pages the page's template names.
    std::vector<std::int32_t> playGuidePages{1, 2};
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower

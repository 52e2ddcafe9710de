#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/missions/EventTowerMission.h"
#include "scenes/events/shared/UIPopupEventPointRewardGetListPrefab.h"

namespace Brevant::App::PreGame {
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower event page inside the pre-game. So far what the pre-game asks of it (it opens, opens the
// scene curtain itself and tells the pre-game when its view is ready; it names the mission chosen on it
// and shows or hides its stage view and its draw button) and what the result screen asks of it: the
// point rewards that a play reached, for the event of the missions the page stored when it last opened.
class SceneEventTowerController : public Engine::Component {
public:
    using MissionList = std::vector<std::shared_ptr<App::ClientData::EventTowerMission>>;
    using Reward = UIPopupEventPointRewardGetListPrefab::ClassData;

    static SceneEventTowerController* Open(App::PreGame::UIPreGameController* topUI,
                                           std::function<void()> onViewReady,
                                           std::function<void()> onClickGacha);

    std::int32_t GetSelectMissionId() const { return selectMissionId; }
    void SetSelectMissionId(std::int32_t missionId) { selectMissionId = missionId; }
    void SetActiveViewStage(bool shown) { viewStageShown = shown; }
    bool IsViewStageShown() const { return viewStageShown; }
    void SetActiveGachaButton(bool shown) { gachaButtonShown = shown; }
    bool IsGachaButtonShown() const { return gachaButtonShown; }
    void UpdateUIMemberIcon() {}
    const std::vector<std::int32_t>& GetPlayGuidePageList() const { return playGuidePages; }
    void SetPlayGuidePageList(std::vector<std::int32_t> pages) { playGuidePages = std::move(pages); }
    // The page's draw button.
    void OnClickGacha();

    // What the page stores when it opens; empty until it has, for the rest of the run.
    static MissionList& eventTowerMissionList();
    // The event's point rewards past the total before the play (DataManager.BeforeTotalEventPoint) up to
    // the total now (TotalEventPoint), in table order. The table lists an event's rewards by rising
    // threshold, so each walk stops at the first row past its bound.
    static std::vector<Reward> GetTowerRewardPrefabtList();

protected:
    // The view is ready once the page has started, so the pre-game holds the page by the time it hears
    // of it.
    void OnStart() override { onViewReady(); }

private:
    void onViewReady();

    // The pre-game's, told when the page's view is ready.
    std::function<void()> viewReady;
    std::function<void()> onClickGacha;
    std::int32_t selectMissionId = 1;
    bool viewStageShown = true;
    bool gachaButtonShown = true;
    // The guide's pages the page's template names.
    std::vector<std::int32_t> playGuidePages{1, 2};
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower

/*
 * Controls the tower event page: it opens the page, builds its data from the missions and the
 * event cycle, and answers clicks on areas, missions, rewards and rankings. Open places the page,
 * stores the callbacks, builds the data and only then starts the view. The page counts as ready
 * once both the view has loaded and OnStart has run, and only then are the results of the last
 * play shown. Those lead to the event point rewards and after them to the titles. The mission list
 * lives in the session, while the rest of the page's state is kept on the controller, so much of
 * it works without a view.
 */
#include "scenes/events/shared/SceneEventTowerController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/ranking/UIEventTowerRankingController.h"
#include "scenes/events/shared/tower/TowerPageData.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"
#include "services/calls/event/EventTowerService.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using App::ClientData::Prefs::TowerEventOption;
using Core::Manager::MasterDBManager;
using namespace Data::TypeMap::MasterData;

// Wraps the mission list in a type of its own, which serves as the key for finding it in the
// session.
struct Stored {
    SceneEventTowerController::MissionList missions;
};

// Starts with the threshold and adds the prize in steps. If the reward row is missing, the result
// carries just its points; if the item row is missing, the item's name is empty.
SceneEventTowerController::Reward rewardOf(const TowerRewardMst& row) {
    SceneEventTowerController::Reward reward;
    reward.EventPoint = row.countStart;
    const auto& master = MasterDBManager::Instance();
    const auto line = master.Get<RewardMstTable>().GetSingleData(
        [id = row.rewardId](const RewardMst& candidate) { return candidate.rewardId == id; });
    if (!line) {
        return reward;
    }
    reward.RewardItemNum = line->num;
    // A card id of 0 or less marks an item reward; a positive one marks a card, for which no name
    // is looked up.
    if (line->cardMstId <= 0) {
        reward.RewardItemId = line->itemMstId;
        const auto item = master.Get<ItemMstTable>().GetSingleData(line->itemMstId);
        reward.EvenItemName = item ? item->itemName : std::string();
    } else {
        reward.isCard = true;
        reward.RewardCardId = static_cast<std::int32_t>(line->cardMstId);
    }
    return reward;
}

}  // namespace

// Returns a reference to the session's list, so the assignment in buildPage replaces it for every
// later caller in that session.
SceneEventTowerController::MissionList& SceneEventTowerController::eventTowerMissionList() {
    return Engine::Session::Current().Get<Stored>().missions;
}

// Lists the rewards whose thresholds the last gain of points crossed. The event is taken from the
// first mission, so without missions there is nothing to list.
std::vector<SceneEventTowerController::Reward> SceneEventTowerController::GetTowerRewardPrefabtList() {
    const MissionList& missions = eventTowerMissionList();
    if (missions.empty() || !missions.front()) {
        return {};
    }
    const auto rows = MasterDBManager::Instance().Get<TowerRewardMstTable>().GetData(
        [eventId = missions.front()->EventId](const TowerRewardMst& row) { return row.eventId == eventId; });
    const auto& data = Core::Manager::DataManager::Instance();
    std::vector<const TowerRewardMst*> crossed;
    for (const TowerRewardMst* row : rows) {
        // The lower bound is excluded and the upper one included, so no threshold pays twice over
        // successive gains. Going from 100 to 300 points with thresholds at 100, 200 and 300
        // yields 200 and 300.
        if (row->countStart > data.BeforeTotalEventPoint && row->countStart <= data.TotalEventPoint) {
            crossed.push_back(row);
        }
    }
    // A table whose rows are out of threshold order still yields every threshold crossed, lowest first.
    std::stable_sort(crossed.begin(), crossed.end(), [](const TowerRewardMst* a, const TowerRewardMst* b) {
        return a->countStart < b->countStart;
    });
    std::vector<Reward> reached;
    for (const TowerRewardMst* row : crossed) {
        reached.push_back(rewardOf(*row));
    }
    return reached;
}

namespace {

// Always returns a controller. If the page asset cannot be loaded or has no controller on it, a
// bare object with just the controller stands in; Open then finds no view there and takes its path
// without one.
SceneEventTowerController* placeTowerPage(Engine::Transform* parent) {
    if (parent) {
        if (const auto page = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(SceneEventTowerController::PagePath)) {
            Engine::SceneObject* placed = page->Instantiate(parent);
            if (auto* controller = placed->GetComponent<SceneEventTowerController>()) {
                return controller;
            }
            // An instance without a controller is of no use and would otherwise stay under the
            // parent beside the substitute.
            Engine::Destroy(placed);
        }
        Debug::LogWarning(std::string("SceneEventTowerController: no page at ") + SceneEventTowerController::PagePath);
    }
    return Engine::SceneObject::Create("EventTowerPage")->AddComponent<SceneEventTowerController>();
}

}  // namespace

SceneEventTowerController* SceneEventTowerController::Open(App::PreGame::UIPreGameController*,
                                                           std::function<void()> onViewReady,
                                                           std::function<void()> onClickGacha,
                                                           OpenTitles openTitles, Engine::Transform* parent,
                                                           std::function<void()> onChallenge) {
    // The view is looked up on the controller's own object, not among its children, so the page
    // asset must carry both on one object.
    SceneEventTowerController* page = placeTowerPage(parent);
    page->view = page->GetSceneObject()->GetComponent<SceneEventTowerView>();
    // The callbacks are stored before the view starts, so they are in place however early it
    // reports back.
    page->viewReady = std::move(onViewReady);
    page->onClickGacha = std::move(onClickGacha);
    page->openTitles = std::move(openTitles);
    page->onChallenge = std::move(onChallenge);
    const bool built = page->buildPage();
    if (!page->view || !built) {
        // No view will report in this case, so the page is marked as loaded here and OnStart goes
        // on to onViewReady by itself.
        page->viewLoaded = true;
        return page;
    }
    // Set before Init, so the view can already reach its controller while it sets itself up.
    page->view->controller = page;
    page->view->Init(page->pageData, [self = Engine::Ref<SceneEventTowerController>(page)] {
        if (self) {
            self->onViewLoaded();
        }
    });
    return page;
}

// OnStart and onViewLoaded can come in either order. Each sets its own flag and checks the
// other's, so the later of the two calls onViewReady.
void SceneEventTowerController::OnStart() {
    started = true;
    if (viewLoaded) {
        onViewReady();
    }
}

// Brings the view up to date with what the controller gathered while it was loading: the mission
// panel, the points and the two visibility flags. It uses view without a check, as it is called
// only from the callback that Open gives to the view's Init.
void SceneEventTowerController::onViewLoaded() {
    if (missionPanel) {
        view->SetUIMission(*missionPanel);
    }
    view->SetUIEventPoint(totalEventPoint);
    view->SetUIGachaTicket();
    view->SetActiveViewStage(viewStageShown);
    view->SetActiveGachaButton(gachaButtonShown);
    UpdateUIMemberIcon();
    // With no mission selected the marker stays where it is. This first placement passes no
    // callbacks, unlike the move in moveTo.
    if (const std::int32_t selected = GetSelectMissionId(); selected > 0) {
        view->SetPosMemberIcon(selected, nullptr, nullptr, false);
    }
    // Set only after the view has been filled; from here on showMission writes to it directly.
    viewLoaded = true;
    if (started) {
        onViewReady();
    }
}

void SceneEventTowerController::SetActiveViewStage(bool shown) {
    // The flag is kept even without a view, and onViewLoaded applies it again, so a call made
    // during loading is not lost.
    viewStageShown = shown;
    if (view) {
        view->SetActiveViewStage(shown);
    }
}

void SceneEventTowerController::SetActiveGachaButton(bool shown) {
    gachaButtonShown = shown;
    if (view) {
        view->SetActiveGachaButton(shown);
    }
}

// Without any units there is no current one to show, so the icon is left unchanged.
void SceneEventTowerController::UpdateUIMemberIcon() {
    auto& units = Core::Manager::DataManager::Instance().Units;
    if (view && units.Contents && !units.Contents->empty()) {
        view->UpdateUIMemberIcon(units.Current());
    }
}

void SceneEventTowerController::OnChallenge() { Extensions::ActionExtension::SafeCall(onChallenge); }

// Fills pageData and chooses the first mission panel. It returns false only when the event cycle
// is missing; an empty mission list is logged and the page is still built.
bool SceneEventTowerController::buildPage() {
    auto& data = Core::Manager::DataManager::Instance();
    MissionList& missions = eventTowerMissionList();
    // Stored first, because the option, the area data and the mission panel below are all derived
    // from this list.
    missions = data.GetMissions().EventTower().EventMissionList();
    if (missions.empty() || !missions.front()) {
        Debug::LogError("EventMissionTowerMstが取得できません");
    } else {
        totalEventPoint = missions.front()->TotalEventPoint;
    }
    const auto& cycle = data.GetEventCycleMst();
    if (!cycle) {
        // The page needs the cycle's event id, ticket and play window: without them it stays empty.
        Debug::LogError("EventCycleMstマスターがありません");
        return false;
    }
    // Must be set before the next line, since GetTowerEventOption reads eventId.
    eventId = cycle->eventId;
    TowerEventOption option = GetTowerEventOption();
    pageData.EventId = cycle->eventId;
    pageData.GachaTicketId = cycle->gachaTicketId;
    pageData.startTime = cycle->eventStartTime;
    pageData.endTime = cycle->eventEndTime;
    // Worked out once, while the page is built.
    pageData.isEventEnd = !Common::Utility::DateUtil::IsRange(cycle->eventStartTime, cycle->eventEndTime);
    pageData.towerViewAreaData = TowerPageData::MakeAreaData(missions, option.LastPlayedAreaId, option.IsHard);
    pageData.towerViewData = TowerPageData::MakeAreaButtonData(missions);
    // The view has not loaded yet, so this only stores the panel; onViewLoaded passes it on.
    showMission(option.LastPlayedAreaId, option.IsHard, option.LastPlayedMissionId);
    return true;
}

// Made afresh from the session's list and the event id on each call, so callers work on their own
// copy.
App::ClientData::Prefs::TowerEventOption SceneEventTowerController::GetTowerEventOption() const {
    return TowerPageData::GetTowerEventOption(eventTowerMissionList(), eventId);
}

void SceneEventTowerController::OnClickAreaButton(std::int32_t areaId, bool isHard,
                                                  const std::function<void()>& onUpAnimFinished) {
    moveTo(areaId, isHard, onUpAnimFinished);
}

void SceneEventTowerController::OnClickHardMode(bool isHard, std::int32_t areaId,
                                                const std::function<void()>& onUpAnimFinished) {
    moveTo(areaId, isHard, onUpAnimFinished);
}

// The new area is drawn once the marker has risen from the old one; without a view both steps run
// at once.
void SceneEventTowerController::moveTo(std::int32_t areaId, bool isHard,
                                       const std::function<void()>& onUpAnimFinished) {
    // From here on pageData describes the new area, although the mission panel still shows the old
    // mission until the marker's callback runs.
    pageData.towerViewAreaData = TowerPageData::MakeAreaData(eventTowerMissionList(), areaId, isHard);
    TowerEventOption option = GetTowerEventOption();
    // Looks up the mission last played in that area and difficulty, so that returning to an area
    // brings back its mission. It is then recorded as the current choice together with the area.
    const std::int32_t missionId = option.GetLastPlayedMissionId(areaId, isHard);
    option.SetTowerEventOption(areaId, missionId, isHard);
    if (!view) {
        Extensions::ActionExtension::SafeCall(onUpAnimFinished);
        showMission(areaId, isHard, missionId);
        return;
    }
    view->UpdateAreaData(pageData.towerViewAreaData);
    const Engine::Ref<SceneEventTowerController> self(this);
    // The first callback brings the new mission's panel, the second redraws the area. Both check
    // the controller, but onUpAnimFinished is called even when it is gone, so the caller is not
    // left waiting.
    view->SetPosMemberIcon(
        missionId,
        [self, areaId, isHard, missionId] {
            if (self) {
                self->showMission(areaId, isHard, missionId);
            }
        },
        [self, onUpAnimFinished] {
            if (self && self->view) {
                self->view->UpdateAreaView();
            }
            Extensions::ActionExtension::SafeCall(onUpAnimFinished);
        },
        true);
}

// Picks a mission within the area already shown, so neither the area data nor the marker is
// touched here.
void SceneEventTowerController::OnSelectMission(std::int32_t areaNo, bool isHard, std::int32_t missionId) {
    showMission(areaNo, isHard, missionId);
    // The option is a temporary, so whatever lasts of this choice lasts through
    // SetTowerEventOption and not through this object.
    GetTowerEventOption().SetTowerEventOption(areaNo, missionId, isHard);
}

void SceneEventTowerController::showMission(std::int32_t areaId, bool isHard, std::int32_t missionId) {
    // If no panel can be made for these ids, the previous one stays both stored and on screen.
    if (auto panel = TowerPageData::MakeMissionData(eventTowerMissionList(), areaId, isHard, missionId)) {
        missionPanel = std::move(panel);
        if (view && viewLoaded) {
            view->SetUIMission(*missionPanel);
        }
    }
}

// Its view has nothing to wait for yet: the curtain opens and the pre-game hears of it at once.
void SceneEventTowerController::onViewReady() {
    UI::SceneChange::SetEnable(false, nullptr);
    Extensions::ActionExtension::SafeCall(viewReady);
    playAfterPlayShow();
}

// The record stays in the mission set until the next play replaces it, so the flags it is read by are
// consumed in the set's own copy: a page opened again later does not show it twice.
void SceneEventTowerController::playAfterPlayShow() {
    auto& tower = Core::Manager::DataManager::Instance().GetMissions().EventTower();
    auto record = tower.PopResponse(false);
    if (record && record->stage.isAreaComplete) {
        UIPopupEventTowerAreaCompView::ClassData paid;
        paid.ItemMstId = record->stage.completeItemMstId;
        paid.ItemNum = record->stage.completeItemNum;
        paid.ItemName = record->stage.completeItemName;
        // The record is a copy, so the changed flags take effect only once SetClearInfo writes it
        // back, which is done before anything is shown.
        record->stage.isAreaComplete = false;
        record->stage.isAreaCompleteShow = true;
        tower.SetClearInfo(*record);
        if (view) {
            view->PlayAreaClearAnim(!pageData.towerViewAreaData.isHard, paid);
            return;
        }
        // Without a view there is no animation to wait for: the popup opens at once and its
        // callback continues with the event points.
        UIPopupEventTowerAreaCompController::Open(!pageData.towerViewAreaData.isHard,
                                                  [self = Engine::Ref<SceneEventTowerController>(this)] {
                                                      if (self) {
                                                          self->OnFinishStageClearAnim(nullptr);
                                                      }
                                                  },
                                                  paid);
        return;
    }
    if (record && record->stage.isClear()) {
        // Both values are read before the list is emptied below. back() needs at least one step in
        // the list, which isClear() has to guarantee. For steps 2 and 3, reached is 3.
        const bool third = record->stage.clearStepList->back() >= Define::GameDefine::MaxMissionStep;
        const std::int32_t reached = record->stage.clearStepList->back();
        record->stage.clearStepList = std::vector<std::int32_t>{};
        tower.SetClearInfo(*record);
        if (view) {
            view->PlayMissionClearAnim(reached);
            return;
        }
        // Only a mission that has reached the last step moves the selection on; otherwise the same
        // mission stays selected so its remaining steps can be played.
        OnFinishStageClearAnim(third ? std::function<void()>([self = Engine::Ref<SceneEventTowerController>(this)] {
            if (self) {
                self->MoveToNextSpot();
            }
        })
                                     : nullptr);
        return;
    }
    OnFinishStageClearAnim(nullptr);
}

// Selects the next mission worth playing in the shown area: the first in list order with a higher
// id that can be played and still has steps left. With 12 selected, 13 locked and 14 open and
// unfinished, it picks 14. If none qualifies, the selection stays.
void SceneEventTowerController::MoveToNextSpot() {
    const auto& area = pageData.towerViewAreaData;
    const std::int32_t current = GetSelectMissionId();
    const auto& spots = area.listData;
    const auto next = std::find_if(spots.begin(), spots.end(), [current](const UIEventTowerSpotPrefab::ClassData& spot) {
        return spot.MissionId > current && spot.isCanPlay && spot.Step < Define::GameDefine::MaxMissionStep;
    });
    if (next != spots.end()) {
        OnSelectMission(area.AreaNo, area.isHard, next->MissionId);
    }
}

// Fixes the order after a play: event point rewards first, then onFinish, then the titles.
// openTitles is copied into the callback, so this last part does not depend on the page still
// existing.
void SceneEventTowerController::OnFinishStageClearAnim(const std::function<void()>& onFinish) {
    CheckEventPoint([onFinish, titles = openTitles] {
        Extensions::ActionExtension::SafeCall(onFinish);
        if (titles) {
            titles(nullptr);
        }
    });
}

void SceneEventTowerController::CheckEventPoint(std::function<void()> onFinish) {
    auto& data = Core::Manager::DataManager::Instance();
    if (!data.IsTowerRewardShow) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    // Cleared before the popup opens, so another call meanwhile, or a page opened later, goes
    // straight to onFinish.
    data.IsTowerRewardShow = false;
    UIPopupEventPointRewardGetController::Open(totalEventPoint, GetTowerRewardPrefabtList(), std::move(onFinish));
}

// Without an event cycle the popup still opens, with an empty name.
void SceneEventTowerController::OnClickRewardList() {
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    UIPopupEventTowerRewardController::Open(totalEventPoint, cycle ? cycle->komaName : std::string());
}

void SceneEventTowerController::OnClickRanking() {
    // While the popup is open, further presses send no request.
    if (rankingPopup) {
        return;
    }
    // Copied, so the popup opens for the event that was asked about even if eventId changes before
    // the answer arrives.
    const std::int32_t shownEvent = eventId;
    Data::Service::Event::EventTowerService::GetRanking(
        shownEvent,
        [self = Engine::Ref<SceneEventTowerController>(this),
         shownEvent](const std::optional<Data::TypeMap::Event::EventTowerRankingRes>& answer) {
            // A second press before the answer came asks again; the first answer opens the popup.
            if (!self || !answer || self->rankingPopup) {
                return;
            }
            // The close callback resets rankingPopup; if it stayed set, the check at the top would
            // block the ranking for as long as this page lives.
            self->rankingPopup = Events::Ranking::UIEventTowerRankingController::Open(*answer, shownEvent, [self] {
                if (self) {
                    self->rankingPopup = nullptr;
                }
            });
        },
        nullptr);
}

// Passes the press to the callback given to Open; the page's own state does not change.
void SceneEventTowerController::OnClickGacha() {
    Extensions::ActionExtension::SafeCall(onClickGacha);
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower

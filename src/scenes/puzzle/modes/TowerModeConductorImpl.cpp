/*
 * Conducts a tower event play around the event's current mission, which is looked up afresh from
 * the player's cached data on each use. That mission decides the one-play rule and gives the ids
 * for the encore and the end request, while progress depends on the mission manager's tracked item
 * instead.
 */
#include "scenes/puzzle/modes/TowerModeConductorImpl.h"

#include <utility>

#include "player/DataManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "scenes/puzzle/modes/ModeServiceCallbacks.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// Null when the tower event is not cached or has no current mission; each caller handles both
// alike.
std::shared_ptr<App::ClientData::EventTowerMission> currentTowerMission() {
    const auto& cached = Core::Manager::DataManager::Instance().GetMissions().CacheEventTower;
    return cached ? cached->CurrentMission() : nullptr;
}

}  // namespace

bool TowerModeConductorImpl::IsOnePlayMission() const {
    const auto mission = currentTowerMission();
    return mission && mission->PeriodCount == 1;
}

bool TowerModeConductorImpl::IsNeedUpdateProgress() const {
    return MissionMng::Instance().GetCurrentMusicMission() != nullptr;
}

// As the macaron event's: the mission id goes where the event id is named, and the other way round.
void TowerModeConductorImpl::ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                                           std::function<void()> onError) {
    // Without a current mission both ids go out as 0 and the purchase is still requested.
    const auto mission = currentTowerMission();
    ModeServiceCallbacks::BuyEncore(&ModeServiceCallbacks::Service::EncoreEventTower, std::move(onExecute),
                                    std::move(onCancel), std::move(onError), stageMstId(),
                                    mission ? mission->MissionId : 0, mission ? mission->EventId : 0);
}

void TowerModeConductorImpl::RequestResult(OnResult onSuccess, OnFailure onFailure) {
    using Response = ModeServiceCallbacks::Service::GameResultRes::Tower;
    // The address of a member is never null, so here onFailure comes only from an empty answer or
    // a failed call.
    ModeServiceCallbacks::SendResult<Response>(
        &ModeServiceCallbacks::Service::ResultTower, createRequest(), *this,
        [](const Response& answer) { return &answer.resultEventTowerMission; }, std::move(onSuccess),
        std::move(onFailure));
}

GameModeConductorImpl::GameEndRequest::EventTower TowerModeConductorImpl::createRequest() const {
    auto request = createBaseRequest<GameEndRequest::EventTower>();
    // Without a current mission the three ids keep the values createBaseRequest left in them.
    if (const auto mission = currentTowerMission()) {
        request.eventId = mission->EventId;
        request.areaId = mission->AreaId;
        request.missionId = mission->MissionId;
    }
    // Macarons and treasure boxes are reported whether or not a mission was found.
    request.macaron = puzzleModel->Ending().GetMacaronCount();
    request.treasureList = GameEndRequest::Treasures(puzzleModel->GetTreasureBoxCount());
    return request;
}

}  // namespace Brevant::Scenes::Puzzle

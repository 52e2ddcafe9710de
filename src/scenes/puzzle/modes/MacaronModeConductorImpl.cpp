/*
 * Supplies the event mode's answers for encore purchases and end results, taking its ids from the
 * cached macaron mission in DataManager. A result request starts from the shared base request,
 * gains the event id and macaron count, and goes out through ModeServiceCallbacks, which also
 * carries the encore purchase.
 */
#include "scenes/puzzle/modes/MacaronModeConductorImpl.h"

#include <utility>

#include "player/DataManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "scenes/puzzle/modes/ModeServiceCallbacks.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// Null when nothing is cached or the cache has no current mission; the callers turn that into id
// 0.
std::shared_ptr<App::ClientData::EventMacaronMission> currentMacaronMission() {
    const auto& cached = Core::Manager::DataManager::Instance().GetMissions().CacheEventMacaron;
    return cached ? cached->CurrentMision() : nullptr;
}

// A bonus stage reports the running bonus cycle's event when there is one.
std::int32_t reportedEventId() {
    const auto& cached = Core::Manager::DataManager::Instance().GetMissions().CacheEventMacaron;
    if (cached && cached->IsBonusStage) {
        // A bonus stage with no running bonus cycle falls through to the mission's event id, and
        // to 0 without a mission.
        if (const auto bonus = Data::TypeMap::MasterData::EventCycleMstExtension::GetCurrentBonus(
                Data::TypeMap::MasterData::EventMasterTables::Current().eventCycles)) {
            return bonus->eventId;
        }
    }
    const auto mission = currentMacaronMission();
    return mission ? mission->EventId : 0;
}

}  // namespace

bool MacaronModeConductorImpl::IsOnePlayMission() const { return false; }

bool MacaronModeConductorImpl::IsNeedUpdateProgress() const { return false; }

// The server reads the two ids the other way round: the mission id goes where the event id is named.
void MacaronModeConductorImpl::ExecuteEncore(OnEncore onExecute, std::function<void()> onCancel,
                                             std::function<void()> onError) {
    const auto mission = currentMacaronMission();
    ModeServiceCallbacks::BuyEncore(&ModeServiceCallbacks::Service::EncoreEvent, std::move(onExecute),
                                    std::move(onCancel), std::move(onError), stageMstId(),
                                    mission ? mission->MissionId : 0, mission ? mission->EventId : 0);
}

void MacaronModeConductorImpl::RequestResult(OnResult onSuccess, OnFailure onFailure) {
    using Response = ModeServiceCallbacks::Service::GameResultRes::Macaron;
    ModeServiceCallbacks::SendResult<Response>(
        &ModeServiceCallbacks::Service::ResultMacaron, createRequest(), *this,
        [](const Response& answer) {
            // The pointer refers to what the answer holds, so it must not be used after the answer
            // is gone. Null means the response carried no event mission.
            return answer.resultEventMission ? &*answer.resultEventMission : nullptr;
        },
        std::move(onSuccess), std::move(onFailure));
}

// Id and count are read at the moment of the call, so the request holds the state when
// RequestResult runs.
GameModeConductorImpl::GameEndRequest::Event MacaronModeConductorImpl::createRequest() const {
    auto request = createBaseRequest<GameEndRequest::Event>();
    request.eventId = reportedEventId();
    request.eventData = GameEndRequest::Event::MacaronText(puzzleModel->Ending().GetMacaronCount());
    return request;
}

}  // namespace Brevant::Scenes::Puzzle

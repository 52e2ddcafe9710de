#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"
#include "player/missions/EventMacaronMission.h"
#include "player/missions/EventMissionSequence.h"
#include "services/game/GamePrepareMessages.h"
#include "services/result/EventData.h"
#include "storage/master/EventMasters.h"
#include "storage/master/queries/EventEffectMstExtension.h"

namespace Brevant::App::ClientData {

// The macaron event's missions, played one after another: the one current mission with the count the
// server reports, the reward list, and the end answer of the last macaron play.
class EventMacaronMissions
    : public EventMissionSequence<EventMacaronMission, Data::TypeMap::GameResult::EventData::Macaron> {
public:
    using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;
    using Prepare = Data::TypeMap::Game::GameEventPrepareRes;
    using EventData = Data::TypeMap::GameResult::EventData;

    static constexpr std::int32_t NormalEventType = 1;
    static constexpr std::int32_t BonusStageEventType = 4;

    bool IsBonusStage = false;
    Solvane::DateTime MissionNextTime;

    // None when the server's current mission is not in the list.
    std::shared_ptr<EventMacaronMission> CurrentMision() const { return missionAtCurrent(); }
    const Prepare::MacaronRewardList& RewardList() const { return rewardList; }

    bool IsComplete() const;
    // Cleared, and a later mission exists to move on to.
    bool IsFreePlay() const { return IsClear && CurrentIndex < MaxMissionCount() - 1; }
    // Only the normal rewards count.
    bool IsAllClear() const;

    void CreateMissionList(const Prepare& response);
    void UpdateCurrentMission(bool isClear, std::int32_t missionId, const std::string& actionTarget,
                              Solvane::DateTime missionNextTime);
    // An answer without result entries changes nothing.
    void SetClearInfo(const EventData::Macaron& response);
    void SetBonusStage(std::int32_t eventType) { IsBonusStage = eventType == BonusStageEventType; }
    // The copy starts as no bonus stage.
    std::shared_ptr<EventMacaronMissions> Clone() const;

private:
    Data::TypeMap::MasterData::EventMissionMacaronMstTable::List macaronMst;
    Prepare::MacaronRewardList rewardList;
};

}  // namespace Brevant::App::ClientData

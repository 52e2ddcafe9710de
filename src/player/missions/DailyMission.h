#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/missions/MissionBase.h"
#include "services/basic/BasicDataRecords.h"
#include "services/result/GameResultRecords.h"

namespace Brevant::App::ClientData::Mission {

// One of the day's three missions. Its target is the master's standard value for the player's star
// count times a factor configured per position, fixed when the mission is made.
class DailyMission : public MissionBase {
public:
    using DailyRecord = Data::TypeMap::Basic::DailyRecord;
    using ResultDaily = Data::TypeMap::GameResult::GameResultRes::Daily;

    static constexpr std::string_view refreshTimeDescription = "MissionData_0000";
    static constexpr std::int32_t dailyMissionCount = 3;

    DailyMission(std::shared_ptr<const DailyRecord> record, std::int32_t index);
    DailyMission(const ResultDaily& data, std::int32_t index);

    ReceiveCategory Category() const override { return ReceiveCategory::Daily; }
    std::string Description() const override;
    bool IsComplete() const override { return ProgressCurrent() >= ProgressMax() || IsServerClear(); }
    std::shared_ptr<ItemMst> RewardItemMaster() const override { return masterData->Reward(); }
    std::int32_t RewardCount() const override { return masterData->RewardNum(); }
    std::int64_t ProgressMax() const override;
    float PreviousProgressRate() const override;
    // The copy reads its progress from the server's record again, not from this mission.
    std::shared_ptr<MissionBase> Clone() const override;

    // The first digit run, at most the target.
    void SetProgressFromAction(std::string_view text);
    void UpdateGameResult(const ResultDaily& data) { SetProgressFromAction(data.actionData); }
    bool IsServerClear() const { return serverData->isClear; }
    EActionType ActionType() const { return masterData->Target().ToType(); }
    MissionActionTarget::Type ActionTarget() const { return ActionType(); }

    std::string GetTextProgress(std::int64_t value) const;
    // The progress line: the progress over the target, in the kind's words.
    std::string GetTextProgress() const;
    static std::string RefreshTimeDescription();

    std::int32_t Index() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }

protected:
    DailyMission(const DailyMission& other);

private:
    // The factor of each position, from the configuration; a missing row is a factor of 0.
    static std::vector<std::int32_t> readTargetFactors();

    mutable std::vector<std::int32_t> targetFactorsList;
    std::shared_ptr<const DailyRecord> serverData;
    std::int32_t index_ = 0;
    mutable std::int64_t progressMax = -1;
};

}  // namespace Brevant::App::ClientData::Mission

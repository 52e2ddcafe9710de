#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/time/DateTime.h"
#include "player/missions/MissionActionTarget.h"
#include "player/missions/MissionLimitation.h"
#include "player/missions/MissionReleaseAction.h"
#include "player/missions/MissionTeamRule.h"
#include "player/missions/ValueTemplate.h"
#include "services/basic/BasicDataRecords.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// The common face of every mission's master row: one kind per row type reads the row's columns and
// parses its JSON texts once. A record never changes after it is built, apart from the reward row it
// looks up on first use; mission objects and their copies share one.
class MissionWraper {
public:
    using Limitation = MissionLimitation;
    using ActionTarget = MissionActionTarget;
    using ReleaseAction = MissionReleaseAction;
    using ChainCount = Mission::ChainCount;
    template <class Derived>
    using ValueTemplate = Mission::ValueTemplate<Derived>;
    using Record = std::shared_ptr<const MissionWraper>;
    using ItemMst = Data::TypeMap::MasterData::ItemMst;
    using DailyMissionCampaign = Data::TypeMap::Basic::DailyMissionCampaign;

    // Play: the goal is to be reached within one play; Total: progress adds up over plays.
    enum class PeriodType : std::int32_t { Unkown = 0, Play = 1, Total = 2 };

    class Music;
    class Extra;
    class Secret;
    class Daily;
    class Attack;
    class Tower;
    class Nullable;

    virtual ~MissionWraper() = default;

    virtual bool IsNullable() const { return false; }
    virtual std::int32_t PrimaryKey() const = 0;
    virtual std::int32_t StageId() const = 0;
    virtual std::int32_t MissionId() const = 0;
    virtual std::string Contents() const = 0;
    virtual PeriodType PeriodCount() const = 0;
    virtual std::int32_t ItemMstId() const = 0;
    virtual std::int32_t RewardNum() const = 0;
    virtual std::int32_t ReleaseUserLevel() const { return 0; }
    virtual Solvane::DateTime ReleaseStartTime() const { return startTime; }
    virtual Solvane::DateTime ReleaseEndTime() const { return endTime; }
    virtual const ActionTarget& Target() const { return actionTarget; }
    // Nothing for every kind but the secret missions.
    virtual const ReleaseAction* ReleaseRequirements() const { return nullptr; }

    // The reward's item row; a missing row is looked up again at the next call.
    std::shared_ptr<ItemMst> Reward() const;
    bool HasLimitation() const { return limitationType.ToOrder() != Limitation::Order::None; }
    const Limitation& LimitationType() const { return limitationType; }
    // The limitation's team rule, laid out when the limitation was read.
    const MissionTeamRule& TeamRule() const { return teamRule; }

    // A developer's trace of the record: a line of dashes, the kind with its key, goal type and goal
    // number, then the kind with the limitation's member kinds. Nothing in the game calls it.
    void Dump() const;
    std::vector<std::string> DumpLines() const;

    // Each gives a Nullable record for an absent row, and nothing for a row whose JSON text cannot be
    // read: that row is reported in the error log (and to a developer) and is to be left out.
    static Record FromMst(const Data::TypeMap::MasterData::MissionStageMst* row);
    static Record FromExtraMst(const Data::TypeMap::MasterData::MissionExtraMst* row);
    static Record SecretFromData(const Data::TypeMap::MasterData::MissionSecretMst* row);
    // The daily mission of that id, its target from the standard values of the player's star count.
    static Record FromData(std::int32_t missionId, std::int32_t userRank,
                           const DailyMissionCampaign* campaign);
    static Record FromScoreAttackCycleMst(const Data::TypeMap::MasterData::ScoreAttackCycleMst* row);
    static Record FromEventMissionTowerMst(const Data::TypeMap::MasterData::EventMissionTowerMst* row);

protected:
    // Where a JSON text comes from, for the report of one that cannot be read.
    struct Column {
        std::string_view table;
        std::int32_t key = 0;
        std::string_view name;
        std::string_view errorLabel;
    };

    bool readLimitation(std::string_view text, const Column& column);
    bool readActionTarget(std::string_view text, const Column& column);

    template <class T>
    static std::optional<T> parse(std::string_view text, const Column& column);

    Limitation limitationType;
    MissionTeamRule teamRule;
    ActionTarget actionTarget;

private:
    Solvane::DateTime startTime = Solvane::DateTime::MinValue();
    Solvane::DateTime endTime = Solvane::DateTime::MaxValue();
    mutable std::shared_ptr<ItemMst> itemMst;
};

}  // namespace Brevant::App::ClientData::Mission

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
// looks up on first use; mission objects and their copies share one. The parsed texts are large and
// most rows have no limitation, so they are held apart, none for an empty text.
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
    class SharedTexts;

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
    virtual const ActionTarget& Target() const { return actionTarget ? *actionTarget : noTarget(); }
    // Nothing for every kind but the secret missions.
    virtual const ReleaseAction* ReleaseRequirements() const { return nullptr; }

    // The reward's item row; a missing row is looked up again at the next call.
    std::shared_ptr<ItemMst> Reward() const;
    bool HasLimitation() const { return LimitationType().ToOrder() != Limitation::Order::None; }
    const Limitation& LimitationType() const { return limitationType ? limitationType->limitation : noRules().limitation; }
    // The limitation's team rule, laid out when the limitation was read.
    const MissionTeamRule& TeamRule() const { return limitationType ? limitationType->teamRule : noRules().teamRule; }

    // A developer's trace of the record: a line of dashes, the kind with its key, goal type and goal
    // number, then the kind with the limitation's member kinds. Nothing in the game calls it.
    void Dump() const;
    std::vector<std::string> DumpLines() const;

    // Each gives a Nullable record for an absent row, and nothing for a row whose JSON text cannot be
    // read: that row is reported in the error log (and to a developer) and is to be left out.
    // A pass over many rows hands in one SharedTexts, so that rows of the same text share its parse.
    static Record FromMst(const Data::TypeMap::MasterData::MissionStageMst* row, SharedTexts* shared = nullptr);
    static Record FromExtraMst(const Data::TypeMap::MasterData::MissionExtraMst* row,
                               SharedTexts* shared = nullptr);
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

    bool readLimitation(std::string_view text, const Column& column, SharedTexts* shared = nullptr);
    bool readActionTarget(std::string_view text, const Column& column, SharedTexts* shared = nullptr);

    template <class T>
    static std::optional<T> parse(std::string_view text, const Column& column);

    // A limitation with the team rule laid out from it.
    struct Rules {
        Limitation limitation;
        MissionTeamRule teamRule;
    };

    std::shared_ptr<const Rules> limitationType;
    std::shared_ptr<const ActionTarget> actionTarget;

private:
    static const Rules& noRules();
    static const ActionTarget& noTarget();
    template <class Part, class Read>
    static std::shared_ptr<const Part> readShared(std::string_view text, SharedTexts* shared, Read&& read);

    Solvane::DateTime startTime = Solvane::DateTime::MinValue();
    Solvane::DateTime endTime = Solvane::DateTime::MaxValue();
    mutable std::shared_ptr<ItemMst> itemMst;
};

// The parsed texts of one pass over many rows, by their text: master rows repeat their goals and
// limitations, and a record part never changes once read, so rows of the same text share one parse.
// Only texts that read are kept; a text that does not read is reported again for each row.
class MissionWraper::SharedTexts {
private:
    friend class MissionWraper;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <class Part>
    using ByText = std::unordered_map<std::string, std::shared_ptr<const Part>, TextHash, std::equal_to<>>;

    template <class Part>
    ByText<Part>& of();

    ByText<Rules> rules;
    ByText<ActionTarget> targets;
};

}  // namespace Brevant::App::ClientData::Mission

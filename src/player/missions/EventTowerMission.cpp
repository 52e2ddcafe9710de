/*
 * Turns one tower master row into a mission, applies the player's progress to it and words its
 * step targets for display. FromMst does all the parsing and returns a mission only when the
 * record and the three targets are good; the setters then add what the prepare answer reports. The
 * reward getters share one lookup that runs on first use.
 */
#include "player/missions/EventTowerMission.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/missions/MissionBase.h"
#include "player/missions/MissionWraperExtension.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::RewardMst;
using Data::TypeMap::MasterData::RewardMstTable;
using Localizer::LocalizeUtil;
using Type = Mission::MissionActionTarget::Type;

namespace {

constexpr std::int64_t TenThousand = 10'000;

// An empty text is a step the mission does not have; a text that does not read spoils the row.
bool readTarget(const std::string& text, const EventTowerMission::Row& row, std::string_view column,
                Mission::MissionActionTarget& target) {
    if (text.empty()) {
        return true;
    }
    // Caught here so that one unreadable text costs one mission and not the whole list.
    try {
        target = Mission::MissionActionTarget(
            Extensions::JsonUtilityEx::FromJson<Mission::MissionActionTarget::Text>(text));
        return true;
    } catch (const std::exception& error) {
        Debug::LogError("EventMissionTowerMst " + std::to_string(row.towerMissionMstId) + " " +
                        std::string(column) + ": " + error.what());
        return false;
    }
}

std::string withUnit(std::int64_t value, std::string_view unitKey) {
    return std::to_string(value) + LocalizeUtil::GetString(unitKey);
}

}  // namespace

std::shared_ptr<EventTowerMission> EventTowerMission::FromMst(const Row& row) {
    auto record = Mission::MissionWraper::FromEventMissionTowerMst(&row);
    auto mission = std::make_shared<EventTowerMission>();
    // The checks stop at the first failure, so only that column is logged, and the half-filled
    // mission is dropped.
    if (!record || !readTarget(row.actionTarget1, row, "actionTarget1", mission->actionTarget1) ||
        !readTarget(row.actionTarget2, row, "actionTarget2", mission->actionTarget2) ||
        !readTarget(row.actionTarget3, row, "actionTarget3", mission->actionTarget3)) {
        return nullptr;
    }
    mission->EventId = row.eventId;
    mission->AreaId = row.areaId;
    mission->MissionId = row.missionId;
    mission->PeriodCount = row.periodCount;
    mission->IsTreasure = row.isTreasure;
    mission->Comment = row.comment;
    mission->Mst = row;
    mission->ReleaseStartTime = row.releaseStartTime;
    mission->ReleaseEndTime = row.releaseEndTime;
    // Has to be read before record is moved into the mission below.
    mission->Limitation = record->LimitationType();
    mission->RewardId1 = row.rewardId1;
    mission->RewardId2 = row.rewardId2;
    mission->RewardId3 = row.rewardId3;
    mission->NecessaryCount1 = mission->actionTarget1.GetMax();
    mission->NecessaryCount2 = mission->actionTarget2.GetMax();
    mission->NecessaryCount3 = mission->actionTarget3.GetMax();
    mission->ActionType = mission->actionTarget1.ToType();
    mission->masterData = std::move(record);
    return mission;
}

const RewardMst* EventTowerMission::lastReward() const {
    // A found row is kept, which also keeps the returned pointer valid; a miss is not remembered,
    // so the next call searches again.
    if (!cachedRewardMst) {
        const auto& rewards = Core::Manager::MasterDBManager::Instance().Get<RewardMstTable>();
        cachedRewardMst =
            rewards.GetSingleData([id = RewardId3](const RewardMst& row) { return row.rewardId == id; });
    }
    return cachedRewardMst.get();
}

std::int32_t EventTowerMission::ItemMstId() const {
    const RewardMst* reward = lastReward();
    return reward ? reward->itemMstId : 0;
}

std::int32_t EventTowerMission::CardMstId() const {
    const RewardMst* reward = lastReward();
    return reward ? static_cast<std::int32_t>(reward->cardMstId) : 0;
}

std::int32_t EventTowerMission::ItemCount() const {
    const RewardMst* reward = lastReward();
    return reward ? reward->num : 0;
}

std::string EventTowerMission::GetFormattedComment(std::int64_t value) const {
    std::string text;
    switch (ActionType) {
        case Type::Score:
            // toKansuji leaves out the last four digits, so a score under 10,000 would show none:
            // 9,999 is written in full, while 10,000 becomes 1 with its word.
            text = value >= TenThousand ? toKansuji(value) : withUnit(value, "MissionData_0004");
            break;
        case Type::Gold:
            text = withUnit(value, "Puzzle_0004");
            break;
        case Type::Combo:
            text = withUnit(value, "PuzzleAction_0003");
            break;
        case Type::ShowTime:
        case Type::Skill:
            text = withUnit(value, "MissionData_0006");
            break;
        default:
            // Relies on the enum's order: each value between these two is worded as a count. The
            // break leaves the switch for the formatting below, whereas other types return the
            // bare number without the comment text.
            if (ActionType >= Type::EraseAll && ActionType <= Type::Macaron) {
                text = withUnit(value, "MissionData_0007");
                break;
            }
            return std::to_string(value);
    }
    return Solvane::CompositeFormat::Format(Comment, text);
}

// Walks the digits from the right and builds the text by inserting at the front. For 12,345,678
// the group 5678 adds nothing; at position 4 the group 1234 puts in the ten-thousands word, then
// its digits go in front of it, giving 1234, the word and the points unit.
std::string EventTowerMission::toKansuji(std::int64_t n) {
    const std::array<std::string, 3> units{"", LocalizeUtil::GetString("MissionData_0009"),
                                           LocalizeUtil::GetString("MissionData_0008")};
    std::string text = n == 0 ? "0" : "";
    const std::string digits = n > 0 ? std::to_string(n) : "";
    for (std::size_t position = 0; position < digits.size(); ++position) {
        const char digit = digits[digits.size() - 1 - position];
        if (position % 4 == 0) {
            const std::size_t group = position / 4;
            // The leading group may be short: 123,456 has two digits left at position 4, so width
            // is 2 and the substring starts at 0.
            const std::size_t width = std::min<std::size_t>(4, digits.size() - position);
            const bool zeroGroup = digits.substr(digits.size() - position - width, width).find_first_not_of('0') ==
                                   std::string::npos;
            // Position 12 starts group 3, which has no word, so the bound keeps the index inside
            // units.
            if (!zeroGroup && group < units.size()) {
                text.insert(0, units[group]);
            }
        }
        if (position >= 4) {
            text.insert(text.begin(), digit);
        }
    }
    return text + LocalizeUtil::GetString("MissionData_0004");
}

// Expects rising targets. With 100, 200 and 300, a value of 250 passes the first two checks and
// gives Second, and exactly 300 gives Third.
EventTowerMission::ClearLevel EventTowerMission::GetClearLevel(std::uint64_t value) const {
    if (value < static_cast<std::uint64_t>(NecessaryCount1)) {
        return ClearLevel::None;
    }
    if (value < static_cast<std::uint64_t>(NecessaryCount2)) {
        return ClearLevel::First;
    }
    if (value < static_cast<std::uint64_t>(NecessaryCount3)) {
        return ClearLevel::Second;
    }
    return ClearLevel::Third;
}

void EventTowerMission::SetProgressFromAction(const Prepare::UserMission& entry) {
    // Empty action data resets the count but leaves isFirstPlay as it was; once data has come, the
    // flag stays false for this object.
    if (entry.actionData.empty()) {
        ProgressNow = 0;
    } else {
        ProgressNow = Mission::FirstNumberIn(entry.actionData);
        isFirstPlay = false;
    }
    IsClear = entry.isClear;
    Step = entry.step;
}

void EventTowerMission::SetHardModeMission(const Prepare::HardModeMission& entry) {
    IsCompleteHard = entry.isCompleteHard;
    StepNumClearHard = entry.stepNumClearHard;
    StepNumMaxHard = entry.stepNumMaxHard;
    IsHard = entry.isHard;
}

void EventTowerMission::SetValidateUnit(const Unit& team) {
    // Needs a mission made by FromMst, which is where masterData gets filled.
    IsSatisfyLimitation = Mission::MissionWraperExtension::IsValidate(*masterData, team);
}

}  // namespace Brevant::App::ClientData

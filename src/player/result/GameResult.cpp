/*
 * Applies a play's end answer to the player's model and packs it with before and after copies of
 * the members for the result screen. Create does this in a fixed order: copy the members, fill in
 * the event data, update the model, then move the answer into the record. The accessors afterwards
 * read that stored answer and return null or 0 when it is of another kind. Since Create changes
 * the shared DataManager, it should run once per answer.
 */
#include "player/result/GameResult.h"

#include <array>
#include <cstddef>
#include <utility>

#include "player/DataManager.h"
#include "player/GameResultResExt.h"

namespace Brevant::App::GameResult {
namespace {

using Parameter = Data::TypeMap::GameResult::Parameter;
using EventData = Data::TypeMap::GameResult::EventData;
using Core::Manager::DataManager;

// The team's three in slot order, then the helper's member. A member the player does not own still
// has its id in the answer; a play without a helper names nobody.
std::array<std::int32_t, 4> bonusOwners(const GameResult::MemberList& preGameMembers, const Parameter& reply,
                                        const std::shared_ptr<ClientData::Helper>& helper) {
    // Slots with no member record stay 0. With two records and no helper, the last two of the four
    // ids are 0.
    std::array<std::int32_t, 4> ids{};
    for (std::size_t i = 0; i < 3 && i < reply.member.size(); ++i) {
        ids[i] = preGameMembers[i] ? preGameMembers[i]->MemberId() : reply.member[i].memberId;
    }
    ids[3] = helper && helper->GetMember() ? helper->GetMember()->MemberMstId() : 0;
    return ids;
}

void applyTutorial(const Parameter::Mission& reply) {
    if (!reply.tutorialData) {
        return;
    }
    const auto& tutorial = *reply.tutorialData;
    DataManager::Instance().Tutorial().SetTutorialStep(
        static_cast<ClientData::TutorialStep>(tutorial.process), tutorial.isClear, tutorial.isStageClear);
}

// The reply kind's own effects on the model and on the play's flags. An event's missions keep its event
// data, which the result pages read for the steps climbed and the macarons counted.
void applyKind(Reply& reply, Missions& missions) {
    // A score attack answer matches no branch here, so the mission flags keep the values they came
    // in with.
    auto& data = DataManager::Instance();
    if (const auto* tower = std::get_if<Parameter::Tower>(&reply)) {
        data.GetMissions().EventTower().SetClearInfo(tower->eventData);
        missions.isMusicMissionClear = tower->eventData.stage.baseStep == Define::GameDefine::MaxMissionStep;
    } else if (const auto* macaron = std::get_if<Parameter::Macaron>(&reply)) {
        data.GetMissions().EventMacaron().SetClearInfo(macaron->eventData);
        const auto& bonus = macaron->eventData.bonusResult;
        // Without a bonus result the flag is reset to false, but the macaron number keeps its
        // earlier value, so the flag has to be read first.
        data.IsClearBonusStage = !bonus.empty() && bonus.front().isClear;
        if (!bonus.empty()) {
            data.BonusStageMacaronNum = bonus.front().macaron.after;
        }
    } else if (const auto* mission = std::get_if<Parameter::Mission>(&reply)) {
        missions.isMusicMissionClear = mission->mission.stage.isFirstClear;
        missions.isMusicMissionAreaComplete = mission->mission.stage.isAreaComplete;
    }
}

// Hands out a mutable pointer into the reply, so that Create can complete the event data in place
// before the reply is moved into the record.
EventData* eventDataOf(Reply& reply) {
    if (auto* tower = std::get_if<Parameter::Tower>(&reply)) {
        return &tower->eventData;
    }
    if (auto* macaron = std::get_if<Parameter::Macaron>(&reply)) {
        return &macaron->eventData;
    }
    return nullptr;
}

}  // namespace

// The reply goes into shared storage, so copies of a GameResult see the same answer, including a
// list replaced through SetOpenSecretMission.
GameResult::GameResult(Reply reply, std::shared_ptr<ClientData::Music> music,
                       std::shared_ptr<ClientData::Helper> helper, App::GameResult::Missions missions,
                       MemberList preGameMembers, MemberList members, std::vector<std::int32_t> memberExp,
                       Mode gameMode)
    : Missions(std::move(missions)),
      PreGameMembers(std::move(preGameMembers)),
      Members(std::move(members)),
      Music(std::move(music)),
      Helper(std::move(helper)),
      GameMode(gameMode),
      MemberExp(std::move(memberExp)),
      source(std::make_shared<Reply>(std::move(reply))) {}

std::shared_ptr<GameResult> GameResult::Create(Reply reply, const EraseCounts& eraseCounts,
                                               std::shared_ptr<ClientData::Music> music,
                                               std::shared_ptr<ClientData::Helper> helper,
                                               App::GameResult::Missions missions, Mode gameMode) {
    auto& data = DataManager::Instance();
    // Refers into reply, so reply must not be moved from until the last use of base.
    const Parameter& base = ReplyBase(reply);
    MemberList preGameMembers;
    MemberList members;
    std::vector<std::int32_t> memberExp;
    for (const auto& record : base.member) {
        const auto erased = eraseCounts.find(record.memberId);
        // One count is pushed per member record, 0 when the map lacks the id, which keeps this
        // list aligned with the two member lists.
        memberExp.push_back(erased == eraseCounts.end() ? 0 : erased->second);
        const ClientData::Member* owned = data.MemberList().FindById(record.memberId);
        // The clone must be taken before UpdateGameResult below; otherwise the before-copy could
        // already show the play's outcome. A member not owned still gets a null entry, so the
        // indexes match.
        preGameMembers.push_back(owned ? std::shared_ptr<ClientData::Member>(owned->Clone()) : nullptr);
        Data::TypeMap::Member::ServerMemberData after;
        ClientData::GameResultResExt::UpdateFrom(after, record);
        // The after-copy is built from the answer's record alone, so it exists for members the
        // player does not own too.
        members.push_back(std::make_shared<ClientData::Member>(after, nullptr));
    }
    if (EventData* eventData = eventDataOf(reply)) {
        eventData->FormatMember(bonusOwners(preGameMembers, base, helper));
    }
    data.MemberList().UpdateGameResult(base.member);
    if (const auto* mission = std::get_if<Parameter::Mission>(&reply)) {
        applyTutorial(*mission);
    }
    // Runs after the member list has taken the answer, so that the teams are synchronized with the
    // updated members.
    data.Units.SyncMembers();
    // Changes missions by reference, so it has to come before missions is moved into the result.
    applyKind(reply, missions);
    data.CacheUserData();
    if (const auto* scoreAttack = std::get_if<Parameter::ScoreAttack>(&reply)) {
        data.User().TotalWeekHighScore = scoreAttack->scoreAttack.totalScore;
    }
    return std::make_shared<GameResult>(std::move(reply), std::move(music), std::move(helper),
                                        std::move(missions), std::move(preGameMembers), std::move(members),
                                        std::move(memberExp), gameMode);
}

// A 0 can mean a mission answer with no stars or an answer of another kind; Stage() tells them
// apart, being null only for the latter.
std::int32_t GameResult::Star() const {
    return mission() ? mission()->result.star : 0;
}

// The pointer leads into the stored reply, so it is valid only while a GameResult sharing that
// reply exists. The same holds for the pointer accessors below.
const std::vector<std::int32_t>* GameResult::StarUpRewardItem() const {
    return mission() ? &mission()->result.starUpRewardItem : nullptr;
}

const GameResult::GameResultRes::Stage* GameResult::Stage() const {
    return mission() ? &mission()->mission.stage : nullptr;
}

const std::vector<Parameter::TreasureResData>* GameResult::TreasureList() const {
    return mission() ? &mission()->treasureList : nullptr;
}

// Mission and tower answers each carry their own treasure list, so for a given result at most one
// of the two accessors is non-null.
const std::vector<Parameter::TreasureResData>* GameResult::TowerTreasureList() const {
    const auto* tower = std::get_if<Parameter::Tower>(source.get());
    return tower ? &tower->treasureList : nullptr;
}

const GameResult::GameResultRes::ScoreAttackResult* GameResult::ScoreAttack() const {
    const auto* scoreAttack = std::get_if<Parameter::ScoreAttack>(source.get());
    return scoreAttack ? &scoreAttack->scoreAttack : nullptr;
}

const std::vector<GameResult::GameResultRes::OpenSecretMission>* GameResult::OpenSecretMission() const {
    return mission() ? &mission()->openSecretMission : nullptr;
}

// For the other kinds the list passed in is dropped silently. A pointer from OpenSecretMission()
// sees the new list, but references to its old elements are no longer valid.
void GameResult::SetOpenSecretMission(std::vector<GameResultRes::OpenSecretMission> missions) {
    if (auto* played = std::get_if<Parameter::Mission>(source.get())) {
        played->openSecretMission = std::move(missions);
    }
}

}  // namespace Brevant::App::GameResult

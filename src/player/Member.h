#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/GrowthInfo.h"
#include "player/Helper.h"
#include "player/MemberWraper.h"

namespace Brevant::App::ClientData {

// One character card as screens, teams and the board use it: its level score plus the bonuses of the
// coming play, over the data source it reads its level from.
class Member {
public:
    using MemberRow = MemberWraper::MemberRow;

    // A stand-in for board pieces that need no real member: a plain row at level 1, not owned.
    Member(std::int32_t memberId, std::int32_t personalId);
    // An owned member at level 1.
    Member(std::int32_t memberMstID, bool newFlag);
    // Shares the helper's data source.
    Member(const Helper& helper, bool newFlag);
    explicit Member(std::shared_ptr<MemberRow> source);
    // Owned when the player's member list holds this member id.
    explicit Member(std::shared_ptr<MemberWraper> source);
    // The row is found again from the record's member id.
    Member(const MemberWraper::ServerMemberData& serverData, std::shared_ptr<MemberRow> memberMD);
    // A copy of the other's source; the bonuses of its play are not carried over.
    Member(const Member& other);
    Member& operator=(const Member&) = delete;
    virtual ~Member() = default;

    virtual std::unique_ptr<Member> Clone() const { return std::make_unique<Member>(*this); }

    std::int32_t MemberId() const { return member->MemberMstId(); }
    std::int32_t PersonalId() const { return member->PersonalMstId(); }
    std::string PersonalName() const { return member->PersonalName(); }
    // Skill-viewer boards show every member in one group.
    std::int32_t GroupId() const;
    std::int32_t UnitId() const { return member->UnitId(); }
    std::int32_t GradeId() const { return member->ClassId(); }
    std::int32_t CostumeId() const { return member->CostumeMstId(); }
    // The character's number in the official list, which orders the member lists.
    std::int32_t OfficialNo() const { return member->OfficialNo(); }
    std::string CostumeName() const { return member->CostumeName(); }
    std::shared_ptr<MemberRow> GetMemberMD() const { return member->MemberMst(); }
    const std::shared_ptr<MemberWraper>& Source() const { return member; }
    GrowthInfo& Growth() const { return member->Growth(); }

    std::int32_t CurrentScore() const { return member->Score(); }
    std::int32_t NextLevelScore() const { return member->SimulateScore(member->Level() + 1); }
    std::int32_t GetLevelScore(std::int32_t level) const { return member->SimulateScore(level); }
    std::int32_t FinalScore() const;

    const CenterSkill& ActiveSkill() const { return member->GetCenterSkill(); }
    void SetActiveSkill(CenterSkill skill) { member->SetCenterSkill(std::move(skill)); }
    const SupportSkill& PassiveSkill() const { return member->GetSupportSkill(); }

    std::int32_t Exp() const { return Growth().Exp; }
    std::int32_t NextExp() const { return Growth().NextExp(); }
    float Progress() const { return Growth().Ratio(); }
    // The experience one level-up ticket gives; 1000 without the configuration row.
    static std::int32_t LevelTicketExperience();
    std::int32_t SimulateAddedExp(std::int32_t ticketCount) const;

    double CardBonus = 0;
    void SetTeamBonus(std::int32_t value);
    std::int32_t GetTeamBonus() const { return teamBonus; }
    void ResetBonus();

    void BreakLimit() { member->LimitBreak(); }
    void UpdateGameResult(const MemberWraper::ResultMember& serverData) { member->UpdateFrom(serverData); }

    bool IsNew() const { return isNew; }
    void ClearIsNew() { isNew = false; }
    bool IsHave = false;

    void SetEventBoostIcon(Engine::SceneObject& iconSmall, Engine::SceneObject& iconLarge) {
        member->SetEventBoostIcon(iconSmall, iconLarge);
    }
    void SetEventBoostIconWithMaster(const std::vector<MemberWraper::EventEffect>* boosts,
                                     Engine::SceneObject& iconSmall, Engine::SceneObject& iconLarge) {
        member->SetEventBoostIconWithMaster(boosts, iconSmall, iconLarge);
    }
    static void SetMissionBoostIcon(Engine::SceneObject& icon, bool isShowMissionBonus) {
        MemberWraper::SetMissionBoostIcon(icon, isShowMissionBonus);
    }

    std::string DumpScore() const;

    // 0 without a member row.
    static std::int32_t ConvertMemberIdToPersonalId(std::int32_t memberId);
    static Define::GameDefine::Personal ConvertMemberIdToPersonalType(std::int32_t memberId) {
        return static_cast<Define::GameDefine::Personal>(ConvertMemberIdToPersonalId(memberId));
    }

private:
    std::shared_ptr<MemberWraper> member;
    bool isNew = false;
    std::int32_t teamBonus = 0;
};

}  // namespace Brevant::App::ClientData

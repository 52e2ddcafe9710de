/*
 * Builds a card over a MemberWraper and adds the play's bonuses to its score. The constructors
 * differ in where that source comes from and in how IsHave and isNew are set. Experience and base
 * score are read from the source on each call, while the team and card bonuses live in the Member
 * itself until ResetBonus clears them.
 */
#include "player/Member.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "foundation/extensions/IntegerStyle.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/TeamBonus.h"
#include "player/skills/SkillViewerMode.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::BrevantConfigMstExtension;
using Data::TypeMap::MasterData::MemberMasterTables;

namespace {

std::shared_ptr<MemberWraper> standInSource(std::int32_t memberId, std::int32_t personalId) {
    auto row = std::make_shared<MemberWraper::MemberRow>();
    row->memberMstId = memberId;
    row->personalMstId = personalId;
    row->costumeMstId = 1;
    row->scoreInitial = 100;
    row->isRelease = 1;
    return MemberWraper::FromMst(std::move(row), 1);
}

}  // namespace

// The second argument's type picks the overload: Member(5, 0) lands here, Member(5, false) makes
// an owned member.
Member::Member(std::int32_t memberId, std::int32_t personalId)
    : member(standInSource(memberId, personalId)) {}

Member::Member(std::int32_t memberMstID, bool newFlag)
    : IsHave(true), member(MemberWraper::FromMst(memberMstID, 1)), isNew(newFlag) {}

Member::Member(const Helper& helper, bool newFlag)
    : IsHave(true), member(helper.GetMember()), isNew(newFlag) {}

Member::Member(std::shared_ptr<MemberRow> source) : Member(MemberWraper::FromMst(std::move(source), 1)) {}

Member::Member(std::shared_ptr<MemberWraper> source) : member(std::move(source)), isNew(member->IsNew()) {
    // IsHave is declared before member, so it is set here, once member can be read.
    IsHave = Core::Manager::DataManager::Instance().MemberList().HasMemberMstId(member->MemberMstId());
}

Member::Member(const MemberWraper::ServerMemberData& serverData, std::shared_ptr<MemberRow> /*memberMD*/)
    : IsHave(true), member(MemberWraper::FromData(&serverData)), isNew(member->IsNew()) {}

Member::Member(const Member& other)
    : IsHave(other.IsHave), member(other.member->Clone()), isNew(other.isNew) {}

std::int32_t Member::GroupId() const {
    constexpr std::int32_t skillViewerGroup = 2;
    return SkillViewerMode::Current().on ? skillViewerGroup : member->GroupId();
}

std::int32_t Member::FinalScore() const {
    // The card bonus loses its fraction before it is added: score 500, card bonus 12.9 and team
    // bonus 30 give 542.
    return CurrentScore() + static_cast<std::int32_t>(std::trunc(CardBonus)) + teamBonus;
}

std::int32_t Member::LevelTicketExperience() {
    const auto row = BrevantConfigMstExtension::GetByName(MemberMasterTables::Current().configs,
                                                          "maxValue_LevelTicketExperience");
    if (!row) {
        return 1000;
    }
    // A row whose text does not parse gives 0, unlike a missing row.
    return Extensions::IntegerStyle::Parse<std::int32_t>(row->configData).value_or(0);
}

std::int32_t Member::SimulateAddedExp(std::int32_t ticketCount) const {
    // The sum is not stopped at the next level: 250 held and 3 tickets of 1000 give 3250.
    return Exp() + ticketCount * LevelTicketExperience();
}

void Member::SetTeamBonus(std::int32_t value) {
    // Worked out from the score at this moment, so a later level change leaves the stored bonus as
    // it was until the next call.
    teamBonus = TeamBonus::CalcTeamBonus(CurrentScore(), value);
}

void Member::ResetBonus() {
    teamBonus = 0;
    CardBonus = 0;
}

std::string Member::DumpScore() const {
    std::ostringstream line;
    // Card is printed with its fraction but enters Total without it, so the printed parts may not
    // add up exactly.
    line << MemberId() << ":Score: " << CurrentScore() << ", Team: " << teamBonus << ", Card: " << CardBonus
         << ", Total: " << FinalScore();
    Debug::Log(line.str());
    return line.str();
}

std::int32_t Member::ConvertMemberIdToPersonalId(std::int32_t memberId) {
    const auto row = MemberMasterTables::Current().members.GetSingleData(memberId);
    return row ? row->personalMstId : 0;
}

}  // namespace Brevant::App::ClientData

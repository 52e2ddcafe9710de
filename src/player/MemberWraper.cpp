/*
 * Wraps a member record, a master row at a level, or nothing in one kind of source and derives
 * names, score, skills and icons from it. The concrete source supplies id, level and experience;
 * the shared methods use these to look up rows and build skill and growth views, which they keep
 * for later calls. Those views are snapshots, so a change of level or experience must drop or
 * replace them, as the player's own source does through clearInfo.
 */
#include "player/MemberWraper.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/GameResultResExt.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberExperienceMstTableExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::MemberExperienceMstTableExtension;
using Data::TypeMap::MasterData::MemberMasterTables;

namespace {

// A missing row reads as zero or the empty text.
template <class Row, class Field>
Field fieldOf(const std::shared_ptr<Row>& row, Field Row::*field) {
    return row ? (*row).*field : Field{};
}

bool leavesEventIcons() {
    using Mode = Define::GameDefine::GameMode;
    const Mode mode = Core::Manager::DataManager::Instance().GameMode;
    return mode == Mode::Mission || mode == Mode::Extra;
}

}  // namespace

std::shared_ptr<MemberWraper> MemberWraper::FromMst(std::shared_ptr<MemberRow> master, std::int32_t level) {
    // Record reads its member id straight from the row, so a null row must not reach it; Nullable
    // answers with id 0 and level 1 instead.
    if (!master) {
        return std::make_shared<Nullable>();
    }
    return std::make_shared<Record>(std::move(master), level);
}

std::shared_ptr<MemberWraper> MemberWraper::FromMst(std::int32_t memberMstId, std::int32_t level) {
    return FromMst(MemberMasterTables::Current().members.GetSingleData(memberMstId), level);
}

std::shared_ptr<MemberWraper> MemberWraper::FromData(const ServerMemberData* server) {
    if (!server) {
        return std::make_shared<Nullable>();
    }
    return std::make_shared<User>(*server);
}

std::shared_ptr<MemberWraper> MemberWraper::FromData(std::shared_ptr<const HelperServerData> helper) {
    if (!helper) {
        return std::make_shared<Nullable>();
    }
    return std::make_shared<Helper>(std::move(helper));
}

// Level() keeps its value here, so both views are built for one level higher and stored over the
// cached ones: a source at level 5 then shows growth and support skill for level 6. A second call
// gives 6 again, and clearInfo leads back to 5.
void MemberWraper::LimitBreak() {
    growthInfo = std::make_unique<GrowthInfo>(Level() + 1, 0);
    supportSkill = std::make_unique<SupportSkill>(MemberMstId(), Level() + 1);
}

std::shared_ptr<MemberWraper::MemberRow> MemberWraper::MemberMst() {
    if (!memberMst) {
        memberMst = MemberMasterTables::Current().members.GetSingleData(MemberMstId());
    }
    return memberMst;
}

std::shared_ptr<MemberWraper::PersonalRow> MemberWraper::PersonalMst() {
    if (!personalMst) {
        personalMst = MemberMasterTables::Current().personals.GetSingleData(PersonalMstId());
    }
    return personalMst;
}

std::shared_ptr<MemberWraper::CostumeRow> MemberWraper::CostumeMst() {
    if (!costumeMst) {
        costumeMst = MemberMasterTables::Current().costumes.GetSingleData(CostumeMstId());
    }
    return costumeMst;
}

// The id comes out of the member row, so PersonalMst needs two lookups in turn; with no member row
// the personal table is asked for id 0.
std::int32_t MemberWraper::PersonalMstId() {
    return fieldOf(MemberMst(), &MemberRow::personalMstId);
}
std::int32_t MemberWraper::CostumeMstId() {
    return fieldOf(MemberMst(), &MemberRow::costumeMstId);
}
std::int32_t MemberWraper::GroupId() {
    return fieldOf(PersonalMst(), &PersonalRow::groupId);
}
std::int32_t MemberWraper::UnitId() {
    return fieldOf(PersonalMst(), &PersonalRow::unitId);
}
std::int32_t MemberWraper::ClassId() {
    return fieldOf(PersonalMst(), &PersonalRow::classId);
}
std::int32_t MemberWraper::OfficialNo() {
    return fieldOf(PersonalMst(), &PersonalRow::officialNo);
}
std::string MemberWraper::PersonalName() {
    return fieldOf(PersonalMst(), &PersonalRow::personalName);
}
std::string MemberWraper::CostumeName() {
    return fieldOf(CostumeMst(), &CostumeRow::costumeName);
}

// Level 1 gives scoreInitial unchanged and each further level adds scoreRise: 1000 with a rise of
// 50 makes 1500 at level 11. The unsigned steps matter because signed overflow is undefined in
// C++.
std::int32_t MemberWraper::SimulateScore(std::int32_t level) {
    const auto row = MemberMst();
    if (!row) {
        return 0;
    }
    // Scores wrap as the server's 32-bit arithmetic does.
    const auto rise = static_cast<std::uint32_t>(row->scoreRise) * static_cast<std::uint32_t>(level - 1);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(row->scoreInitial) + rise);
}

// The reference holds until clearInfo or LimitBreak replaces the object behind it.
GrowthInfo& MemberWraper::Growth() {
    if (!growthInfo) {
        growthInfo = std::make_unique<GrowthInfo>(Level(), Exp());
    }
    return *growthInfo;
}

const CenterSkill& MemberWraper::GetCenterSkill() {
    if (!centerSkill) {
        centerSkill = std::make_unique<CenterSkill>(MemberMstId(), CenterSkillLevel(), CenterSkillExp());
    }
    return *centerSkill;
}

const SupportSkill& MemberWraper::GetSupportSkill() {
    if (!supportSkill) {
        supportSkill = std::make_unique<SupportSkill>(MemberMstId(), Level());
    }
    return *supportSkill;
}

// A center skill put in with SetCenterSkill goes too; the next GetCenterSkill builds one from the
// source's own level and experience.
void MemberWraper::clearInfo() {
    centerSkill.reset();
    supportSkill.reset();
    growthInfo.reset();
}

void MemberWraper::SetEventBoostIcon(Engine::SceneObject& iconSmall, Engine::SceneObject& iconLarge) {
    if (leavesEventIcons()) {
        return;
    }
    const std::vector<EventEffect> boosts =
        Core::Manager::DataManager::Instance().GetMissions().GetActiveEventBoosts();
    SetEventBoostIconWithMaster(&boosts, iconSmall, iconLarge);
}

void MemberWraper::SetEventBoostIconWithMaster(const std::vector<EventEffect>* boosts,
                                               Engine::SceneObject& iconSmall,
                                               Engine::SceneObject& iconLarge) {
    if (leavesEventIcons()) {
        return;
    }
    constexpr std::int32_t largeIcon = 2;
    // Hidden first, so that icons used earlier for another member do not stay lit when no boost
    // matches.
    iconSmall.SetActive(false);
    iconLarge.SetActive(false);
    if (!boosts) {
        return;
    }
    for (const EventEffect& boost : *boosts) {
        // The first boost that fits decides. With the center skill at level 2, an entry asking for
        // 3 is passed over, and a later one asking for 1 still shows its icon.
        if (boost.memberId == MemberMstId() && boost.skillLv <= GetCenterSkill().CurrentLevel()) {
            (boost.icon == largeIcon ? iconLarge : iconSmall).SetActive(true);
            return;
        }
    }
}

void MemberWraper::SetMissionBoostIcon(Engine::SceneObject& icon, bool isShowMissionBonus) {
    icon.SetActive(isShowMissionBonus);
}

void MemberWraper::User::UpdateFrom(const ResultMember& result) {
    if (result.memberId != serverData.memberId || result.memberLevel == 0) {
        return;
    }
    GameResultResExt::UpdateFrom(serverData, result);
    // Skills and growth built from the earlier values would otherwise still be returned.
    clearInfo();
}

void MemberWraper::User::LimitBreak() {
    const auto next = MemberExperienceMstTableExtension::GetNextRank(
        MemberMasterTables::Current().experiences, serverData.memberLevel);
    if (!next) {
        Debug::LogWarning(Engine::TypeName(typeid(*this)) + ":これ以上、レベルは上がりません");
        return;
    }
    // The level is copied from the row found in the experience table rather than counted up here,
    // and experience starts again from 0 at that level.
    serverData.memberLevel = next->level;
    serverData.memberLimitBreak += 1;
    serverData.experience = 0;
    clearInfo();
}

}  // namespace Brevant::App::ClientData

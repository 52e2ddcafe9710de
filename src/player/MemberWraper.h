#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/GrowthInfo.h"
#include "player/HelperServerData.h"
#include "player/skills/CenterSkill.h"
#include "player/skills/SupportSkill.h"
#include "services/result/GameResultRecords.h"
#include "services/team/ServerMemberData.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/queries/EventEffectMstExtension.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Brevant::App::ClientData {

// Where a member reads its level, experience and skill levels from: the player's own record, a master
// row at a chosen level, or nothing. The master rows and the growth view are looked up on first use.
class MemberWraper {
public:
    using MemberRow = Data::TypeMap::MasterData::MemberMst;
    using PersonalRow = Data::TypeMap::MasterData::PersonalMst;
    using CostumeRow = Data::TypeMap::MasterData::CostumeMst;
    using ServerMemberData = Data::TypeMap::Member::ServerMemberData;
    using ResultMember = Data::TypeMap::GameResult::GameResultRes::Member;
    using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;

    class User;
    class Record;
    class Helper;
    class Nullable;

    virtual ~MemberWraper() = default;

    // An empty source when there is no row.
    static std::shared_ptr<MemberWraper> FromMst(std::shared_ptr<MemberRow> master, std::int32_t level);
    static std::shared_ptr<MemberWraper> FromMst(std::int32_t memberMstId, std::int32_t level);
    // The source keeps a copy of the record.
    static std::shared_ptr<MemberWraper> FromData(const ServerMemberData* server);
    // The source reads the helper's record, which it shares.
    static std::shared_ptr<MemberWraper> FromData(std::shared_ptr<const HelperServerData> helper);

    virtual bool IsNullable() const { return false; }
    virtual std::int32_t MemberMstId() const = 0;
    virtual std::int32_t Level() const = 0;
    virtual std::int32_t Exp() const { return 0; }
    virtual std::int32_t CenterSkillLevel() const = 0;
    virtual std::int32_t CenterSkillExp() const = 0;
    virtual bool IsNew() const = 0;
    virtual void UpdateFrom(const ResultMember& /*result*/) {}
    // A source without a record of its own only shows the next level's growth and support skill; its
    // level stays.
    virtual void LimitBreak();
    virtual std::shared_ptr<MemberWraper> Clone() const = 0;

    // A missing row is looked up again at the next use.
    std::shared_ptr<MemberRow> MemberMst();
    void SetMemberMst(std::shared_ptr<MemberRow> row) { memberMst = std::move(row); }
    std::shared_ptr<PersonalRow> PersonalMst();
    std::shared_ptr<CostumeRow> CostumeMst();

    std::int32_t PersonalMstId();
    std::int32_t CostumeMstId();
    std::int32_t GroupId();
    std::int32_t UnitId();
    std::int32_t ClassId();
    std::int32_t OfficialNo();
    std::string PersonalName();
    std::string CostumeName();

    std::int32_t Score() { return SimulateScore(Level()); }
    // 0 without a member row.
    std::int32_t SimulateScore(std::int32_t level);
    GrowthInfo& Growth();
    const CenterSkill& GetCenterSkill();
    void SetCenterSkill(CenterSkill skill) { centerSkill = std::make_unique<CenterSkill>(std::move(skill)); }
    const SupportSkill& GetSupportSkill();
    // The master rows stay.
    void clearInfo();

    // The running event's boost icon of this member, large or small as the boost asks, once its center
    // skill has reached the boost's level. Stage missions and extra stages show no event boost, so
    // there the icons are left as they are.
    void SetEventBoostIcon(Engine::SceneObject& iconSmall, Engine::SceneObject& iconLarge);
    // The same over boosts already read; without a list both icons stay hidden.
    void SetEventBoostIconWithMaster(const std::vector<EventEffect>* boosts, Engine::SceneObject& iconSmall,
                                     Engine::SceneObject& iconLarge);
    static void SetMissionBoostIcon(Engine::SceneObject& icon, bool isShowMissionBonus);

protected:
    std::shared_ptr<MemberRow> memberMst;
    std::unique_ptr<CenterSkill> centerSkill;
    std::unique_ptr<SupportSkill> supportSkill;
    std::unique_ptr<GrowthInfo> growthInfo;

private:
    std::shared_ptr<PersonalRow> personalMst;
    std::shared_ptr<CostumeRow> costumeMst;
};

// The player's own member, over its copy of the server's record.
class MemberWraper::User : public MemberWraper {
public:
    explicit User(ServerMemberData record) : serverData(std::move(record)) {}

    std::int32_t MemberMstId() const override { return serverData.memberId; }
    std::int32_t Level() const override { return serverData.memberLevel; }
    std::int32_t Exp() const override { return serverData.experience; }
    std::int32_t CenterSkillLevel() const override { return serverData.skillActiveLevel; }
    std::int32_t CenterSkillExp() const override { return serverData.skillActiveComa; }
    bool IsNew() const override { return serverData.isNew; }
    // Only a result for this member with a level takes effect.
    void UpdateFrom(const ResultMember& result) override;
    // At the top of the level table the member stays as it is.
    void LimitBreak() override;
    std::shared_ptr<MemberWraper> Clone() const override { return std::make_shared<User>(serverData); }

    const ServerMemberData& Data() const { return serverData; }

private:
    ServerMemberData serverData;
};

// A member row shown at a chosen level, for members the player does not hold a record of.
class MemberWraper::Record : public MemberWraper {
public:
    explicit Record(std::shared_ptr<MemberRow> row, std::int32_t level = 1) : simulateLevel(level) {
        memberMst = std::move(row);
    }

    std::int32_t MemberMstId() const override { return memberMst->memberMstId; }
    std::int32_t Level() const override { return simulateLevel; }
    std::int32_t CenterSkillLevel() const override { return 1; }
    std::int32_t CenterSkillExp() const override { return 0; }
    bool IsNew() const override { return false; }
    std::shared_ptr<MemberWraper> Clone() const override {
        return std::make_shared<Record>(memberMst, simulateLevel);
    }

private:
    std::int32_t simulateLevel;
};

// Another player's member lent for a play, read from the prepare answer's record.
class MemberWraper::Helper : public MemberWraper {
public:
    explicit Helper(std::shared_ptr<const HelperServerData> data) : helper(std::move(data)) {}

    std::int32_t MemberMstId() const override { return helper->memberId; }
    std::int32_t Level() const override { return helper->memberLevel; }
    std::int32_t CenterSkillLevel() const override { return helper->skillActiveLevel; }
    std::int32_t CenterSkillExp() const override { return 0; }
    bool IsNew() const override { return false; }
    std::shared_ptr<MemberWraper> Clone() const override { return std::make_shared<Helper>(helper); }

private:
    std::shared_ptr<const HelperServerData> helper;
};

// No member at all.
class MemberWraper::Nullable : public MemberWraper {
public:
    bool IsNullable() const override { return true; }
    std::int32_t MemberMstId() const override { return 0; }
    std::int32_t Level() const override { return 1; }
    std::int32_t CenterSkillLevel() const override { return 1; }
    std::int32_t CenterSkillExp() const override { return 0; }
    bool IsNew() const override { return false; }
    std::shared_ptr<MemberWraper> Clone() const override { return std::make_shared<Nullable>(); }
};

}  // namespace Brevant::App::ClientData

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "player/missions/MissionWraper.h"
#include "storage/kvs/StoredKey.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::App::ClientData::Prefs {

// Which members a member list shows: one flag per character, the leader-skill classes, the support-skill
// types, a costume list and an owned-only switch. Groups, grades and sub-units are shortcuts that switch
// whole sets of characters; how they become character flags is what the kinds below differ in.
class MemberFilter : public Common::Utility::StoredValueBase {
public:
    class AND;
    class OR;
    class Card;

    using Personal = Define::GameDefine::Personal;
    using RuleType = Mission::MissionWraper::Limitation::Rule::Type;
    using Limitation = std::map<RuleType, std::vector<std::int32_t>>;

    enum class FilterMode : std::int32_t { None = 0, Character = 1, Skill = 2, Ability = 3 };
    enum class Group : std::int32_t { None = 0, Orbetta = 2, Selvarra = 4, Others = 16, Default = 22 };
    enum class Grade : std::int32_t {
        None = 0,
        Orbetta1 = 1,
        Orbetta2 = 2,
        Orbetta3 = 4,
        Selvarra1 = 16,
        Selvarra2 = 32,
        Selvarra3 = 64,
        Others1 = 128,
        Others2 = 256,
        Others3 = 512,
    };
    enum class Unit : std::int32_t {
        Unknown = 0,
        Sorrelle = 1,
        Kestra = 2,
        Dunmoor = 4,
        Tavisk = 8,
        Pennick = 16,
        Brannoc = 32,
        UnitFoo = 64,
        Quillmere = 128,
    };
    // The flag index of each character; Num is the count and the mark of an id without index.
    enum class PersonalIndex : std::int32_t {
        OrbettaHead = 0,
        OrbettaTail = 8,
        SelvarraHead = 9,
        SelvarraTail = 17,
        OthersHead = 18,
        OthersTail = 25,
        Num = 26,
    };

    static constexpr std::size_t PersonalCount = 26;
    static constexpr std::size_t SkillCount = 5;
    static constexpr std::size_t AbillityCount = 15;

    MemberFilter();

    // Num, with a warning, for an id without index.
    static PersonalIndex IndexOf(Personal personal);
    // The leader-skill class of a skill type, and the support-skill index of a support effect type.
    static std::size_t SkillClassOf(std::int32_t skillType);
    static std::size_t AbillityIndexOf(std::int32_t effectType);

    // False for an id without index; setting one is ignored.
    bool operator[](Personal personal) const;
    void Set(Personal personal, bool flag);
    std::size_t PersonalFlagLength() const { return personalFlag.size(); }

    bool IsFiltering() const;
    bool IsFilteringForMission() const;
    bool IsCharacterFiltering() const { return !allTrue(personalFlag); }
    bool IsAbillityFiltering() const { return !allTrue(Abillity); }
    bool IsSkillFiltering() const { return !allTrue(Skill); }
    bool IsGroup(Group group) const { return (groupFlag & static_cast<std::int32_t>(group)) != 0; }
    bool IsGrade(Grade grade) const { return (classFlag & static_cast<std::int32_t>(grade)) != 0; }
    bool IsUnit(Unit unit) const { return (unitFlag & static_cast<std::int32_t>(unit)) != 0; }
    bool IsDiffFormat() override;

    void SetIsHaveFilter(bool isOn) { IsHaveMember = isOn; }
    // Each toggle switched off also switches owned-only on.
    void ChangeGroupFlag(Group group, bool isOn);
    void ChangeGradeFlag(Grade grade, bool isOn);
    void ChangeUnitFlag(Unit unit, bool isOn);
    void ChangePersonalFlag(Personal personal, bool isOn);
    void ChangeSkillFlag(std::int32_t skillType, bool isOn);
    void ChangeAbillityFlag(std::int32_t abillityType, bool isOn);
    void SetAllSkillFilter(bool flag) { Skill.assign(SkillCount, flag); }
    void SetAllAbillityFilter(bool flag) { Abillity.assign(AbillityCount, flag); }
    void SetAllOrbettaFilter(bool flag);
    void SetAllSelvarraFilter(bool flag);
    void SetAllOthersFilter(bool flag);
    static Group GetGroupFromGrade(Grade grade);
    static Group GetGroupFromUnit(Unit unit);
    void SetPersonsFilter(const std::vector<Data::TypeMap::MasterData::PersonalMst>& persons);
    void ForceSetPersonsFilter(Personal personal, bool flag) { Set(personal, flag); }

    bool IsOk(const Member& member) const;
    // A mission's member limitation as this filter's choices.
    void ApplyLimitation(const Limitation& rule);
    // Rebuilds the character flags from the group, grade and sub-unit bits after a toggle of the given
    // group's set.
    virtual void Apply(std::int32_t group) = 0;

    FilterMode Mode = FilterMode::None;
    std::int32_t groupFlag = static_cast<std::int32_t>(Group::Default);
    std::int32_t classFlag = 0;
    std::int32_t unitFlag = 0;
    std::vector<bool> personalFlag;
    std::vector<bool> Skill;
    std::vector<bool> Abillity;
    std::vector<std::int32_t> constumeIds;
    bool IsHaveMember = false;

    SOLVANE_RECORD(MemberFilter, Mode, groupFlag, classFlag, unitFlag, personalFlag, Skill, Abillity,
                   constumeIds, IsHaveMember)

protected:
    void setRange(std::size_t head, std::size_t tail, bool flag);

private:
    static bool allTrue(const std::vector<bool>& flags);
    void changeBits(std::int32_t& field, std::int32_t bits, bool isOn);
    void setAllOf(std::int32_t group, std::int32_t grades, std::int32_t units, bool flag);
    void applyRule(RuleType type, std::int32_t value);
    void keepOnly(const std::vector<std::int32_t>& personals);
};

// Narrows: a mission's limitation keeps only the characters every stated shortcut allows.
class MemberFilter::AND final : public MemberFilter {
public:
    void Apply(std::int32_t group) override;

    SOLVANE_STORED_KEY(AND, "Brevant.App.ClientData.Prefs.MemberFilter+AND")
};

// Widens: the player's filter of the member list adds the characters of each chosen shortcut.
class MemberFilter::OR final : public MemberFilter {
public:
    void Apply(std::int32_t group) override;
    static void Widen(MemberFilter& filter, std::int32_t group);

    SOLVANE_STORED_KEY(OR, "Brevant.App.ClientData.Prefs.MemberFilter+OR")
};

// Widens like OR, and also tells whether a card's characters are chosen (the collection book's filter).
class MemberFilter::Card final : public MemberFilter {
public:
    void Apply(std::int32_t group) override { OR::Widen(*this, group); }
    // Any listed character chosen, or, in the exact mode, the listed characters being exactly the chosen
    // ones among the first 18.
    bool IsCardMatch(const std::vector<Data::TypeMap::MasterData::CardPersonalMst>& personals) const;
    // The same over the card's character rows in the session's card tables; a card without any matches
    // nothing.
    bool IsCardMatch(const Data::TypeMap::MasterData::CardMst& card) const;

    bool IsShowAllCard = false;
    bool IsAndFilterCard = false;
    bool HasCard = false;

    SOLVANE_RECORD_DERIVED(Card, MemberFilter, IsShowAllCard, IsAndFilterCard, HasCard)
    SOLVANE_STORED_KEY(Card, "Brevant.App.ClientData.Prefs.MemberFilter+Card")
};

}  // namespace Brevant::App::ClientData::Prefs

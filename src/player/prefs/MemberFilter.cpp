/*
 * Decides which members and cards pass the player's filter or a mission's limitation. Group, grade
 * and sub-unit choices are bit fields, and Apply turns them into one flag per character: the AND
 * kind starts from everyone and takes away, the OR kind clears a range and adds to it. IsOk and
 * IsCardMatch read the character flags and not the bit fields, so a changed shortcut shows no
 * effect until Apply has run. Skills and abilities are first mapped to a flag index, with a
 * fallback for types outside the tables.
 */
#include "player/prefs/MemberFilter.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/log/Debug.h"
#include "player/Member.h"
#include "storage/master/CardMasterTables.h"

namespace Brevant::App::ClientData::Prefs {

namespace {
namespace MemberFilterTables {

// Three grade bits per group: 1, 2, 4, then 16, 32, 64, then 128, 256, 512. Bit 8 belongs to no
// group.
constexpr std::int32_t OrbettaGrades = 0x7;
constexpr std::int32_t SelvarraGrades = 0x70;
constexpr std::int32_t OthersGrades = 0x380;
// Sub-unit bits reuse the values of grade bits, so a mask has meaning only against its own field.
constexpr std::int32_t OrbettaUnits = 0x7;
constexpr std::int32_t SelvarraUnits = 0x38;
constexpr std::int32_t QuillmereUnit = 128;
// Both ends are inclusive, and the three ranges cover flags 0 to 25 without a gap.
constexpr std::size_t OrbettaHead = 0, OrbettaTail = 8;
constexpr std::size_t SelvarraHead = 9, SelvarraTail = 17;
constexpr std::size_t OthersHead = 18, OthersTail = 25;
// The characters that have a grade and a sub-unit; the later ones belong to their group only.
constexpr std::size_t RankedTail = 19;
// The exact card match counts the chosen characters among these first ones only.
constexpr std::size_t CardMatchCount = 18;

constexpr std::int32_t bitOf(auto value) {
    return static_cast<std::int32_t>(value);
}

using G = MemberFilter::Group;
using R = MemberFilter::Grade;
using U = MemberFilter::Unit;

// What the group, grade and sub-unit shortcuts mean for one character, by flag index.
struct Membership {
    std::int32_t group, grade, unit;
};

constexpr Membership member(G group, R grade, U unit) {
    return {bitOf(group), bitOf(grade), bitOf(unit)};
}

// The row order must match IndexOf: rows 0 to 8 are ids 101 to 109, rows 9 to 17 are 201 to 209,
// rows 18 and 19 are 401 and 402, rows 20 to 25 are 901 to 906. Swapped rows would still compile
// but give characters each other's grade and sub-unit.
constexpr std::array<Membership, MemberFilter::PersonalCount> Memberships = {{
    member(G::Orbetta, R::Orbetta2, U::Sorrelle),  member(G::Orbetta, R::Orbetta2, U::Sorrelle),
    member(G::Orbetta, R::Orbetta2, U::Dunmoor),   member(G::Orbetta, R::Orbetta1, U::Kestra),
    member(G::Orbetta, R::Orbetta1, U::Dunmoor),   member(G::Orbetta, R::Orbetta1, U::Sorrelle),
    member(G::Orbetta, R::Orbetta3, U::Kestra),    member(G::Orbetta, R::Orbetta3, U::Dunmoor),
    member(G::Orbetta, R::Orbetta3, U::Kestra),    member(G::Selvarra, R::Selvarra2, U::Tavisk),
    member(G::Selvarra, R::Selvarra2, U::Tavisk),  member(G::Selvarra, R::Selvarra2, U::Brannoc),
    member(G::Selvarra, R::Selvarra1, U::Pennick), member(G::Selvarra, R::Selvarra1, U::Tavisk),
    member(G::Selvarra, R::Selvarra1, U::Brannoc), member(G::Selvarra, R::Selvarra3, U::Pennick),
    member(G::Selvarra, R::Selvarra3, U::Pennick), member(G::Selvarra, R::Selvarra3, U::Brannoc),
    member(G::Others, R::Others3, U::Quillmere),   member(G::Others, R::Others1, U::Quillmere),
    member(G::Others, R::None, U::Unknown),        member(G::Others, R::None, U::Unknown),
    member(G::Others, R::None, U::Unknown),        member(G::Others, R::None, U::Unknown),
    member(G::Others, R::None, U::Unknown),        member(G::Others, R::None, U::Unknown),
}};

// Leader-skill class by skill type 0 to 16.
constexpr std::array<std::size_t, 17> SkillClasses = {0, 1, 2, 3, 3, 4, 3, 3, 3, 4, 3, 1, 0, 1, 0, 1, 3};
// The class that types 5 and 9 have in the table, so skills of unlisted types are shown and hidden
// together with those.
constexpr std::size_t FallbackSkillClass = 4;
// The flag that effect type 2 uses.
constexpr std::size_t FallbackAbillityIndex = 1;

// Each class picks one grade bit from all three groups: 145 is 1 + 16 + 128, 290 is 2 + 32 + 256,
// 580 is 4 + 64 + 512. Entry 0 only lets the class number serve as the index.
constexpr std::array<std::int32_t, 4> GradesByClass = {0, 145, 290, 580};

}  // namespace MemberFilterTables
}  // namespace

using namespace MemberFilterTables;

// Everything starts switched on, so a new filter turns nobody away by character, skill or ability.
MemberFilter::MemberFilter()
    : personalFlag(PersonalCount, true), Skill(SkillCount, true), Abillity(AbillityCount, true) {}

// Packs the scattered character ids into neighbouring flag indexes: 209 becomes 17, 402 becomes 19
// and 906 becomes 25. An id outside the four blocks gives Num, so a caller must check the index
// before using it.
MemberFilter::PersonalIndex MemberFilter::IndexOf(Personal personal) {
    const std::int32_t id = static_cast<std::int32_t>(personal);
    if (id >= 101 && id <= 109) {
        return static_cast<PersonalIndex>(id - 101);
    }
    if (id >= 201 && id <= 209) {
        return static_cast<PersonalIndex>(id - 192);
    }
    if (id == 401 || id == 402) {
        return static_cast<PersonalIndex>(id - 383);
    }
    if (id >= 901 && id <= 906) {
        return static_cast<PersonalIndex>(id - 881);
    }
    Debug::LogWarning("undefined personal : " + std::to_string(id));
    return PersonalIndex::Num;
}

std::size_t MemberFilter::SkillClassOf(std::int32_t skillType) {
    // A type below the table's range has no class of its own either: it takes the one of the types past it.
    if (skillType < 0 || static_cast<std::size_t>(skillType) >= SkillClasses.size()) {
        return FallbackSkillClass;
    }
    return SkillClasses[static_cast<std::size_t>(skillType)];
}

std::size_t MemberFilter::AbillityIndexOf(std::int32_t effectType) {
    // Effect types count from 1 and flags from 0, so type 1 reads flag 0; zero, negative and too
    // large types share the fallback.
    if (effectType < 1 || effectType > static_cast<std::int32_t>(AbillityCount)) {
        return FallbackAbillityIndex;
    }
    return static_cast<std::size_t>(effectType - 1);
}

bool MemberFilter::operator[](Personal personal) const {
    const auto index = static_cast<std::size_t>(IndexOf(personal));
    // An index past the flags reads as not chosen instead of reaching outside the list.
    return index < personalFlag.size() && personalFlag[index];
}

void MemberFilter::Set(Personal personal, bool flag) {
    const auto index = static_cast<std::size_t>(IndexOf(personal));
    if (index < personalFlag.size()) {
        personalFlag[index] = flag;
    }
}

bool MemberFilter::IsFiltering() const {
    return IsCharacterFiltering() || IsAbillityFiltering() || IsSkillFiltering() || !constumeIds.empty();
}

bool MemberFilter::IsFilteringForMission() const {
    // Here the group and sub-unit bits count as filtering by themselves, even while every
    // character flag is on. The group is compared with Default because ApplyLimitation stores that
    // when a rule names no group.
    return IsCharacterFiltering() || groupFlag != bitOf(Group::Default) || unitFlag != 0 ||
           IsAbillityFiltering() || IsSkillFiltering() || !constumeIds.empty();
}

bool MemberFilter::IsDiffFormat() {
    // The lengths matter because IsOk indexes the skill and ability flags unchecked and setRange
    // fills fixed positions; lists of another length would be overrun.
    return Skill.size() != SkillCount || Abillity.size() != AbillityCount ||
           personalFlag.size() != PersonalCount;
}

bool MemberFilter::allTrue(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

void MemberFilter::changeBits(std::int32_t& field, std::int32_t bits, bool isOn) {
    // May carry several bits at once. Switching something off also limits the list to owned
    // members, and switching it on again does not lift that limit.
    field = isOn ? field | bits : field & ~bits;
    if (!isOn) {
        IsHaveMember = true;
    }
}

void MemberFilter::ChangeGroupFlag(Group group, bool isOn) {
    changeBits(groupFlag, bitOf(group), isOn);
}
void MemberFilter::ChangeGradeFlag(Grade grade, bool isOn) {
    changeBits(classFlag, bitOf(grade), isOn);
}
void MemberFilter::ChangeUnitFlag(Unit unit, bool isOn) {
    changeBits(unitFlag, bitOf(unit), isOn);
}

void MemberFilter::ChangePersonalFlag(Personal personal, bool isOn) {
    Set(personal, isOn);
    IsHaveMember = IsHaveMember || !isOn;
}

void MemberFilter::ChangeSkillFlag(std::int32_t skillType, bool isOn) {
    // The number is used directly as a flag index, without the mapping of SkillClassOf. A bad one,
    // negative included, throws std::out_of_range before IsHaveMember changes.
    Skill.at(static_cast<std::size_t>(skillType)) = isOn;
    IsHaveMember = IsHaveMember || !isOn;
}

void MemberFilter::ChangeAbillityFlag(std::int32_t abillityType, bool isOn) {
    // Counts from 0, unlike the effect types that AbillityIndexOf takes.
    Abillity.at(static_cast<std::size_t>(abillityType)) = isOn;
    IsHaveMember = IsHaveMember || !isOn;
}

// Sets or clears a whole group's shortcuts together. Unlike changeBits it leaves IsHaveMember
// alone, and the character flags follow only at the next Apply.
void MemberFilter::setAllOf(std::int32_t group, std::int32_t grades, std::int32_t units, bool flag) {
    const auto apply = [flag](std::int32_t& field, std::int32_t bits) {
        field = flag ? field | bits : field & ~bits;
    };
    apply(groupFlag, group);
    apply(classFlag, grades);
    apply(unitFlag, units);
}

void MemberFilter::SetAllOrbettaFilter(bool flag) {
    setAllOf(bitOf(Group::Orbetta), OrbettaGrades, OrbettaUnits, flag);
}
void MemberFilter::SetAllSelvarraFilter(bool flag) {
    setAllOf(bitOf(Group::Selvarra), SelvarraGrades, SelvarraUnits, flag);
}
void MemberFilter::SetAllOthersFilter(bool flag) {
    setAllOf(bitOf(Group::Others), OthersGrades, 0, flag);
}

MemberFilter::Group MemberFilter::GetGroupFromGrade(Grade grade) {
    const std::int32_t bits = bitOf(grade);
    // Expects a single bit: a combination such as 3 matches none of the tests and ends up as
    // Others.
    if (bits == 1 || bits == 2 || bits == 4) {
        return Group::Orbetta;
    }
    return bits == 16 || bits == 32 || bits == 64 ? Group::Selvarra : Group::Others;
}

MemberFilter::Group MemberFilter::GetGroupFromUnit(Unit unit) {
    const std::int32_t bits = bitOf(unit);
    if (bits == 1 || bits == 2 || bits == 4) {
        return Group::Orbetta;
    }
    return bits == 8 || bits == 16 || bits == 32 ? Group::Selvarra : Group::Others;
}

void MemberFilter::SetPersonsFilter(const std::vector<Data::TypeMap::MasterData::PersonalMst>& persons) {
    // Replaces the earlier choice and restores the full length; an empty list therefore leaves no
    // character chosen.
    personalFlag.assign(PersonalCount, false);
    for (const auto& person : persons) {
        Set(static_cast<Personal>(person.personalMstId), true);
    }
}

// A member has to pass every test in turn. An empty costume list sets no limit, whereas a
// character whose flag is off is always turned away.
bool MemberFilter::IsOk(const Member& member) const {
    if (IsHaveMember && !member.IsHave) {
        return false;
    }
    if (!constumeIds.empty() &&
        std::find(constumeIds.begin(), constumeIds.end(), member.CostumeId()) == constumeIds.end()) {
        return false;
    }
    if (!(*this)[static_cast<Personal>(member.PersonalId())]) {
        return false;
    }
    // Types are mapped before the lookup because several share a flag: skill types 3 and 4 both
    // read class 3.
    return Skill[SkillClassOf(static_cast<std::int32_t>(member.ActiveSkill().SkillType()))] &&
           Abillity[AbillityIndexOf(static_cast<std::int32_t>(member.PassiveSkill().Type()))];
}

void MemberFilter::applyRule(RuleType type, std::int32_t value) {
    switch (type) {
        case RuleType::Group:
            // A negative group names no group; a shift by it would be no bit at all.
            if (value >= 0) {
                // Group number n sets bit n, so 2 adds 4. The remainder keeps the shift inside 32
                // bits, which makes 33 the same group as 1.
                groupFlag |= 1 << (value % 32);
            }
            break;
        case RuleType::Unit:
            // Units count from 1: unit 1 is bit 1 and unit 8 is bit 128. Other numbers are
            // ignored.
            if (value >= 1 && value <= 8) {
                unitFlag |= 1 << (value - 1);
            }
            break;
        case RuleType::Class:
            if (value >= 1 && value <= 3) {
                // Class 2 adds 290, one grade bit in each of the groups, so the rule holds
                // whichever group a character is in.
                classFlag |= GradesByClass[static_cast<std::size_t>(value)];
            }
            break;
        case RuleType::ActiveSkill:
            Skill.assign(SkillCount, false);
            // A value past the last class takes the last flag; a negative one leaves all of them
            // off, and then no member passes.
            if (value >= 0) {
                Skill[std::min<std::size_t>(static_cast<std::size_t>(value), SkillCount - 1)] = true;
            }
            break;
        case RuleType::Costume:
            constumeIds.push_back(value);
            break;
        default:
            // Characters are kept after the shortcuts are applied; support skills are not the member
            // list's to limit.
            break;
    }
}

// Narrows and never adds: a character stays on only if it was on before and is listed.
void MemberFilter::keepOnly(const std::vector<std::int32_t>& personals) {
    for (Personal personal : Define::GameDefine::PersonalList) {
        const bool listed = std::find(personals.begin(), personals.end(),
                                      static_cast<std::int32_t>(personal)) != personals.end();
        Set(personal, (*this)[personal] && listed);
    }
}

void MemberFilter::ApplyLimitation(const Limitation& rule) {
    // Cleared first, because applyRule only adds bits and an earlier choice would otherwise remain
    // in them.
    groupFlag = classFlag = unitFlag = 0;
    for (const auto& [type, values] : rule) {
        for (std::int32_t value : values) {
            applyRule(type, value);
        }
    }
    if (groupFlag == 0) {
        // Default stands for no group limit; AND::Apply then skips its group step and keeps all
        // three ranges.
        groupFlag = bitOf(Group::Default);
    }
    // Apply rewrites the character flags from the bits, so the rule's own character list can be
    // applied only afterwards; done earlier, it would be overwritten.
    Apply(0);
    if (const auto personals = rule.find(RuleType::Personal); personals != rule.end()) {
        keepOnly(personals->second);
    }
}

void MemberFilter::setRange(std::size_t head, std::size_t tail, bool flag) {
    // The tail is inclusive while std::fill wants the position after the last, hence the + 1. The
    // range is not checked against the list's length.
    std::fill(personalFlag.begin() + static_cast<std::ptrdiff_t>(head),
              personalFlag.begin() + static_cast<std::ptrdiff_t>(tail) + 1, flag);
}

// Recomputes all characters, whatever group is passed. With Sorrelle and Orbetta2 chosen and no
// group limit, the sub-unit leaves flags 0, 1 and 5, and the grade then leaves 0 and 1.
void MemberFilter::AND::Apply(std::int32_t /*group*/) {
    setRange(0, PersonalCount - 1, true);
    if (groupFlag != bitOf(Group::Default)) {
        setRange(OrbettaHead, OrbettaTail, IsGroup(Group::Orbetta));
        setRange(SelvarraHead, SelvarraTail, IsGroup(Group::Selvarra));
        setRange(OthersHead, OthersTail, IsGroup(Group::Others));
    }
    const auto narrowBy = [this](std::int32_t field, std::int32_t Membership::*bit) {
        // An empty field means no limit, not that nobody fits.
        if (field == 0) {
            return;
        }
        // The characters after RankedTail have neither grade nor sub-unit, so either choice rules
        // them out.
        setRange(RankedTail + 1, PersonalCount - 1, false);
        for (std::size_t i = 0; i <= RankedTail; ++i) {
            personalFlag[i] = personalFlag[i] && (Memberships[i].*bit & field) != 0;
        }
    };
    narrowBy(unitFlag, &Membership::unit);
    narrowBy(classFlag, &Membership::grade);
}

void MemberFilter::OR::Apply(std::int32_t group) {
    Widen(*this, group);
}

// Clears the range of the group passed, then switches on what any shortcut asks for. With Orbetta1
// and Kestra chosen, the grade gives flags 3, 4 and 5 and the sub-unit 3, 6 and 8, so five
// characters stay on where the AND kind would leave only flag 3.
void MemberFilter::OR::Widen(MemberFilter& filter, std::int32_t group) {
    switch (static_cast<Group>(group)) {
        case Group::Orbetta:
            filter.setRange(OrbettaHead, OrbettaTail, false);
            break;
        case Group::Selvarra:
            filter.setRange(SelvarraHead, SelvarraTail, false);
            break;
        case Group::Others:
            filter.setRange(OthersHead, OthersTail, false);
            break;
        default:
            // A number that is none of the three groups starts everyone afresh.
            filter.setRange(0, PersonalCount - 1, false);
            break;
    }
    // Comes before the grades and sub-units, which can add nothing to a range that is already
    // full: Orbetta with one of its grades still gives all nine characters.
    if (filter.IsGroup(Group::Orbetta)) {
        filter.setRange(OrbettaHead, OrbettaTail, true);
    }
    if (filter.IsGroup(Group::Selvarra)) {
        filter.setRange(SelvarraHead, SelvarraTail, true);
    }
    if (filter.IsGroup(Group::Others)) {
        filter.setRange(OthersHead, OthersTail, true);
    }
    const auto widenBy = [&filter](std::int32_t field, std::size_t head, std::size_t tail,
                                   std::int32_t Membership::*bit) {
        for (std::size_t i = head; i <= tail; ++i) {
            // Only switches flags on, so the order of the grade and sub-unit passes makes no
            // difference.
            if ((Memberships[i].*bit & field) != 0) {
                filter.personalFlag[i] = true;
            }
        }
    };
    const std::int32_t grades = filter.classFlag;
    if (grades & OrbettaGrades) {
        widenBy(grades, OrbettaHead, OrbettaTail, &Membership::grade);
    }
    if (grades & SelvarraGrades) {
        widenBy(grades, SelvarraHead, SelvarraTail, &Membership::grade);
    }
    if (grades & OthersGrades) {
        // The two graded characters of this group stand in reverse: flag 19 follows Others1 and
        // flag 18 follows Others3.
        filter.personalFlag[OthersHead + 1] =
            filter.personalFlag[OthersHead + 1] || filter.IsGrade(Grade::Others1);
        filter.personalFlag[OthersHead] = filter.personalFlag[OthersHead] || filter.IsGrade(Grade::Others3);
        // A grade choice in this group drops its six characters without a grade, even when the
        // group shortcut has just switched them on.
        filter.setRange(RankedTail + 1, PersonalCount - 1, false);
    }
    if (filter.unitFlag & OrbettaUnits) {
        widenBy(filter.unitFlag, OrbettaHead, OrbettaTail, &Membership::unit);
    }
    if (filter.unitFlag & SelvarraUnits) {
        widenBy(filter.unitFlag, SelvarraHead, SelvarraTail, &Membership::unit);
    }
}

bool MemberFilter::Card::IsCardMatch(
    const std::vector<Data::TypeMap::MasterData::CardPersonalMst>& personals) const {
    const auto chosen = [this](const auto& row) { return (*this)[static_cast<Personal>(row.personalMstId)]; };
    if (!IsAndFilterCard) {
        // One chosen character on the card is enough; a card without characters does not match.
        return std::any_of(personals.begin(), personals.end(), chosen);
    }
    // The exact mode needs both tests. With 101 and 102 chosen, a card of 101 alone fails by the
    // count, and a card of 101 and 103 has the right count but fails because 103 is not chosen.
    const auto chosenCount = std::count(personalFlag.begin(), personalFlag.begin() + CardMatchCount, true);
    return static_cast<std::size_t>(chosenCount) == personals.size() &&
           std::all_of(personals.begin(), personals.end(), chosen);
}

bool MemberFilter::Card::IsCardMatch(const Data::TypeMap::MasterData::CardMst& card) const {
    using Data::TypeMap::MasterData::CardPersonalMst;
    // A card can have several character rows under one cardPersonalId; they are copied because the
    // other overload takes values, not pointers.
    const auto rows = Data::TypeMap::MasterData::CardMasterTables::Current().personals.GetData(
        [&card](const CardPersonalMst& row) { return row.cardPersonalId == card.cardPersonalId; });
    std::vector<CardPersonalMst> personals;
    personals.reserve(rows.size());
    for (const CardPersonalMst* row : rows) {
        personals.push_back(*row);
    }
    // Without the empty test, a card with no rows would match in the exact mode when none of the
    // counted characters is chosen: 0 equals 0, and all_of is true for an empty list.
    return !personals.empty() && IsCardMatch(personals);
}

}  // namespace Brevant::App::ClientData::Prefs

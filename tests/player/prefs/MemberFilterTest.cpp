/*
 * Tests the member filter behind character and card selection. Group, grade and unit shortcuts are
 * bit masks, and Apply turns them into one flag for each of 26 characters; the AND filter narrows
 * the choice, while the OR and Card filters widen it. IsOk and IsCardMatch then judge members and
 * cards by those flags, by skill classes, costumes and ownership. Mission limitations set the same
 * choices from rule lists. The last tests store filters in the key-value store and read them back,
 * including damaged entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Preferences.h"
#include "player/Member.h"
#include "player/prefs/MemberFilter.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace MemberFilterTests {
namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::Core::Manager::KvsManager;
using Brevant::Data::TypeMap::MasterData::CardMasterTables;
using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::CardPersonalMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::SkillActiveMst;
using Brevant::Data::TypeMap::MasterData::SkillPassiveMst;
using Personal = MemberFilter::Personal;
using RuleType = MemberFilter::RuleType;
using Group = MemberFilter::Group;
using Grade = MemberFilter::Grade;
using Unit = MemberFilter::Unit;

// The filter keeps its masks as plain integers, so scoped enum values need a cast before they can
// be combined or compared.
constexpr auto bits(auto value) {
    return static_cast<std::int32_t>(value);
}

// Turns the flag list into the set of indexes that are on, so that a failed comparison prints the
// characters that differ.
std::set<std::size_t> chosen(const MemberFilter& filter) {
    std::set<std::size_t> indexes;
    for (std::size_t i = 0; i < filter.personalFlag.size(); ++i) {
        if (filter.personalFlag[i]) {
            indexes.insert(i);
        }
    }
    return indexes;
}

// Both ends are included: range(0, 8) is nine indexes. The head must not exceed the tail, or the
// set comes back empty.
std::set<std::size_t> range(std::size_t head, std::size_t tail) {
    std::set<std::size_t> indexes;
    for (std::size_t i = head; i <= tail; ++i) {
        indexes.insert(i);
    }
    return indexes;
}

std::set<std::size_t> all() {
    return range(0, 25);
}

// Members whose leader and support skills are of the kinds a case names, read from their skill rows as
// every member reads them: one member id per pair of kinds.
class MemberSkillFilterTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<SkillActiveMst> actives;
        std::vector<SkillPassiveMst> passives;
        // The leader kinds cover four of the five skill classes: 0 and 14 fall into class 0, 2
        // into class 2, 16 into class 3, and 5 and 100 into class 4. The support kinds are both
        // ends of the valid range, 1 and 15, and the values just outside it, 0 and 16.
        for (std::int32_t leader : {0, 2, 5, 14, 16, 100}) {
            for (std::int32_t support : {0, 1, 15, 16}) {
                SkillActiveMst active;
                // Both skill rows carry the same member id, which is how a member finds its leader
                // and its support skill.
                active.skillActiveMstId = active.memberMstId = idOf(leader, support);
                active.skillLevel = 1;
                active.type = leader;
                active.effectData = "{}";
                actives.push_back(active);
                SkillPassiveMst passive;
                passive.skillPassiveMstId = passive.memberMstId = idOf(leader, support);
                passive.level = 1;
                passive.type = support;
                passive.motionData = R"({"trigger":1,"rate":800,"value1":1150,"value2":3,"effect":5})";
                passives.push_back(passive);
            }
        }
        Fill(MemberMasterTables::Current().skillActives, actives);
        Fill(MemberMasterTables::Current().skillPassives, passives);
    }

    // Support kinds stay below 100, so no two pairs share an id: leader 14 with support 15 gives
    // 1000 + 1400 + 15 = 2415.
    static std::int32_t idOf(std::int32_t leader, std::int32_t support) {
        return 1000 + leader * 100 + support;
    }
    // Only pairs listed in SetUp have skill rows, so a case must choose its kinds from those
    // lists.
    static Member memberOf(std::int32_t personalId, std::int32_t leader = 0, std::int32_t support = 1) {
        return Member(idOf(leader, support), personalId);
    }
};

TEST(MemberFilterTest, CharacterIdsMapToTheirFlagIndexes) {
    // The ids come in four blocks: 101 to 109 take indexes 0 to 8, 201 to 209 take 9 to 17, 401
    // and 402 take 18 and 19, and 901 to 906 take 20 to 25. Every other id gives 26, one past the
    // last flag, and must not be used as a subscript.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {101, 0},  {109, 8},  {201, 9},  {209, 17}, {401, 18}, {402, 19}, {901, 20},
        {906, 25}, {110, 26}, {200, 26}, {403, 26}, {907, 26}, {0, 26},
    };
    for (const auto& [id, index] : cases) {
        EXPECT_EQ(bits(MemberFilter::IndexOf(static_cast<Personal>(id))), index) << id;
    }

    MemberFilter::OR filter;
    filter.Set(static_cast<Personal>(110), false);
    EXPECT_EQ(chosen(filter), all()) << "an id without index is not written";
    // Reading an id without index gives false even while every real flag is on.
    EXPECT_FALSE(filter[static_cast<Personal>(110)]);
    // The last character, at index 25, checks the upper end of the flags that can be written.
    filter.Set(Personal::Pengrave, false);
    EXPECT_FALSE(filter.personalFlag[25]);
}

TEST_F(MemberSkillFilterTest, AFreshFilterPassesEveryMemberAndFiltersNothing) {
    MemberFilter::OR filter;
    EXPECT_FALSE(filter.IsFiltering());
    EXPECT_FALSE(filter.IsFilteringForMission());
    EXPECT_FALSE(filter.IsHaveMember);
    for (Personal personal : Brevant::Define::GameDefine::PersonalList) {
        // These kinds stand for classes 0, 2, 3 and 4, and support 15 is the last ability index,
        // so an initial flag that is off in one of those places would reject a member here.
        for (std::int32_t skill : {0, 2, 16, 100}) {
            EXPECT_TRUE(filter.IsOk(memberOf(static_cast<std::int32_t>(personal), skill, 15)));
        }
    }
}

TEST(MemberFilterTest, EachToggleSwitchedOffTurnsOwnedOnlyOnAndOnAgainLeavesIt) {
    // Lambdas without captures convert to plain function pointers, so six toggles with different
    // signatures fit one table.
    const std::vector<std::pair<std::string, void (*)(MemberFilter&, bool)>> toggles = {
        {"group", [](MemberFilter& f, bool on) { f.ChangeGroupFlag(Group::Orbetta, on); }},
        {"grade", [](MemberFilter& f, bool on) { f.ChangeGradeFlag(Grade::Others1, on); }},
        {"unit", [](MemberFilter& f, bool on) { f.ChangeUnitFlag(Unit::Kestra, on); }},
        {"character", [](MemberFilter& f, bool on) { f.ChangePersonalFlag(Personal::Sorvi, on); }},
        {"skill", [](MemberFilter& f, bool on) { f.ChangeSkillFlag(3, on); }},
        {"ability", [](MemberFilter& f, bool on) { f.ChangeAbillityFlag(14, on); }},
    };
    for (const auto& [name, toggle] : toggles) {
        MemberFilter::OR filter;
        // The first switch to on changes nothing and proves that owned-only is not set by the mere
        // call. Switching off sets it, and switching on again does not clear it, so a user's
        // return to the full choice still shows owned members only.
        toggle(filter, true);
        EXPECT_FALSE(filter.IsHaveMember) << name;
        toggle(filter, false);
        EXPECT_TRUE(filter.IsHaveMember) << name;
        toggle(filter, true);
        EXPECT_TRUE(filter.IsHaveMember) << name;
    }
}

TEST_F(MemberSkillFilterTest, IsOkRejectsOnEachOfItsTests) {
    // Each case changes one thing on a fresh filter, so a rejection can only come from the test it
    // names.
    struct Case {
        std::string name;
        void (*setUp)(MemberFilter&);
        Member member;
        bool ok;
    };
    // Ownership is a flag on the member itself, and a member built by memberOf does not have it
    // set.
    Member owned = memberOf(101);
    owned.IsHave = true;
    std::vector<Case> cases;
    cases.push_back(
        {"owned only, not owned", [](MemberFilter& f) { f.SetIsHaveFilter(true); }, memberOf(101), false});
    cases.push_back({"owned only, owned", [](MemberFilter& f) { f.SetIsHaveFilter(true); }, owned, true});
    cases.push_back({"costume not listed",
                     [](MemberFilter& f) {
                         f.constumeIds = {2, 3};
                     },
                     memberOf(101), false});
    // The member's costume is 1. It passes when 1 is anywhere in the list, in whatever order; an
    // empty list, as in the other cases, puts no limit on costumes.
    cases.push_back({"costume listed", [](MemberFilter& f) { f.constumeIds = {3, 1}; }, memberOf(101), true});
    cases.push_back(
        {"character off", [](MemberFilter& f) { f.Set(Personal::Sefira, false); }, memberOf(101), false});
    // Nothing is switched off here. The id 110 has no flag, reads as not chosen, and so is
    // rejected even by a fresh filter.
    cases.push_back({"character without index", [](MemberFilter&) {}, memberOf(110), false});
    cases.push_back({"leader class 0 off, type 14", [](MemberFilter& f) { f.Skill[0] = false; },
                     memberOf(101, 14), false});
    // Type 100 belongs to none of the first four classes and falls into the last one, class 4.
    cases.push_back({"leader class 4 off, type 100", [](MemberFilter& f) { f.Skill[4] = false; },
                     memberOf(101, 100), false});
    cases.push_back({"leader class 3 off, type 16", [](MemberFilter& f) { f.Skill[3] = false; },
                     memberOf(101, 16), false});
    cases.push_back(
        {"leader class 3 off, type 5", [](MemberFilter& f) { f.Skill[3] = false; }, memberOf(101, 5), true});
    cases.push_back(
        {"support 15 off", [](MemberFilter& f) { f.Abillity[14] = false; }, memberOf(101, 0, 15), false});
    // Support kinds 1 to 15 use index kind - 1. Kinds outside that range, 0 and 16, both fall back
    // to index 1, so switching that index off rejects them while kind 1, at index 0, still passes.
    cases.push_back({"support 0 reads as index 1", [](MemberFilter& f) { f.Abillity[1] = false; },
                     memberOf(101, 0, 0), false});
    cases.push_back({"support 16 reads as index 1", [](MemberFilter& f) { f.Abillity[1] = false; },
                     memberOf(101, 0, 16), false});
    cases.push_back(
        {"support 1 is index 0", [](MemberFilter& f) { f.Abillity[1] = false; }, memberOf(101, 0, 1), true});
    for (const Case& c : cases) {
        MemberFilter::OR filter;
        c.setUp(filter);
        EXPECT_EQ(filter.IsOk(c.member), c.ok) << c.name;
    }
}

TEST(MemberFilterTest, LeaderSkillTypesFallIntoTheirClasses) {
    // The position in the outer list is the class. Class 4 takes whatever the other four do not,
    // including 5, 9, numbers past the known types and negative ones.
    const std::vector<std::vector<std::int32_t>> typesByClass = {
        {0, 12, 14}, {1, 11, 13, 15}, {2}, {3, 4, 6, 7, 8, 10, 16}, {5, 9, 17, 100, -1}};
    for (std::size_t skillClass = 0; skillClass < typesByClass.size(); ++skillClass) {
        for (std::int32_t type : typesByClass[skillClass]) {
            EXPECT_EQ(MemberFilter::SkillClassOf(type), skillClass) << type;
        }
    }
}

// The three masks go into groupFlag, classFlag and unitFlag, and kept lists the flag indexes that
// must be on after Apply.
struct Shortcuts {
    std::string name;
    std::int32_t group, grade, unit;
    std::set<std::size_t> kept;
};

TEST(MemberFilterTest, TheNarrowingRuleKeepsWhatEveryShortcutAllows) {
    // A grade or unit mask of 0 sets no limit. Bits within one mask add up, and the masks then cut
    // each other. With the Selvarra group, Tavisk gives 9, 10 and 13 while Sorrelle's 0, 1 and 5
    // lie outside the group and drop out. Grade Orbetta2 allows 0, 1 and 2, unit Sorrelle 0, 1 and
    // 5, so both together leave 0 and 1.
    const std::vector<Shortcuts> cases = {
        {"nothing stated", bits(Group::Default), 0, 0, all()},
        {"Sorrelle", bits(Group::Default), 0, bits(Unit::Sorrelle), {0, 1, 5}},
        {"Others3", bits(Group::Default), bits(Grade::Others3), 0, {18}},
        {"Quillmere", bits(Group::Default), 0, bits(Unit::Quillmere), {18, 19}},
        {"Orbetta group", bits(Group::Orbetta), 0, 0, range(0, 8)},
        {"Others group", bits(Group::Others), 0, 0, range(18, 25)},
        {"Selvarra group and Tavisk",
         bits(Group::Selvarra),
         0,
         bits(Unit::Tavisk) | bits(Unit::Sorrelle),
         {9, 10, 13}},
        {"grade and unit both", bits(Group::Default), bits(Grade::Orbetta2), bits(Unit::Sorrelle), {0, 1}},
    };
    for (const Shortcuts& c : cases) {
        MemberFilter::AND filter;
        // Starting with every flag off shows that the result is built from the masks and does not
        // depend on earlier character choices.
        filter.personalFlag.assign(26, false);
        filter.groupFlag = c.group;
        filter.classFlag = c.grade;
        filter.unitFlag = c.unit;
        // The same toggled group is passed for every case, and the kept sets reach beyond it:
        // narrowing works on all characters, not just on that group.
        filter.Apply(bits(Group::Orbetta));
        EXPECT_EQ(chosen(filter), c.kept) << c.name;
    }
}

TEST(MemberFilterTest, TheWideningRuleAddsEachShortcutsCharacters) {
    // Here the masks add up: Kestra brings 6, 7 and 8 and Orbetta3 brings 3, so all four stay. Two
    // cases differ from plain adding. Others1 takes 20 to 25 away again, even when the Others
    // group had switched them on, and Quillmere on its own adds nobody.
    const std::vector<Shortcuts> cases = {
        {"no group", 0, 0, 0, {}},
        {"Orbetta2 alone", 0, bits(Grade::Orbetta2), 0, {0, 1, 2}},
        {"Selvarra1 alone", 0, bits(Grade::Selvarra1), 0, {12, 13, 14}},
        {"Others1 alone", 0, bits(Grade::Others1), 0, {19}},
        {"Others1 clears the last six", bits(Group::Default), bits(Grade::Others1), 0, range(0, 19)},
        {"Tavisk alone", 0, 0, bits(Unit::Tavisk), {9, 10, 13}},
        {"Quillmere is not applied", 0, 0, bits(Unit::Quillmere), {}},
        {"Kestra and Orbetta3", 0, bits(Grade::Orbetta3), bits(Unit::Kestra), {3, 6, 7, 8}},
    };
    for (const Shortcuts& c : cases) {
        MemberFilter::OR filter;
        filter.groupFlag = c.group;
        filter.classFlag = c.grade;
        filter.unitFlag = c.unit;
        // A fresh filter has every flag on, so the empty result of the first case shows that
        // passing 0, no toggled group, clears all flags before the shortcuts add theirs.
        filter.Apply(0);
        EXPECT_EQ(chosen(filter), c.kept) << c.name;
    }
}

TEST(MemberFilterTest, TheWideningRuleClearsOnlyTheToggledGroupFirst) {
    MemberFilter::OR filter;
    // The toggle only changes the mask; the character flags follow once Apply is called with the
    // same group.
    filter.ChangeGroupFlag(Group::Orbetta, false);
    filter.Apply(bits(Group::Orbetta));
    EXPECT_EQ(filter.groupFlag, bits(Group::Selvarra) | bits(Group::Others));
    EXPECT_EQ(chosen(filter), range(9, 25));

    // The card filter widens by the same rule. Its group mask is empty, yet only indexes 9 to 17
    // go off, because the toggled group alone is cleared and the other flags keep their earlier
    // state.
    MemberFilter::Card card;
    card.groupFlag = 0;
    card.Apply(bits(Group::Selvarra));
    std::set<std::size_t> outsideSelvarra = range(0, 8);
    outsideSelvarra.merge(range(18, 25));
    EXPECT_EQ(chosen(card), outsideSelvarra);
}

TEST(MemberFilterTest, AllOfAGroupSwitchesItsGroupGradeAndUnitBits) {
    MemberFilter::OR filter;
    // A fresh filter already has its group bits set, so they are cleared to show that the three
    // calls set them.
    filter.groupFlag = 0;
    filter.SetAllOrbettaFilter(true);
    filter.SetAllSelvarraFilter(true);
    filter.SetAllOthersFilter(true);
    // With only Orbetta left the masks are 2, 0x7 and 0x7, so each group owns separate bits and
    // switching one off leaves the others alone. Bit 3 of the grade mask is never set, which is
    // why all grades together give 0x3F7 and not 0x3FF.
    EXPECT_EQ(std::tuple(filter.groupFlag, filter.classFlag, filter.unitFlag), std::tuple(22, 0x3F7, 0x3F));
    filter.SetAllSelvarraFilter(false);
    filter.SetAllOthersFilter(false);
    EXPECT_EQ(std::tuple(filter.groupFlag, filter.classFlag, filter.unitFlag), std::tuple(2, 0x7, 0x7));
    // Unlike the single toggles, switching whole groups off does not turn owned-only on.
    EXPECT_FALSE(filter.IsHaveMember);
}

// A rule pairs each limitation type with its list of allowed values.
struct LimitationCase {
    std::string name;
    MemberFilter::Limitation rule;
    std::set<std::size_t> kept;
};

TEST(MemberFilterTest, AMissionLimitationBecomesTheNarrowingFiltersChoices) {
    // Values out of range are dropped, and a type with no value left sets no limit. Group numbers
    // act as bit positions in a 32-bit field, so 33 wraps round to 1. A character list is
    // different: it cuts what the shortcuts left, so group 1 with 101, 201 and 999 keeps only
    // index 0, and an empty list keeps nobody.
    const std::vector<LimitationCase> cases = {
        {"second grades", {{RuleType::Class, {2}}}, {0, 1, 2, 9, 10, 11}},
        {"first and third grades",
         {{RuleType::Class, {1, 3}}},
         {3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"a grade out of range", {{RuleType::Class, {4}}}, all()},
        {"group Orbetta", {{RuleType::Group, {1}}}, range(0, 8)},
        {"group past the field wraps", {{RuleType::Group, {33}}}, range(0, 8)},
        {"group Quillmere is Others", {{RuleType::Group, {4}}}, range(18, 25)},
        {"a negative group is ignored", {{RuleType::Group, {-1}}}, all()},
        {"sub-unit Sorrelle", {{RuleType::Unit, {1}}}, {0, 1, 5}},
        {"sub-unit Quillmere", {{RuleType::Unit, {8}}}, {18, 19}},
        {"sub-units out of range are ignored", {{RuleType::Unit, {0, 9, -3}}}, all()},
        {"characters after the shortcuts",
         {{RuleType::Group, {1}}, {RuleType::Personal, {101, 201, 999}}},
         {0}},
        {"an empty character list keeps none", {{RuleType::Personal, {}}}, {}},
        {"support skills are not applied", {{RuleType::PassiveSkill, {3}}}, all()},
    };
    for (const LimitationCase& c : cases) {
        MemberFilter::AND filter;
        // A grade picked earlier must not mix with the mission's rule. If it were kept, the cases
        // that expect all 26 characters would fail.
        filter.classFlag = bits(Grade::Others2);
        filter.ApplyLimitation(c.rule);
        EXPECT_EQ(chosen(filter), c.kept) << c.name;
        // Rules about characters must leave the skill choices alone, and a support skill rule
        // changes neither of them.
        EXPECT_FALSE(filter.IsSkillFiltering()) << c.name;
        EXPECT_FALSE(filter.IsAbillityFiltering()) << c.name;
    }
}

TEST(MemberFilterTest, ALimitationOfLeaderSkillsAndCostumesSetsThoseChoices) {
    // The values are class indexes here, not skill types: 7 lands on the last class, 4, although
    // skill type 7 belongs to class 3. Only one class stays on, so of 1 and 3 the later value
    // wins, and a negative value switches every class off.
    const std::vector<std::pair<std::vector<std::int32_t>, std::vector<bool>>> skills = {
        {{7}, {false, false, false, false, true}},
        {{2}, {false, false, true, false, false}},
        {{1, 3}, {false, false, false, true, false}},
        {{-1}, {false, false, false, false, false}},
    };
    for (const auto& [values, expected] : skills) {
        MemberFilter::AND filter;
        filter.ApplyLimitation({{RuleType::ActiveSkill, values}});
        EXPECT_EQ(filter.Skill, expected) << values.front();
    }

    MemberFilter::AND filter;
    // A costume rule fills only the costume list. The groups keep their default, yet the filter
    // must still report that it is filtering for a mission.
    filter.ApplyLimitation({{RuleType::Costume, {5, 6}}});
    EXPECT_EQ(filter.constumeIds, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(filter.groupFlag, bits(Group::Default));
    EXPECT_TRUE(filter.IsFilteringForMission());
}

// Only the character id is set, which is enough for matching on rows passed in directly. An empty
// list stands for a card without characters.
std::vector<CardPersonalMst> cardOf(std::vector<std::int32_t> personals) {
    std::vector<CardPersonalMst> rows;
    for (std::int32_t personal : personals) {
        CardPersonalMst row;
        row.personalMstId = personal;
        rows.push_back(row);
    }
    return rows;
}

TEST(MemberFilterTest, ACardMatchesByAnyOrExactlyItsCharacters) {
    struct Case {
        std::string name;
        bool exact;
        std::set<std::size_t> flags;
        std::vector<std::int32_t> card;
        bool match;
    };
    // Any-matching needs one chosen character from the card. Exact matching compares the flags
    // below index 18 with the card's characters and ignores the later ones, so 18, 20 and 25 do
    // not spoil the pair 0 and 1. A card with character 401 alone, index 18, matches when flag 18
    // is on together with at least one earlier flag: {18, 5} passes, {18} and {5} do not.
    const std::vector<Case> cases = {
        {"any: one listed chosen", false, {1}, {101, 102}, true},
        {"any: none chosen", false, {2}, {101, 102}, false},
        {"any: an empty card", false, all(), {}, false},
        {"exact: the same two", true, {0, 1}, {101, 102}, true},
        {"exact: the later flags do not count", true, {0, 1, 18, 20, 25}, {101, 102}, true},
        {"exact: one more chosen", true, {0, 1, 2}, {101, 102}, false},
        {"exact: one listed not chosen", true, {0, 2}, {101, 102}, false},
        {"exact: 18 alone with one early flag", true, {18, 5}, {401}, true},
        {"exact: 18 alone with no early flag", true, {18}, {401}, false},
        {"exact: 18 alone, 18 off", true, {5}, {401}, false},
    };
    for (const Case& c : cases) {
        MemberFilter::Card filter;
        filter.IsAndFilterCard = c.exact;
        // The flags are cleared first because a new filter starts with every character chosen.
        filter.personalFlag.assign(26, false);
        for (std::size_t index : c.flags) {
            filter.personalFlag[index] = true;
        }
        EXPECT_EQ(filter.IsCardMatch(cardOf(c.card)), c.match) << c.name;
    }
}

// Cards 7 (characters 101 and 102) and 8 (character 401) have character rows; card 9 has none.
TEST_F(MemberSkillFilterTest, ACardIsMatchedOverItsOwnCharacterRows) {
    std::vector<CardPersonalMst> rows;
    // The rows of card 7 stand on both sides of card 8's, so the match has to collect them by
    // cardPersonalId and cannot rely on neighbouring rows.
    for (const auto& [cardPersonalId, personal] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 101}, {8, 401}, {7, 102}}) {
        CardPersonalMst row;
        // The size is read before the row is added, which numbers the rows 1, 2, 3 and keeps their
        // keys unique.
        row.cardPersonalMstId = static_cast<std::int32_t>(rows.size()) + 1;
        row.cardPersonalId = cardPersonalId;
        row.personalMstId = personal;
        rows.push_back(row);
    }
    Fill(CardMasterTables::Current().personals, rows);
    struct Case {
        std::string name;
        bool exact;
        std::set<std::size_t> flags;
        std::int32_t cardPersonalId;
        bool match;
    };
    // Card 9 fails even with every character chosen, since without rows there is nothing to match.
    // In the second case a match that also took in card 8's character 401 would no longer be an
    // exact pair.
    const std::vector<Case> cases = {
        {"any of its two", false, {1}, 7, true},
        {"exactly its two, not the other card's", true, {0, 1}, 7, true},
        {"exactly 18 with one early flag", true, {18, 5}, 8, true},
        {"another card's character", false, {18}, 7, false},
        {"no rows", false, all(), 9, false},
    };
    for (const Case& c : cases) {
        MemberFilter::Card filter;
        filter.IsAndFilterCard = c.exact;
        filter.personalFlag.assign(26, false);
        for (std::size_t index : c.flags) {
            filter.personalFlag[index] = true;
        }
        CardMst card;
        // The card is linked to its character rows through this id, so no other field has to be
        // set.
        card.cardPersonalId = c.cardPersonalId;
        EXPECT_EQ(filter.IsCardMatch(card), c.match) << c.name;
    }
}

class StoredMemberFilterTest : public StorageTests::StorageFixture {
protected:
    static KvsManager& kvs() { return KvsManager::Instance(); }
};

TEST_F(StoredMemberFilterTest, FiltersReadBackUnderTheirOwnKeys) {
    MemberFilter::Card card;
    card.IsAndFilterCard = true;
    card.HasCard = true;
    card.Set(Personal::Woffle, false);
    card.constumeIds = {4};
    card.Mode = MemberFilter::FilterMode::Skill;
    // The entry's key follows from the filter's type, so storing the OR filter afterwards must not
    // overwrite the card filter.
    kvs().SetData(card);
    MemberFilter::OR filter;
    filter.unitFlag = 9;
    kvs().SetData(filter);

    const MemberFilter::Card readCard = kvs().SafeGetDataSync<MemberFilter::Card>();
    EXPECT_TRUE(readCard.IsAndFilterCard);
    EXPECT_TRUE(readCard.HasCard);
    // A field left at its default has to come back as false, which shows that the two fields next
    // to it were not simply all read as true.
    EXPECT_FALSE(readCard.IsShowAllCard);
    EXPECT_FALSE(readCard[Personal::Woffle]);
    EXPECT_EQ(readCard.constumeIds, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(readCard.Mode, MemberFilter::FilterMode::Skill);
    EXPECT_EQ(kvs().SafeGetDataSync<MemberFilter::OR>().unitFlag, 9);
}

TEST_F(StoredMemberFilterTest, ADamagedOrOutdatedEntryReadsAsDefaultsAndIsEmptied) {
    // The raw key is needed because the test writes and reads the preference text directly,
    // without going through the manager.
    const std::string key = KvsManager::KeyOf<MemberFilter::OR>();
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"damaged bytes", "not a stored filter"},
        {"outdated lengths",
         [] {
             // This entry decodes properly but holds 25 character flags where 26 are expected. The
             // unit mask of 9 is there to show that the whole object is rejected: it must read
             // back as 0, not survive beside a repaired flag list.
             MemberFilter::OR shorter;
             shorter.personalFlag.resize(25);
             shorter.unitFlag = 9;
             return Brevant::Core::Manager::SerializeUtil::SerializeObject(shorter);
         }()},
    };
    for (const auto& [name, text] : entries) {
        // Written past the manager, so the bad text reaches the read exactly as it stands.
        Engine::Preferences::SetString(key, text);
        const MemberFilter::OR read = kvs().SafeGetDataSync<MemberFilter::OR>();
        EXPECT_EQ(read.unitFlag, 0) << name;
        EXPECT_EQ(chosen(read), all()) << name;
        // The failed read also empties the entry, so the bad text is not left behind for later
        // reads.
        EXPECT_EQ(Engine::Preferences::GetString(key), "") << name;
    }
}

}  // namespace
}  // namespace MemberFilterTests

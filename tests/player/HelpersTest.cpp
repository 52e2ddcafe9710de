/*
 * Checks how helper records become the list shown to the player, and how event and costume boosts
 * act on its order and on the boost icons. Short Candidate descriptions are turned into records
 * and then into Helpers, from which shownOrder draws a list and returns its user ids. The order
 * also depends on state shared through DataManager: the game mode and the selected stage have to
 * be set before the draw. User ids are the candidates' positions counted from 1, which is how the
 * expected orders are to be read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/Helpers.h"
#include "player/Member.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace HelpersTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Core::Manager::DataManager;
using GameMode = Brevant::Define::GameDefine::GameMode;

// The defaults are the same for every candidate, so a case names the fields it compares and the
// others tie.
struct Candidate {
    std::int32_t member;
    bool follow = false;
    bool rewarded = false;
    std::int32_t level = 10;
    std::int32_t loginDay = 1;
};

Helper::Record helperRecord(std::int32_t userId, const Candidate& c) {
    Helper::Record record;
    record.userId = userId;
    record.userName = "user " + std::to_string(userId);
    record.isFollow = c.follow;
    record.isGetReward = c.rewarded;
    // The day within March 2024, so a larger number is a more recent login.
    record.lastLoginTime = Solvane::DateTime(2024, 3, c.loginDay, 8, 0, 0, Solvane::DateTimeKind::Local);
    record.memberId = c.member;
    record.memberLevel = c.level;
    record.skillActiveLevel = 2;
    return record;
}

// In this order: 50 for a helper the player follows, 10 for a stranger.
const Helper::FollowBonusGold bonus{50, 10};

Helpers helpersOf(const std::vector<Candidate>& candidates) {
    std::vector<Helper::Record> records;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        records.push_back(helperRecord(static_cast<std::int32_t>(i) + 1, candidates[i]));
    }
    return Helpers(records, bonus);
}

// The user ids of the shown list, in its order.
std::vector<std::int64_t> shownOrder(std::vector<Candidate> candidates) {
    Helpers helpers = helpersOf(candidates);
    helpers.CreateHelperRandomList();
    std::vector<std::int64_t> ids;
    for (const auto& helper : helpers.HelperPopupList()) {
        ids.push_back(helper->UserId());
    }
    // The first helper shown is also the preselected one. front() needs an entry, so callers pass
    // at least one candidate, and the empty case is tested without this function.
    EXPECT_EQ(helpers.CurrentHelper(), helpers.HelperPopupList().front());
    return ids;
}

MemberMst memberRow(std::int32_t id, std::int32_t costume) {
    MemberMst row;
    row.memberMstId = id;
    row.personalMstId = id;
    row.costumeMstId = costume;
    row.scoreInitial = 100;
    return row;
}

// Members 1 to 4; member 4 wears the costume of the stages 20002xxx. A macaron event runs whose boosts
// raise member 1 by 20 and member 3 by 30 (shown large) once their center skill is at level 2.
class HelpersTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        MemberMasterTables& members = MemberMasterTables::Current();
        Fill(members.members,
             std::vector<MemberMst>{memberRow(1, 1), memberRow(2, 2), memberRow(3, 3), memberRow(4, 20002)});
        std::vector<SkillActiveMst> skills;
        // Member 3 gets skill rows for levels 1 to 3, which the icon test needs to set its skill
        // below and at the boost's level.
        for (std::int32_t level = 1; level <= 3; ++level) {
            SkillActiveMst skill;
            skill.skillActiveMstId = level;
            skill.memberMstId = 3;
            skill.skillLevel = level;
            skill.effectData = "{}";
            skills.push_back(skill);
        }
        Fill(members.skillActives, skills);
        EventCycleMst event;
        event.eventCycleMstId = 1;
        event.eventId = 7;
        event.eventType = 1;
        event.eventStartTime = hoursFromNow(-1);
        event.eventEndTime = hoursFromNow(1);
        Fill(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{event});
        EventEffectMst boosts;
        boosts.eventEffectMstId = 1;
        boosts.eventId = 7;
        // The boosts are stored as JSON text in a single column; the two literals join into one
        // array. The required level 2 is just met by the helper records, which have
        // skillActiveLevel 2.
        boosts.eventEffect = R"([{"memberId":1,"skillLv":2,"effect":20,"icon":1},)"
                             R"({"memberId":3,"skillLv":2,"effect":30,"icon":2}])";
        boosts.eventEffectStartTime = hoursFromNow(-1);
        boosts.eventEffectEndTime = hoursFromNow(1);
        Fill(EventMasterTables::Current().eventEffects, std::vector<EventEffectMst>{boosts});
    }

    static DataManager& data() { return DataManager::Instance(); }
};

TEST_F(HelpersTest, HelpersAreBuiltFromThePrepareRecordsWithTheirGold) {
    // Member 2, followed, not yet paid, level 12. The negative id is there to test the widening to
    // 64 bits.
    Helper::Record negative = helperRecord(-5, {2, true, false, 12});
    // The second record has member 0 and is left out, so the helper with id -5 moves up to index 1
    // in the list.
    const Helpers helpers({helperRecord(1, {1, false, false}), helperRecord(2, {0, true}), negative,
                           helperRecord(4, {3, false, true})},
                          bonus);
    ASSERT_EQ(helpers.List().size(), 3u) << "a record without a member is no helper";

    const Helper& stranger = *helpers.List()[0];
    EXPECT_EQ(stranger.Reward(), 10);
    EXPECT_EQ(stranger.GetRewardCoin(), 10);
    const Helper& followed = *helpers.List()[1];
    EXPECT_EQ(followed.UserId(), -5) << "the id is widened with its sign";
    EXPECT_EQ(followed.Reward(), 50);
    EXPECT_EQ(followed.MemberLevel(), 12);
    EXPECT_EQ(followed.CostumeId(), 2);
    EXPECT_EQ(helpers.List()[2]->GetRewardCoin(), 0) << "the server has paid this helper already";

    // A member made from a helper counts as held and not as new, although the player does not own
    // it. It shares the helper's source instead of copying it.
    const Member lent(followed, false);
    EXPECT_EQ(lent.Source(), followed.GetMember()) << "the member reads the helper's own source";
    EXPECT_TRUE(lent.IsHave);
    // The scoreInitial of memberRow.
    EXPECT_EQ(lent.CurrentScore(), 100);
    EXPECT_EQ(lent.Source()->CenterSkillLevel(), 2);
    EXPECT_EQ(lent.Source()->CenterSkillExp(), 0);
    EXPECT_FALSE(lent.IsNew());
    EXPECT_EQ(lent.Source()->Clone()->Level(), 12);
}

// The members repeat, since 55 candidates share four of them, so distinct refers to the user ids
// and not to the members.
TEST_F(HelpersTest, TheDrawShowsAtMostFortyDistinctCandidates) {
    std::vector<Candidate> many;
    for (std::int32_t i = 0; i < 55; ++i) {
        many.push_back({1 + i % 4});
    }
    const std::vector<std::int64_t> shown = shownOrder(many);
    // A set drops repeats, so its size of 40 proves that nobody was drawn twice. Its two ends
    // check that the ids stay within 1 to 55.
    const std::set<std::int64_t> distinct(shown.begin(), shown.end());
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_EQ(distinct.size(), 40u);
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 55);

    EXPECT_EQ(shownOrder({{1}, {2}, {3}}).size(), 3u) << "fewer than forty are all shown";

    // Without candidates the draw still has to work, leaving an empty list and no current helper.
    Helpers none;
    none.CreateHelperRandomList();
    EXPECT_TRUE(none.HelperPopupList().empty());
    EXPECT_EQ(none.CurrentHelper(), nullptr);
    EXPECT_EQ(none.SortHelpers(), nullptr);
}

// A boost outranks following, and a helper still to be paid outranks a higher level. Level and
// login are then compared with everything before them equal.
TEST_F(HelpersTest, TheOrderPutsTheMostUsefulHelpersFirst) {
    struct Case {
        const char* what;
        GameMode mode;
        std::vector<Candidate> candidates;
        std::vector<std::int64_t> expected;
    };
    // In the first case member 3 has a boost of 30, member 1 one of 20 and member 2 none, so the
    // order is 3, 1, 2 although only the second candidate is followed.
    const Case cases[] = {
        {"event boosts, larger first, before following",
         GameMode::Macaron,
         {{1, false}, {2, true}, {3, false}},
         {3, 1, 2}},
        {"the stage's costume before following", GameMode::Mission, {{2, true}, {4, false}}, {2, 1}},
        {"no costume boost in score attack", GameMode::ScoreAttack, {{2, true}, {4, false}}, {1, 2}},
        {"no event boost in a stage play", GameMode::Mission, {{1, false}, {2, true}}, {2, 1}},
        {"a helper not yet paid for before a higher level",
         GameMode::ScoreAttack,
         {{1, true, true, 50}, {2, true, false, 5}},
         {2, 1}},
        {"a higher level first", GameMode::ScoreAttack, {{1, false, false, 5}, {2, false, false, 9}}, {2, 1}},
        {"the most recent login first",
         GameMode::ScoreAttack,
         {{1, false, false, 9, 2}, {2, false, false, 9, 5}},
         {2, 1}},
    };
    // Matches the costume 20002 of member 4. It stays selected for all cases, so the score attack
    // case shows that the mode switches the costume boost off.
    data().SellectedStageMstId = 20002001;
    for (const Case& c : cases) {
        data().GameMode = c.mode;
        EXPECT_EQ(shownOrder(c.candidates), c.expected) << c.what;
    }
}

TEST_F(HelpersTest, EventBoostIconsShowTheReachedBoost) {
    Engine::SceneObject& small = *Engine::SceneObject::Create("small");
    Engine::SceneObject& large = *Engine::SceneObject::Create("large");
    // Both icons are shared by all calls, so a call that leaves them alone returns the state set
    // before it.
    const auto iconsAfter = [&](std::int32_t skillLevel) {
        Brevant::Data::TypeMap::Member::ServerMemberData record;
        record.memberId = 3;
        record.memberLevel = 1;
        record.skillActiveLevel = skillLevel;
        Member member(MemberWraper::FromData(&record));
        member.SetEventBoostIcon(small, large);
        return std::pair{small.ActiveSelf(), large.ActiveSelf()};
    };

    data().GameMode = GameMode::Macaron;
    EXPECT_EQ(iconsAfter(2), (std::pair{false, true})) << "the boost's level is reached: its large icon";
    EXPECT_EQ(iconsAfter(1), (std::pair{false, false})) << "below the boost's level no icon";

    // Both are made visible first, because icons that were already hidden could not show whether a
    // call had hidden them or left them alone.
    small.SetActive(true);
    large.SetActive(true);
    for (GameMode untouched : {GameMode::Mission, GameMode::Extra}) {
        data().GameMode = untouched;
        EXPECT_EQ(iconsAfter(1), (std::pair{true, true})) << "stage plays leave the icons as they are";
    }

    data().GameMode = GameMode::Macaron;
    Member member(3, false);
    // Both icons are still visible from the loop above, so finding them hidden proves that this
    // call did it.
    member.SetEventBoostIconWithMaster(nullptr, small, large);
    EXPECT_FALSE(small.ActiveSelf() || large.ActiveSelf()) << "without a list both are hidden";
    Member::SetMissionBoostIcon(small, true);
    EXPECT_TRUE(small.ActiveSelf());
}

// The first call, in Macaron mode, also fills the cache. In the bonus stage the result is empty
// but does not overwrite the cached list, so the two can differ.
TEST_F(HelpersTest, ActiveBoostsAreNoneInABonusStage) {
    data().GameMode = GameMode::Macaron;
    EXPECT_EQ(data().GetMissions().GetActiveEventBoosts().size(), 2u);
    data().GameMode = GameMode::MacaronBonusStage;
    EXPECT_TRUE(data().GetMissions().GetActiveEventBoosts().empty());
    EXPECT_EQ(data().GetMissions().CacheActiveEventBoosts().size(), 2u) << "the last list found is kept";
}

}  // namespace
}  // namespace HelpersTests

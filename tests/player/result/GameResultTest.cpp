/*
 * Checks how a decoded play answer becomes a GameResult and what creating one changes in the
 * shared player data. The fixture sets up the owned members, scripts a sample answer, sends it
 * through NetworkManager and passes the decoded reply to GameResult::Create with fixed erase
 * counts. The tests then look at both the result and DataManager for mission, score attack, tower
 * and macaron answers. Two plain tests at the end cover score totals and the range of random
 * reward counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "player/result/GameResult.h"
#include "player/result/RewardItem.h"
#include "player/result/Score.h"
#include "services/ServiceFixture.h"
#include "services/result/GameResultRecords.h"

namespace {
namespace GameResultTests {

using Brevant::App::ClientData::Helper;
using Brevant::App::ClientData::Members;
using Brevant::App::ClientData::Music;
using Brevant::App::GameResult::GameResult;
using Brevant::App::GameResult::Missions;
using Brevant::App::GameResult::Reply;
using Brevant::App::GameResult::RewardItem;
using Brevant::App::GameResult::Score;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using Mode = Brevant::Define::GameDefine::GameMode;
using ResultRes = Brevant::Data::TypeMap::GameResult::GameResultRes;

// The player owns members 1001 and 1003 at level 10; the board erased 40 of 1001 and 7 of 1004.
class GameResultTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Members owned;
        // Member 1004 is left out on purpose: it appears in the erase counts and in the answers,
        // so the tests can follow a played member that the player does not own.
        for (std::int32_t id : {1001, 1003}) {
            ServerMemberData record;
            record.memberId = id;
            record.memberLevel = 10;
            owned.AddMember(std::make_unique<Brevant::App::ClientData::Member>(record, nullptr));
        }
        data().SetMemberList(std::move(owned));
    }
    static DataManager& data() { return DataManager::Instance(); }

    // The path's sample answer, with the members of its answer object the script replaces, decoded.
    template <class Response>
    static Response decoded(const std::string& path, Json with = Json::object(),
                            Json without = Json::array()) {
        // The scripted answer must be in place before the Post below asks for it. The first object
        // overrides members of the sample, and the array names those to leave out.
        sample(path, {{"with", std::move(with)}, {"without", std::move(without)}});
        const auto heard = run<Response>([&](OnSuccess<Response> onSuccess, OnError<Response> onError) {
            NetworkManager::Post<Response>(path, NetworkManager::PayloadHandlers<Response>{
                                                     .onSuccess = onSuccess, .onLogicalError = onError});
        });
        EXPECT_TRUE(heard.answer) << path;
        // A missing answer has already failed the check above. The default value lets the test
        // carry on without reading an empty optional.
        return heard.answer.value_or(Response{});
    }
    static std::shared_ptr<GameResult> create(Reply reply, Mode mode,
                                              std::shared_ptr<Helper> helper = nullptr) {
        // The pairs are member id and erased count. Member 1003 has no pair, which is how the
        // tests reach a member without a count.
        return GameResult::Create(std::move(reply), {{1001, 40}, {1004, 7}},
                                  std::make_shared<Music>(Music::StageRow{}), std::move(helper), Missions(),
                                  mode);
    }
    static std::shared_ptr<Helper> helper(std::int32_t memberId, bool isFollow) {
        Helper::Record record;
        record.userId = 88;
        record.memberId = memberId;
        record.isFollow = isFollow;
        return std::make_shared<Helper>(record, Helper::FollowBonusGold{});
    }
    static Json member(std::int32_t id, std::int32_t level) {
        return {{"memberId", id}, {"memberLevel", level}, {"experience", 5}};
    }
};

TEST_F(GameResultTest, AMissionAnswerKeepsTheMemberListsAlignedAndUpdatesTheModel) {
    // The answer lists 1001, 1004, 1003, and the three lists of the result follow that order.
    // Index 1 therefore means member 1004 in each of them, even where the pre-game entry is null.
    const auto answer = decoded<ResultRes::Mission>(
        "/api/mission/result_puzzle",
        {{"member", Json::array({member(1001, 12), member(1004, 3), member(1003, 11)})}});
    const auto result = create(*answer.resultPuzzle, Mode::Mission);

    ASSERT_EQ(result->PreGameMembers.size(), 3u);
    ASSERT_EQ(result->Members.size(), 3u);
    EXPECT_EQ(result->MemberExp, (std::vector<std::int32_t>{40, 7, 0}))
        << "a member the board never had erased 0";
    ASSERT_TRUE(result->PreGameMembers[0]);
    // Level 10 here against 12 in the owned list further down: creating the result copies the
    // member first and only then applies the answer to the model.
    EXPECT_EQ(result->PreGameMembers[0]->Source()->Level(), 10)
        << "the copy is taken before the answer lands";
    EXPECT_FALSE(result->PreGameMembers[1]) << "member 1004 is not owned";
    // The unowned member still has an entry after the game, built from the answer, although it has
    // none before it.
    EXPECT_EQ(result->Members[1]->MemberId(), 1004);
    EXPECT_EQ(result->Members[2]->Source()->Level(), 11);
    EXPECT_EQ(data().MemberList().FindById(1001)->Source()->Level(), 12);
    EXPECT_EQ(data().MemberList().FindById(1004), nullptr) << "the answer adds no member to the owned list";

    EXPECT_EQ(result->Star(), 2);
    ASSERT_TRUE(result->Stage());
    EXPECT_TRUE(result->Missions.isMusicMissionClear) << "isFirstClear";
    EXPECT_EQ(result->TreasureList()->at(0).itemName, "gem");
    EXPECT_EQ(result->TowerTreasureList(), nullptr);
    EXPECT_EQ(result->ScoreAttack(), nullptr);
    EXPECT_EQ(result->MembersBoostExpBlade(), 2);
    EXPECT_EQ(result->MembersBoostExpHeart(), 1);
    EXPECT_EQ(static_cast<std::int32_t>(data().Tutorial().tutorialstep), 4);
    EXPECT_TRUE(data().Tutorial().IsTutorialStageEnd);
    ASSERT_TRUE(data().UserCache);

    result->SetOpenSecretMission({});
    EXPECT_TRUE(result->OpenSecretMission()->empty());
}

TEST_F(GameResultTest, OnlyAFirstClearCountsAsTheMissionsClearAndAnAnswerWithoutTutorialLeavesIt) {
    // Puts the tutorial at its end first, so that any change made by an answer lacking
    // tutorialData would show.
    data().Tutorial().SetTutorialStep(Brevant::App::ClientData::TutorialStep::End, true, true);
    const auto answer = decoded<ResultRes::Mission>(
        "/api/mission/result_puzzle",
        {{"mission", {{"stage", {{"isClear", true}, {"isFirstClear", false}, {"isAreaComplete", true}}}}}},
        Json::array({"tutorialData"}));
    const auto result = create(*answer.resultPuzzle, Mode::Mission);
    EXPECT_FALSE(result->Missions.isMusicMissionClear);
    EXPECT_TRUE(result->Missions.isMusicMissionAreaComplete);
    EXPECT_TRUE(data().Tutorial().IsTutorialEnd) << "no tutorial data, no tutorial change";
}

TEST_F(GameResultTest, AScoreAttackAnswerCarriesOnlyItsScoreAndSetsTheWeeksTotal) {
    const auto answer = decoded<ResultRes::ScoreAttack>("/api/score_attack/result_puzzle");
    const auto result = create(*answer.resultPuzzle, Mode::ScoreAttack);
    // A score attack reply has no stage, treasure or secret missions: the accessors give 0 or null
    // instead of failing on the other kind of reply.
    EXPECT_EQ(result->Star(), 0);
    EXPECT_EQ(result->Stage(), nullptr);
    EXPECT_EQ(result->TreasureList(), nullptr);
    EXPECT_EQ(result->StarUpRewardItem(), nullptr);
    EXPECT_EQ(result->OpenSecretMission(), nullptr);
    // Has no effect on this kind of reply, whereas the same call on a mission result is kept.
    result->SetOpenSecretMission({{3, 9}});
    EXPECT_EQ(result->OpenSecretMission(), nullptr);
    ASSERT_TRUE(result->ScoreAttack());
    // The largest 64-bit value shows that the total is carried unsigned and in full width; a
    // signed or floating-point step on the way would change it.
    EXPECT_EQ(data().User().TotalWeekHighScore, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Score(10, 0, 0, 0, result->GetSource()).MissionEffectValue, 0);
}

TEST_F(GameResultTest, ATowerPlayClearsItsMissionOnlyAtTheLastStep) {
    // A tower mission counts as cleared at base step 3; step 2 leaves it open.
    for (const auto& [baseStep, cleared] : {std::pair{2, false}, std::pair{3, true}}) {
        const auto answer = decoded<ResultRes::Tower>(
            "/api/event/result_event_tower_mission",
            {{"eventData",
              {{"member", Json::array({{{"effect", 1}}, {{"effect", 1}}, {{"effect", 1}}, {{"effect", 4}}})},
               {"missionId", 6},
               {"stage", {{"baseStep", baseStep}}}}},
             {"member", Json::array({member(1001, 12), member(1004, 3), member(1003, 11)})}});
        const auto result = create(answer.resultEventTowerMission, Mode::Tower, helper(2001, false));
        EXPECT_EQ(result->Missions.isMusicMissionClear, cleared) << "base step " << baseStep;
        const auto kept = data().GetMissions().EventTower().PopResponse(false);
        ASSERT_TRUE(kept) << "the tower missions keep the answer the result pages read";
        EXPECT_EQ(kept->stage.baseStep, baseStep);
        // The index picks the tower alternative of Reply, and the macaron test uses 2 in the same
        // way. Reordering the alternatives of that variant would break both.
        const auto& bonuses = std::get<3>(result->GetSource()).eventData.member;
        ASSERT_EQ(bonuses.size(), 4u);
        EXPECT_EQ(bonuses[0].memberMstId, 1001);
        EXPECT_EQ(bonuses[1].memberMstId, 1004) << "an unowned member is named from the answer";
        EXPECT_EQ(bonuses[3].memberMstId, 2001) << "the helper's member";
        EXPECT_TRUE(result->TowerTreasureList());
    }
}

TEST_F(GameResultTest, AMacaronPlaySetsTheBonusStageFromItsFirstResultOnly) {
    // Starts from a value that neither bonus result contains, so the 4 checked below must come
    // from the answer.
    data().BonusStageMacaronNum = 9;
    const auto withBonus = decoded<ResultRes::Macaron>(
        "/api/event/result_event_mission",
        {{"eventData",
          {{"member", Json::array({{{"effect", 10}}, {{"effect", 0}}, {{"effect", 5}}, {{"effect", 20}}})},
           {"bonusResult", Json::array({{{"isClear", true}, {"macaron", {{"after", 4}}}},
                                        {{"isClear", false}, {"macaron", {{"after", 8}}}}})}}}});
    const auto played = create(*withBonus.resultEventMission, Mode::MacaronBonusStage);
    // The first entry is clear with 4 left and the second is not clear with 8. Both values below
    // match the first entry, so the second is ignored.
    EXPECT_TRUE(data().IsClearBonusStage);
    EXPECT_EQ(data().BonusStageMacaronNum, 4);
    EXPECT_EQ(std::get<2>(played->GetSource()).eventData.member[3].memberMstId, 0)
        << "no helper names nobody";

    const auto without = decoded<ResultRes::Macaron>(
        "/api/event/result_event_mission",
        {{"eventData", {{"member", Json::array()}, {"bonusResult", Json::array()}}}});
    // Continues from the state the first play left behind. An empty bonus list resets the clear
    // flag but does not touch the count, which is why 4 is still there.
    create(*without.resultEventMission, Mode::Macaron);
    EXPECT_FALSE(data().IsClearBonusStage);
    EXPECT_EQ(data().BonusStageMacaronNum, 4) << "an empty list keeps the count";
}

TEST_F(GameResultTest, AMacaronPlaysMissionResultReachesTheMacaronMissions) {
    const auto answer = decoded<ResultRes::Macaron>(
        "/api/event/result_event_mission",
        {{"eventData",
          {{"member", Json::array()},
           {"eventResult",
            Json::array({{{"missionId", 2}, {"isClear", true}, {"macaron", {{"after", 30}}}}})},
           {"bonusResult", Json::array()}}}});
    create(*answer.resultEventMission, Mode::Macaron);
    auto& macarons = data().GetMissions().EventMacaron();
    EXPECT_TRUE(macarons.IsClear);
    EXPECT_EQ(macarons.MissionCount, 30);
    EXPECT_TRUE(macarons.PopResponse(false));
}

TEST_F(GameResultTest, AFollowedHelperOrNoneIsNotOffered) {
    const auto answer = decoded<ResultRes::ScoreAttack>("/api/score_attack/result_puzzle");
    EXPECT_TRUE(create(*answer.resultPuzzle, Mode::ScoreAttack, helper(2001, false))->IsNotFollowHelper());
    EXPECT_FALSE(create(*answer.resultPuzzle, Mode::ScoreAttack, helper(2001, true))->IsNotFollowHelper());
    // Without a helper there is nobody to follow, so the answer is false and the null pointer is
    // not followed.
    EXPECT_FALSE(create(*answer.resultPuzzle, Mode::ScoreAttack)->IsNotFollowHelper());
}

TEST(ScoreTest, TheTotalWrapsAndOnlyABeatenHighScoreCounts) {
    using Brevant::Data::TypeMap::GameResult::Parameter;
    Parameter::Mission mission;
    mission.missionEffectValue = 12;
    // The reply must hold the mission kind: its effect value of 12 is taken over by the score,
    // while a score attack reply gives 0.
    const Reply reply = mission;
    constexpr auto top = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t score, bonus, high, total;
        bool isHigh;
    };
    // Score and bonus are added without regard to overflow, so the largest value plus 2 wraps to
    // 1. The sum has to exceed the old high score: 500 + 50 beats 500, but top - 1 + 1 only equals
    // top. The fixed 30 passed along is not part of the total, which is 550 and not 580.
    for (const Case& c : {Case{500, 0, 500, 500, false}, Case{500, 50, 500, 550, true},
                          Case{top, 2, 0, 1, true}, Case{top - 1, 1, top, top, false}}) {
        const Score score(c.score, c.bonus, 30, c.high, reply);
        EXPECT_EQ(score.ValueTotal, c.total) << c.score << "+" << c.bonus;
        EXPECT_EQ(score.IsHighScore(), c.isHigh) << c.score << "+" << c.bonus;
        EXPECT_EQ(score.MissionEffectValue, 12);
    }
}

TEST(RewardItemTest, CountsCoverFiftyToTwoHundredNinetyNine) {
    // A fixed seed makes the draws repeatable. The 20000 draws cover 250 possible counts, about 80
    // draws per count on average, so both ends of the range are expected to turn up.
    Engine::Random::SetSeed(7);
    // The starting values lie outside the range on the far side, so the first draw replaces both.
    std::int32_t least = 1000;
    std::int32_t most = 0;
    for (int i = 0; i < 20000; ++i) {
        // Every fifth item is a helper reward, so both kinds go into the same least and greatest
        // count.
        const RewardItem item(i % 5 == 4);
        least = std::min(least, item.Count);
        most = std::max(most, item.Count);
    }
    EXPECT_EQ(least, 50);
    EXPECT_EQ(most, 299);
    EXPECT_TRUE(RewardItem(true).IsHelperReward);
}

}  // namespace GameResultTests
}  // namespace

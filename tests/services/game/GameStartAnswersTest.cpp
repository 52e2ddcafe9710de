/*
 * Covers the answers to starting a puzzle, the encore request with its answer, and the maintenance
 * countdown. Start answers are fetched with answerOf() and, for three modes, checked by one shared
 * function, since their blocks have the same type. Encore requests take the other direction:
 * sentEncore() posts one and returns the JSON that the server received, so field names and mode
 * numbers are checked as sent. A refused encore is a decoded answer with a false flag, not an
 * error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/time/DateTimeExtension.h"
#include "services/ServiceFixture.h"
#include "services/game/GameEncoreMessages.h"
#include "services/game/GameStartMessages.h"
#include "services/global/MaintenanceCountdownMessages.h"

namespace {
namespace GameStartAnswersTests {

using namespace Brevant::Data::TypeMap::Game;
using Brevant::Data::TypeMap::Global::MaintenanceCountdownRes;

constexpr const char* EncoreUrl = "/api/puzzle_middle/encore";
// 9223372036854775813, just above the largest signed 64-bit value. A signed type cannot hold it
// and a double would lose the 5, so it shows that the trigger stays unsigned and exact. The 1 has
// to be 64 bits wide for the shift by 63.
constexpr std::uint64_t Above63Bits = (std::uint64_t{1} << 63) + 5;

class GameStartAnswersTest : public ServiceTests::ServiceFixture {
protected:
    // Posts the encore request as it is made and returns what the server received.
    template <class Request>
    static Json sentEncore(const Request& request) {
        // The answer is put in place before the post, because run() needs one to end and the
        // payload is read back only after that.
        sample(EncoreUrl);
        const auto heard =
            run<GameEncoreRes>([&](OnSuccess<GameEncoreRes> onSuccess, OnError<GameEncoreRes> onError) {
                // Request is the concrete mode type, not a common base, so what gets written is
                // what that type itself provides.
                NetworkManager::Post<Request, GameEncoreRes>(
                    EncoreUrl, request,
                    NetworkManager::PayloadHandlers<GameEncoreRes>{.onSuccess = onSuccess,
                                                                   .onLogicalError = onError});
            });
        EXPECT_TRUE(heard.answer && heard.answer->encore);
        return sentPayload(EncoreUrl);
    }
};

// Called once for each mode with a full start answer. As an ASSERT returns from this function
// alone, a failed size check skips the voice entries here but the calling test goes on to its next
// mode.
void expectStartAnswer(const PushStartButtonRes& started) {
    EXPECT_EQ(started.userData.value().actionNormal, 3);
    EXPECT_EQ(started.userData.value().actionNormalToTime, 300);
    EXPECT_EQ(started.missionTreasure.foundNum, 2);
    EXPECT_TRUE(started.missionTreasure.isHolding);
    const auto& voices = started.crossVoiceData.value();
    EXPECT_EQ(voices.scoreTrigger, Above63Bits);
    EXPECT_EQ(voices.goldTrigger, 500);
    EXPECT_EQ(voices.comboTrigger, 30);
    ASSERT_EQ(voices.activeVoiceData.size(), 2u);
    EXPECT_EQ(voices.activeVoiceData.at(0).subPosition, 2);
    EXPECT_EQ(voices.activeVoiceData.at(1).mainPersonalMstId, 13);
    EXPECT_EQ(voices.activeVoiceData.at(1).subPersonalMstId, 0) << "absent";
}

TEST_F(GameStartAnswersTest, EachModesStartAnswerCarriesTheHeartsTreasureAndCrossVoiceTriggers) {
    const auto mission = answerOf<GameStartRes>("/api/mission/push_start_button");
    ASSERT_TRUE(mission.answer);
    expectStartAnswer(mission.answer->pushStartButton.value());

    const auto scoreAttack = answerOf<GameScoreAttackStartRes>("/api/score_attack/push_start_button");
    ASSERT_TRUE(scoreAttack.answer);
    expectStartAnswer(scoreAttack.answer->pushStartButton.value());

    const auto tower = answerOf<GameEventTowerStartRes>("/api/event/push_start_button_tower");
    ASSERT_TRUE(tower.answer);
    // The tower response names its block pushStartButtonTower, where the other modes use
    // pushStartButton; the content is the same type.
    expectStartAnswer(tower.answer->pushStartButtonTower.value());
}

TEST_F(GameStartAnswersTest, AStartAnswerWithEmptyTriggersLeavesEveryTriggerZero) {
    const auto event = answerOf<GameEventStartRes>("/api/event/push_start_button");
    ASSERT_TRUE(event.answer);
    // The voice block itself is present although its triggers are empty, so a reader gets zeros
    // and an empty list instead of a missing block.
    const auto& voices = event.answer->pushStartButton.value().crossVoiceData.value();
    EXPECT_EQ(voices.scoreTrigger, 0u);
    EXPECT_EQ(voices.goldTrigger, 0);
    EXPECT_TRUE(voices.activeVoiceData.empty());
    EXPECT_EQ(event.answer->pushStartButton->userData.value().actionNormal, 3);
}

TEST_F(GameStartAnswersTest, EachEncoreModeNamesItsModeAndLeavesTheOtherModesIdsZero) {
    GameEncoreReq::Mission mission(101, 7, 9);
    // Version and time are set by hand so that the complete payload can be compared. The three ids
    // go to stage_id, mission_id and secret_id, and event_id stays 0 because a mission has no
    // event.
    mission.clientVersion = "1.2.3.4";
    mission.executeTime = 1'704'164'645;
    EXPECT_EQ(sentEncore(mission), Json({{"executeTime", 1'704'164'645u},
                                         {"stage_id", 101},
                                         {"event_id", 0},
                                         {"mission_id", 7},
                                         {"secret_id", 9},
                                         {"clientVersion", "1.2.3.4"},
                                         {"mode", 2}}));

    struct Case {
        Json sent;
        int mode, stage, event, missionId;
    };
    // The posts happen while this array is being built, one after another, so each payload is
    // copied out before the next request replaces it. Event(103, 77, 5), for example, must arrive
    // as mode 3, stage 103, event 77 and mission 5.
    const Case cases[] = {
        {sentEncore(GameEncoreReq::ScoreAttack(102)), 1, 102, 0, 0},
        {sentEncore(GameEncoreReq::Event(103, 77, 5)), 3, 103, 77, 5},
        {sentEncore(GameEncoreReq::EventTower(104, 78, 6)), 4, 104, 78, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(c.sent["mode"], c.mode);
        EXPECT_EQ(c.sent["stage_id"], c.stage);
        EXPECT_EQ(c.sent["event_id"], c.event);
        EXPECT_EQ(c.sent["mission_id"], c.missionId);
        EXPECT_EQ(c.sent["secret_id"], 0);
    }
    // The type without arguments must already carry its mode, the same 2 that the full payload
    // above shows.
    EXPECT_EQ(GameEncoreReq::Mission{}.mode, static_cast<std::int32_t>(GameEncoreReq::EncoreMode::Mission))
        << "a decoded or default-made request keeps its mode";
}

TEST_F(GameStartAnswersTest, ARefusedEncoreDecodesAsNotGranted) {
    server().Command({{"cmd", "api_answer"}, {"path", EncoreUrl}, {"payload", {{"encore", false}}}});
    const auto heard =
        run<GameEncoreRes>([](OnSuccess<GameEncoreRes> onSuccess, OnError<GameEncoreRes> onError) {
            // Posts without a request object, since this test is about the answer alone.
            NetworkManager::Post<GameEncoreRes>(
                EncoreUrl, NetworkManager::PayloadHandlers<GameEncoreRes>{.onSuccess = onSuccess,
                                                                          .onLogicalError = onError});
        });
    // The refusal comes through onSuccess, so a caller has to read the encore flag before it
    // treats the encore as granted.
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.answer->encore);
}

TEST_F(GameStartAnswersTest, TheMaintenanceCountdownDecodes) {
    const auto heard = answerOf<MaintenanceCountdownRes>("/api/global/get_maintenance_countdown");
    ASSERT_TRUE(heard.answer);
    const auto& countdown = heard.answer->getMaintenanceCountdown;
    EXPECT_TRUE(countdown.isSoon);
    EXPECT_EQ(countdown.message, "Maintenance at 15:00");
    // The expiry lies 1800 seconds after 1'700'000'000, so half an hour lost or added in decoding
    // the time would show.
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(countdown.expiredTime), 1'700'001'800u);
}

}  // namespace GameStartAnswersTests
}  // namespace

/*
 * Sets a User's hearts and the seconds to the next one, moves the test clock with After, and
 * checks what reading, spending and setting make of them. A read works out the recovered hearts
 * from the elapsed time, one per 900 seconds and up to five, and changes the stored base when a
 * heart came back. The results show in the pair read, the update event, the text of ToString and
 * the time of the local notice. The tests count on the clock standing still between After calls,
 * so a change and the read behind it share one second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "player/User.h"
#include "player/UserFixture.h"
#include "player/prefs/PushOption.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace UserHeartsTests {

using Brevant::App::ClientData::User;
using Brevant::App::ClientData::Prefs::PushOption;
using Brevant::Core::Manager::KvsManager;

// The defaulted comparison covers both members, so a wrong timer fails a check even when the heart
// count is right.
struct Hearts {
    std::int32_t stamina;
    std::int32_t leftTime;
    bool operator==(const Hearts&) const = default;
};

Hearts read(User& user) {
    Hearts hearts{};
    user.GetHeartAndRecoverLeftTime(hearts.stamina, hearts.leftTime);
    return hearts;
}

class UserHeartsTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        user.OnUpdateHeart().AddListener(Solvane::Signals::Delegate<>([this] { ++heartEvents; }));
    }

    // The hearts of the account's base, as ToString shows them.
    std::string baseText() const { return user.ToString(); }

    User user;
    int heartEvents = 0;
};

struct RecoveryCase {
    const char* name;
    std::int32_t hearts;
    std::int32_t secondsLeft;
    // Seconds between the update and the read; fractional, because one case reads between two
    // whole seconds.
    double readAfter;
    Hearts expected;
    bool baseMoves;
};

TEST_F(UserHeartsTest, ReadsRecoverHeartsUpToFiveAndMoveTheBaseOnlyWhenOneCameBack) {
    // Second case traced: 10 seconds bring heart 2, 900 more heart 3, 900 more heart 4, which uses
    // up all 1810 and leaves a full step of 900. In the third case 100 - 40.9 leaves 59.1 seconds,
    // shown as 60.
    const std::vector<RecoveryCase> cases = {
        {"one heart by the timer, then the loop stops at five", 4, 60, 2000, {5, 0}, true},
        {"three hearts over the timer and two full steps", 1, 10, 1810, {4, 900}, true},
        {"the timer runs on without a heart", 3, 100, 40.9, {3, 60}, false},
        {"the timer ending exactly brings a heart", 2, 300, 300, {3, 900}, true},
        {"above five nothing recovers and the stored seconds stay", 7, 123, 5000, {7, 123}, false},
    };
    for (const RecoveryCase& c : cases) {
        user.UpdateStamina(c.hearts, c.secondsLeft);
        // Cleared after UpdateStamina, so that the count holds the events of the read alone.
        heartEvents = 0;
        After(c.readAfter);
        EXPECT_EQ(read(user), c.expected) << c.name;
        EXPECT_EQ(heartEvents, c.baseMoves ? 1 : 0) << c.name;
        EXPECT_EQ(baseText(),
                  "[User] Gold: 0, Stamina: " + std::to_string(c.baseMoves ? c.expected.stamina : c.hearts))
            << c.name;
    }
}

TEST_F(UserHeartsTest, EveryChangeOfTheBaseForgetsTheHeartReadOfTheSameSecond) {
    struct Change {
        const char* name;
        void (*apply)(User&);
        Hearts expected;
    };
    const std::vector<Change> changes = {
        {"an answer's hearts", [](User& u) { u.UpdateStamina(1, 50); }, {1, 50}},
        {"a spend that keeps the timer", [](User& u) { u.AddHeart(-1); }, {2, 100}},
        {"a set to full", [](User& u) { u.SetHeart(5); }, {5, 100}},
        {"the first basic data",
         [](User& u) {
             Brevant::Data::TypeMap::Basic::First::BasicDataRecord basic;
             basic.actionNormal = 2;
             basic.actionNormalToTime = 40;
             u.UpdateUserData(basic);
         },
         {2, 40}},
    };
    for (const Change& change : changes) {
        user.UpdateStamina(3, 100);
        // This read must come before the change: it leaves {3, 100} as the result for the current
        // second, which a change that did not drop it would hand out again.
        ASSERT_EQ(read(user), (Hearts{3, 100})) << change.name;
        change.apply(user);
        EXPECT_EQ(read(user), change.expected) << change.name << ": read in the same second as the change";
    }
}

TEST_F(UserHeartsTest, ASpendFromFullStartsAFreshTimerAndReschedulesTheNotice) {
    user.UpdateStamina(5, 0);
    user.AddHeartNotification();
    EXPECT_EQ(NoticeTime(), 0) << "full hearts have no notice";

    After(500);
    // The 500 seconds spent at full hearts do not count toward the next heart: the timer starts at
    // 900, not at 400.
    user.AddHeart(-1);
    EXPECT_EQ(read(user), (Hearts{4, 900}));
    EXPECT_EQ(NoticeTime(), deviceNow + 900);
    After(899);
    EXPECT_EQ(read(user), (Hearts{4, 1})) << "the timer started at the spend";

    user.UpdateStamina(7, 0);
    user.AddHeart(-3);
    EXPECT_EQ(read(user), (Hearts{4, 900})) << "bought hearts spent below five start a fresh timer too";
}

TEST_F(UserHeartsTest, ASpendBelowFullKeepsTheRunningTimerAndMovesTheNotice) {
    user.UpdateStamina(2, 300);
    user.AddHeartNotification();
    // The notice is due when the fifth heart is: three are missing, the first comes after 300
    // seconds and the other two take 900 each.
    EXPECT_EQ(NoticeTime(), deviceNow + 2100) << "300 + 900 x 2";

    user.UpdateStamina(3, 100);
    user.AddHeart(-1);
    EXPECT_EQ(read(user), (Hearts{2, 100}));
    EXPECT_EQ(NoticeTime(), deviceNow + 1900) << "moved: 100 + 900 x 2";

    user.SetHeart(5);
    EXPECT_EQ(read(user), (Hearts{5, 100})) << "adding up to five leaves the timer alone";
    EXPECT_EQ(NoticeTime(), 0) << "cancelled once full";
}

TEST_F(UserHeartsTest, TheNoticeIsNeverScheduledWhileThePlayerTurnedItOff) {
    PushOption option;
    option.Recovery = false;
    KvsManager::Instance().SetData(option);
    user.UpdateStamina(2, 300);
    user.AddHeartNotification();
    user.AddHeart(-1);
    EXPECT_EQ(NoticeTime(), 0);
    // The call log is checked as well, because a notice that was set and then cancelled would also
    // leave a time of 0.
    for (const auto& call : notifications->Calls()) {
        EXPECT_NE(call.method, "setLocalNotification");
    }
}

TEST_F(UserHeartsTest, HeartsStopAtZero) {
    user.UpdateStamina(2, 300);
    // 2 - 5 would give -3; the count is held at 0, and the timer keeps its 300 seconds because the
    // spend began below five.
    user.AddHeart(-5);
    EXPECT_EQ(read(user), (Hearts{0, 300}));
    EXPECT_EQ(user.PuzzleStaminaWithRecover(), 0);
}

}  // namespace UserHeartsTests
}  // namespace

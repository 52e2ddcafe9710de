/*
 * Drives the macaron counter of a puzzle play through its static instance: erased pieces fill it,
 * a spawn and a destroy close one round, and the destroy raises the count. Start puts a new
 * manager in place and records what its two callbacks report in `texts` and `updates`. The links
 * bound at set-up read the fixture's own fields, so a test plays a cleared mission or earlier
 * macarons by setting those before Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/macaron/MacaronManager.h"

namespace {
namespace MacaronTests {

using namespace Brevant::Scenes::Puzzle;
using Mode = MacaronManager::EPuzzleMode;

class MacaronTest : public StageTests::StageFixture {
protected:
    // The lambdas read the fields at the moment of the call, so a test may change `missionCleared`
    // between two Starts.
    void SetUpSession() override {
        StageFixture::SetUpSession();
        Brevant::Scenes::Puzzle::StageServices::Links links;
        links.isMacaronMissionClear = [this] { return missionCleared; };
        links.macaronMissionCount = [this] { return savedMacarons; };
        Brevant::Scenes::Puzzle::StageServices::Bind(links);
    }

    // The text callback goes into Initialize and so hears the first text. OnUpdate is hooked on
    // afterwards and records only later counts.
    MacaronManager& Start(Mode mode, int32_t norma = 0, int32_t bigUp = 0) {
        MacaronManager::Initialize(
            [this](const std::string&, const std::string& progress, int32_t size, bool cleared) {
                texts.push_back({progress, size, cleared});
            },
            norma, mode, bigUp);
        MacaronManager::Instance()->OnUpdate = [this](int32_t counted) { updates.push_back(counted); };
        return *MacaronManager::Instance();
    }

    struct Text {
        std::string progress;
        int32_t size;
        bool cleared;
    };
    bool missionCleared = false;
    int32_t savedMacarons = 0;
    std::vector<Text> texts;
    std::vector<int32_t> updates;
};

TEST_F(MacaronTest, GateOpensAtTwentyErasedPiecesAndHoldsOneMacaronAtATime) {
    EXPECT_FALSE(MacaronManager::EnableCreateMacaron()) << "no instance, no macaron";
    MacaronManager& macarons = Start(Mode::Mission);
    // Nineteen pieces keep the gate shut at every step; the twentieth, outside the loop, opens it.
    for (int erased = 1; erased < 20; ++erased) {
        macarons.UpdateCounter(1);
        ASSERT_FALSE(MacaronManager::EnableCreateMacaron()) << erased;
    }
    macarons.UpdateCounter(1);
    EXPECT_TRUE(MacaronManager::EnableCreateMacaron());
    macarons.NoticeMacaronSpawn();
    EXPECT_FALSE(MacaronManager::EnableCreateMacaron());
    // The counter stays at its full 20 while a macaron is out, and the destroy puts it back to 0.
    macarons.UpdateCounter(30);
    EXPECT_EQ(macarons.CounterValue(), 20) << "pieces erased beside a macaron do not count";
    macarons.NoticeMacaronDestroy();
    EXPECT_EQ(macarons.CounterValue(), 0);
    EXPECT_FALSE(macarons.IsBigMacaron()) << "the mission mode never makes big ones";
    EXPECT_EQ(updates, std::vector<int32_t>{1});
    MacaronManager::Dispose();
    EXPECT_EQ(MacaronManager::Instance(), nullptr);
}

TEST_F(MacaronTest, SleepModeCountsNothing) {
    MacaronManager& macarons = Start(Mode::Sleep);
    macarons.UpdateCounter(50);
    EXPECT_EQ(macarons.CounterValue(), 0);
    EXPECT_FALSE(MacaronManager::EnableCreateMacaron());
}

TEST_F(MacaronTest, BigChanceIsTheOptionPlusTheItemAndABigOneCountsFive) {
    // With 10 % from the options and 15 % from the item, draws 0 to 24 make the next macaron big.
    struct Case {
        int32_t draw;
        bool big;
    };
    // The chance is 10 + 15 = 25, so 24 is the last draw that makes a big one and 25 the first
    // that doesn't.
    for (const Case c : {Case{24, true}, Case{25, false}}) {
        // The generator is seeded from the server's clock, so this looks for a second whose first
        // draw is the wanted one.
        int64_t second = 1;
        for (;; ++second) {
            SetServerSeconds(second);
            XORShiftRandom::SetSeed();
            if (XORShiftRandom::GetRandom(0, 100) == c.draw) {
                break;
            }
        }
        MacaronManager& macarons = Start(Mode::MacaronEvent, 100, 15);
        macarons.UpdateCounter(19);
        // Seeding again just before the twentieth piece makes that piece's draw the one found
        // above, whatever was drawn since.
        SetServerSeconds(second);
        XORShiftRandom::SetSeed();
        macarons.UpdateCounter(1);
        EXPECT_EQ(macarons.IsBigMacaron(), c.big) << c.draw;
    }
    // The loop ended on the draw of 25, so this macaron is a small one and counts 1.
    MacaronManager& macarons = *MacaronManager::Instance();
    macarons.NoticeMacaronSpawn();
    updates.clear();
    MacaronManager::Instance()->NoticeMacaronDestroy();
    EXPECT_EQ(macarons.DestroyCount(), 1);

    // 10 + 100 is over a hundred, so no draw can miss.
    Start(Mode::MacaronEvent, 100, 100).UpdateCounter(20);
    ASSERT_TRUE(MacaronManager::Instance()->IsBigMacaron());
    MacaronManager::Instance()->NoticeMacaronSpawn();
    MacaronManager::Instance()->NoticeMacaronDestroy();
    EXPECT_EQ(MacaronManager::Instance()->DestroyCount(), 5);
    EXPECT_EQ(updates.back(), 5);
}

TEST_F(MacaronTest, ProgressTextCountsSavedMacaronsAgainstTheNorma) {
    savedMacarons = 1180;
    MacaronManager& macarons = Start(Mode::MacaronEvent, 1200, 100);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].progress, "1,180/1,200");
    EXPECT_FALSE(texts[0].cleared);
    EXPECT_EQ(texts[0].size, 30);
    // Six big ones count 5 each: 1,180 + 30 = 1,210, which passes the norma of 1,200.
    for (int big = 0; big < 6; ++big) {
        macarons.UpdateCounter(20);
        macarons.NoticeMacaronSpawn();
        macarons.NoticeMacaronDestroy();
    }
    EXPECT_EQ(macarons.DestroyCount(), 30);
    EXPECT_EQ(texts.back().progress, "1,210/1,200");
    EXPECT_TRUE(texts.back().cleared);

    missionCleared = true;
    Start(Mode::MacaronEvent, 1200, 0);
    EXPECT_EQ(texts.back().progress, "0") << "free play shows this play's count alone";
    EXPECT_FALSE(texts.back().cleared);
}

}  // namespace MacaronTests
}  // namespace

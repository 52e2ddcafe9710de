/*
 * Checks the page that shows a play's score and gold, credits the gold to the user and offers to
 * share the score. The fixture resets the gold and installs local share and attribution services,
 * whose records the tests read back. A test opens the page with a mode, gold, score and best
 * score, waits for the touch area, then touches or shares and looks at the widgets, the user's
 * gold or those records. The gold sits in the DataManager singleton, so tests that open several
 * pages set it again before each one they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/ApplicationFolders.h"
#include "engine/input/Input.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "platform/attribution/AttributionService.h"
#include "platform/share/ShareSheet.h"
#include "scenes/result/ResultSceneFixture.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "ui/widgets/UIButton.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::ItemAndScore::UIItemAndScoreController;

// The page alone, with its templates where the result scene keeps them.
class UIItemAndScoreTest : public ResultSceneFixture {
protected:
    void SetUp() override {
        ResultSceneFixture::SetUp();
        auto* assets = Engine::SceneObject::Create("ResultAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Brevant::Scenes::GameResult::ResultPageTemplates::PagesDirectory;
        assets->Assets = Brevant::Scenes::GameResult::ResultPageTemplates::Pages();
        DataManager::Instance().User().Gold = 1000;
        Platform::ShareSheet::Install(sheet);
        Platform::AttributionService::Install(attribution);
    }
    // The same reward fills both fields of the bonus, so a test need not care which of them the
    // page reads.
    static std::shared_ptr<Helper> paidHelper(std::int32_t reward) {
        Helper::Record record;
        record.userId = 88;
        record.memberId = 2001;
        return std::make_shared<Helper>(record, Helper::FollowBonusGold{reward, reward});
    }
    // The best score goes to both the Score and the page, so the two cannot disagree. The helper
    // likewise goes to the result and to the page, and stays null for a play without one.
    static UIItemAndScoreController* openPage(Mode mode, std::int32_t gold, std::uint64_t total,
                                              std::uint64_t highScore,
                                              std::shared_ptr<Helper> lent = nullptr) {
        auto result = resultOf(mode, lent);
        auto score = std::make_shared<Score>(total, 0, gold, highScore, result->GetSource());
        return UIItemAndScoreController::Create(nullptr, result, score, highScore, lent);
    }
    // A missing widget reads as an empty text, so a comparison fails with a message instead of
    // ending the run on a null reference.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) {
        return widget ? widget->Text() : "";
    }
    static bool closable(UIItemAndScoreController* page) { return page->view->GetActivityTouchScreen(); }
    // Filters by the token of the game share, so other events the service records do not disturb
    // the count.
    std::size_t gameShares() const {
        const std::string& token = Brevant::Adjust::AdjustController::TokenShareGame();
        return static_cast<std::size_t>(
            std::count_if(attribution->Events().begin(), attribution->Events().end(),
                          [&token](const auto& event) { return event.token == token; }));
    }

    // The fixture shares ownership of both services with the places they are installed in, which
    // lets a test read them after the page has used them. Each test gets a new fixture and so
    // starts with new ones.
    std::shared_ptr<Platform::LocalShareSheet> sheet = std::make_shared<Platform::LocalShareSheet>();
    std::shared_ptr<Platform::LocalAttributionService> attribution =
        std::make_shared<Platform::LocalAttributionService>();
};

TEST_F(UIItemAndScoreTest, TheGoldIsCreditedOnceTheScoreIsShownAndThenATouchCloses) {
    struct Case {
        std::int32_t gold;
        std::uint64_t after;
    };
    // A play without gold has to reach the closable state as well and leave the 1000 alone; the
    // other case gives 1000 + 250 = 1250.
    for (const Case& c : {Case{0, 1000}, Case{250, 1250}}) {
        DataManager::Instance().User().Gold = 1000;
        auto* page = openPage(Mode::Mission, c.gold, 5000, 0);
        ASSERT_TRUE(page);
        int ends = 0;
        page->EventOnEnd = [&ends] { ++ends; };
        // This touch comes before any frame has run, so the touch area cannot be showing yet.
        page->OnClickClose();
        EXPECT_FALSE(page->isSkipPossible) << "a touch area not yet shown closes nothing";
        ASSERT_TRUE(until([&] { return closable(page); }));
        EXPECT_EQ(DataManager::Instance().User().Gold, c.after) << c.gold;
        EXPECT_EQ(text(page->view->textScore), "5,000");
        page->OnClickClose();
        page->OnClickClose();
        ASSERT_TRUE(until([&] { return ends > 0; })) << c.gold;
        // The wait above stops at the first end. These extra frames give a second one time to
        // arrive, and ends is a counter so that it would be seen.
        Frames(30);
        EXPECT_EQ(ends, 1) << "a second touch while the page leaves ends nothing more";
    }
}

TEST_F(UIItemAndScoreTest, TheHelpersShareIsShownApartFromThePlaysGold) {
    // The 300 already contains the helper's 200, so the play's own part is 300 - 200 = 100.
    // Without a helper the same 300 is shown whole, as the second page checks.
    auto* page = openPage(Mode::Mission, 300, 10, 0, paidHelper(200));
    ASSERT_TRUE(page);
    EXPECT_EQ(text(page->view->textCoin), "100");
    EXPECT_EQ(text(page->view->textFriendBonusCoin), "+200");
    EXPECT_TRUE(page->view->coinFriendBonus->ActiveSelf());
    EXPECT_EQ(page->view->items.size(), 5u);
    EXPECT_TRUE(page->view->items.back()->nodeHelper) << "the last row is the helper's";

    auto* alone = openPage(Mode::Mission, 300, 10, 0);
    EXPECT_EQ(text(alone->view->textCoin), "300");
    EXPECT_FALSE(alone->view->coinFriendBonus->ActiveSelf()) << "no friend bonus keeps the template's state";
}

TEST_F(UIItemAndScoreTest, OnlyAScoreAttackShowsTheWeeksBestAndItsNewRecordMark) {
    struct Case {
        Mode mode;
        std::uint64_t total, highScore;
        bool block, mark;
        std::string best;
    };
    // The cases lie below, above and exactly on the old best of 1,000. A tie earns no mark, so the
    // comparison is strict. The mission has the higher total but gets neither block nor mark,
    // although the text behind its hidden block is still filled with 1,500.
    for (const Case& c : {Case{Mode::ScoreAttack, 900, 1000, true, false, "1,000"},
                          Case{Mode::ScoreAttack, 1500, 1000, true, true, "1,500"},
                          Case{Mode::ScoreAttack, 1000, 1000, true, false, "1,000"},
                          Case{Mode::Mission, 1500, 1000, false, false, "1,500"}}) {
        auto* page = openPage(c.mode, 0, c.total, c.highScore);
        ASSERT_TRUE(until([&] { return closable(page); }));
        EXPECT_EQ(page->view->objWeekHighScoreBlock->ActiveSelf(), c.block) << c.total;
        EXPECT_EQ(page->view->highScore->ActiveSelf(), c.mark) << c.total;
        // The title and the new-record mark exclude each other: exactly one of them is showing in
        // each case.
        EXPECT_EQ(page->view->titleTop->ActiveSelf(), !c.mark) << c.total;
        EXPECT_EQ(text(page->view->textWeekHighScore), c.best) << c.total;
        Engine::Destroy(page->GetSceneObject());
        Frames(1);
    }
}

TEST_F(UIItemAndScoreTest, ATouchBeforeTheGoldStepCreditsAtOnce) {
    // Returns how many polls pass until the 40 gold arrive. The gold starts from 0 on each call,
    // so the two runs do not affect each other.
    auto framesUntilCredited = [](bool touch) {
        DataManager::Instance().User().Gold = 0;
        auto* page = openPage(Mode::Mission, 40, 10, 0);
        if (touch) {
            Frames(2);
            // The touch goes through the input system rather than a call to the page. A frame runs
            // between down and up so that the press is seen before it is released.
            Engine::Input::InjectTouchDown(0, 540.0f, 960.0f);
            Frames(1);
            Engine::Input::InjectTouchUp(0, 540.0f, 960.0f);
        }
        int frames = 0;
        EXPECT_TRUE(until([&] {
            ++frames;
            return DataManager::Instance().User().Gold == 40;
        }));
        Engine::Destroy(page->GetSceneObject());
        Frames(1);
        return frames;
    };
    const int waited = framesUntilCredited(false);
    const int skipped = framesUntilCredited(true);
    // The three frames run for the touch are not in the skipped count. The margin of 50 is wide
    // enough that they alone could not explain the difference.
    EXPECT_LT(skipped + 50, waited) << "the one second of the gold step was dropped";
}

TEST_F(UIItemAndScoreTest, TheShareTextFollowsTheModeAndAnExtraMissionHasNone) {
    struct Case {
        Mode mode;
        std::string text;
    };
    for (const Case& c : {Case{Mode::ScoreAttack, "スコアアタックで12,345点を獲得しました！ #Brevant"}, Case{Mode::Extra, ""},
                          Case{Mode::None, ""}}) {
        // The text is read without running a frame, so it depends on the mode and the score and
        // not on how far the page has moved in.
        auto* page = openPage(c.mode, 0, 12345, 0);
        EXPECT_EQ(page->getTweetText(), c.text) << static_cast<int>(c.mode);
    }
}

TEST_F(UIItemAndScoreTest, TwoSharesPostTheTextWithAPictureEachAndCountOnce) {
    auto* page = openPage(Mode::ScoreAttack, 0, 12345, 0);
    bool ended = false;
    page->EventOnEnd = [&ended] { ended = true; };
    ASSERT_TRUE(until([&] { return closable(page); }));
    // Both shares come from the same page. Each posts its own content with a picture, but the
    // attribution event is sent for the first alone.
    for (int share = 0; share < 2; ++share) {
        tapOn(*page->view->objTwitterButton);
        Frames(2);
    }
    ASSERT_EQ(sheet->Outbox().size(), 2u) << "the share button stays reachable over the touch area";
    for (const Platform::ShareContent& shared : sheet->Outbox()) {
        EXPECT_EQ(shared.text, "スコアアタックで12,345点を獲得しました！ #Brevant");
        EXPECT_FALSE(shared.address);
        // Asserted, not expected, because the next line dereferences the path.
        ASSERT_TRUE(shared.picturePath);
        EXPECT_TRUE(Engine::Texture::FromFile(*shared.picturePath)) << *shared.picturePath;
    }
    EXPECT_EQ(gameShares(), 1u);
    Frames(30);
    EXPECT_FALSE(ended) << "a share is no touch on the page";
}

TEST_F(UIItemAndScoreTest, AFailedCaptureSharesNothing) {
    auto* page = openPage(Mode::ScoreAttack, 0, 12345, 0);
    // A file where the picture folder belongs: the capture cannot be kept.
    std::ofstream(std::filesystem::path(Engine::ApplicationFolders::PersistentDataPath()) / "Screenshot")
        << "in the way";
    // The temporary stream is closed at the end of its statement, so the blocking file is on disk
    // before the share starts. Neither the post nor the attribution event may follow a failed
    // capture.
    page->OnClickShareTwitter();
    Frames(2);
    EXPECT_TRUE(sheet->Outbox().empty());
    EXPECT_EQ(gameShares(), 0u);
}

}  // namespace
}  // namespace ResultSceneTests

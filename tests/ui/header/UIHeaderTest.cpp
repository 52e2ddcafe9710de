/*
 * Exercises the header's labels, counts and events on a hand-built header, and its shop and menu
 * buttons on a derived fixture that adds a popup layer. Values reach the labels by several routes:
 * a full update from the user record, a direct write, a count that runs over frames, and events
 * dispatched by the record. The tests mostly fix how these routes interact, such as which one
 * stops a running count and when a finish callback is due. The user record and tutorial state
 * belong to the shared DataManager, so a test sets the values it relies on first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "support/FrameStepping.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "support/EngineFixture.h"
#include "ui/header/HeartUseAnimationController.h"
#include "ui/header/UIHeaderController.h"
#include "ui/header/UIHeaderLogic.h"
#include "ui/header/UIHeaderView.h"

namespace UITests {
namespace {
namespace HeaderTests {

using Brevant::App::ClientData::TutorialStep;
using Brevant::Core::Manager::DataManager;
using Brevant::UI::HeartUseAnimationController;
using Brevant::UI::MenuController;
using Brevant::UI::ShopController;
using Brevant::UI::UIHeaderController;
using Brevant::UI::UIHeaderLogic;
using Brevant::UI::UIHeaderView;

// A header as its template lays it out: the three components on one object, a label for each value.
class UIHeaderTest : public TestSupport::EngineFixture {
protected:
    UIHeaderTest() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Header");
        header = object->AddComponent<UIHeaderController>();
        logic = object->AddComponent<UIHeaderLogic>();
        view = object->AddComponent<UIHeaderView>();
        view->rankValueText = label("Star");
        view->moneyValueText = label("Gold");
        view->jewelValueText = label("Jewel");
        view->heartValueText = label("Heart");
        view->heartReserveValueText = label("Reserve");
        view->heartRecoveryTimeText = label("Timer");
        // The controller works through these two pointers, so they are linked before any test
        // calls Init.
        header->view = view;
        header->logic = logic;
    }

    Engine::TextWidget* label(const std::string& name) {
        return Engine::SceneObject::Create(name, header->GetTransform())->AddComponent<Engine::TextWidget>();
    }

    static Brevant::App::ClientData::User& user() { return DataManager::Instance().User(); }
    std::string gold() const { return view->moneyValueText->Text(); }
    std::string jewel() const { return view->jewelValueText->Text(); }
    // Joins the three heart labels as "hearts|reserve|timer", so an empty part shows a label that
    // was cleared, as in "4||02:05".
    std::string hearts() const {
        return view->heartValueText->Text() + "|" + view->heartReserveValueText->Text() + "|" +
               view->heartRecoveryTimeText->Text();
    }

    UIHeaderController* header = nullptr;
    UIHeaderLogic* logic = nullptr;
    UIHeaderView* view = nullptr;
};

TEST_F(UIHeaderTest, TheHeartLabelsShowTheCapItsReserveOrTheTimeToTheNextHeart) {
    struct Case {
        int stamina;
        int recoverTime;
        const char* shown;
    };
    // Hearts are shown up to 5 and the rest goes to the reserve, which stops at 99: 150 gives 145
    // over, shown as +99. Below 5 the reserve is blank and the time appears, 125 s as 02:05. From
    // 5 up the time is hidden even when one is passed, as with 6 hearts and 40 s.
    const Case cases[] = {
        {5, 0, "5|+0|"},    {4, 125, "4||02:05"}, {0, 3599, "0||59:59"},
        {150, 0, "5|+99|"}, {7, 0, "5|+2|"},      {6, 40, "5|+1|"},
    };
    for (const Case& c : cases) {
        view->SetHeartText(c.stamina, c.recoverTime);
        EXPECT_EQ(hearts(), c.shown) << c.stamina << " hearts, " << c.recoverTime << " s";
    }
}

TEST_F(UIHeaderTest, CurrencyLabelsAreSeparatedAndGoldIsCappedForDisplay) {
    user().Gold = 123456789;
    user().SetJewel(1234567);
    user().Star = 42;
    header->Init(false);
    EXPECT_EQ(gold(), "99,999,999");
    EXPECT_EQ(jewel(), "1,234,567");
    EXPECT_EQ(view->rankValueText->Text(), "42");
}

TEST_F(UIHeaderTest, TheTutorialShowsTheFirstDrawsGoldAsOwnedUntilItsPlayCycle) {
    user().Gold = 500;
    struct Case {
        TutorialStep step;
        bool ended;
        const char* shown;
    };
    // Until GameCycle the label adds 30,000 to the 500 in the record. The last row repeats the
    // first step with the tutorial ended, which alone is enough to drop the addition.
    const Case cases[] = {
        {TutorialStep::PlayGacha, false, "30,500"},
        {TutorialStep::TeamEdit, false, "30,500"},
        {TutorialStep::GameCycle, false, "500"},
        {TutorialStep::PlayGacha, true, "500"},
    };
    for (const Case& c : cases) {
        DataManager::Instance().Tutorial().SetTutorialStep(c.step, c.ended, false);
        header->UpdateDisplayingUserData(false);
        EXPECT_EQ(gold(), c.shown) << static_cast<int>(c.step) << (c.ended ? " ended" : "");
    }
    // Back to a step that adds the 30,000, to show that a direct write displays the given number
    // as it is.
    DataManager::Instance().Tutorial().SetTutorialStep(TutorialStep::PlayGacha, false, false);
    header->UpdateDisplayingGoldValueDirectly(500);
    EXPECT_EQ(gold(), "500");
}

TEST_F(UIHeaderTest, ACountRunsForASecondAndFinishesAFrameAfterShowingItsTarget) {
    header->Init(false);
    int finished = 0;
    header->UpdateDisplayingGoldValueWithCountUp(1000, 1500, [&finished] { ++finished; });
    Frames(30);
    // The comma has to go first, because stoi would stop at it and read "1,250" as 1.
    const int halfway = std::stoi(gold().erase(1, 1));
    // The count gains 500 / 60, about 8.3, in a frame, so a margin of 10 allows for one frame
    // either way.
    EXPECT_NEAR(halfway, 1250, 10);
    int frames = 0;
    // The limit of 120 frames is twice the length of the count, so a count that never arrives
    // fails the test instead of hanging it.
    while (gold() != "1,500" && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(gold(), "1,500");
    // The target is already on the label while the callback is still due; it fires one frame
    // later, and the three extra frames show that it does not fire again.
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    Frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIHeaderTest, CountsEndExactlyOnTheirTargetWhicheverWayTheyRun) {
    header->Init(false);
    struct Case {
        std::uint64_t base;
        std::uint64_t target;
        bool up;
        const char* shown;
    };
    // The third target exceeds the largest signed 64-bit number, so the count has to stay unsigned
    // throughout; the label then shows its cap. The last row has no distance to cover and must
    // still finish.
    const Case cases[] = {
        {1500, 1000, false, "1,000"},
        {10, 0, false, "0"},
        {0, 10000000000000000000ull, true, "99,999,999"},
        {777, 777, true, "777"},
    };
    for (const Case& c : cases) {
        bool done = false;
        auto onFinish = [&done] { done = true; };
        if (c.up) {
            header->UpdateDisplayingGoldValueWithCountUp(c.base, c.target, onFinish);
        } else {
            header->UpdateDisplayingGoldValueWithCountDown(c.base, c.target, onFinish);
        }
        // A count takes 60 frames and its callback one more. All of it must be over within the
        // pass, because the callback refers to this pass's local flag.
        Frames(70);
        EXPECT_TRUE(done) << c.base << " to " << c.target;
        EXPECT_EQ(gold(), c.shown) << c.base << " to " << c.target;
    }
}

TEST_F(UIHeaderTest, AnEqualCountShowsItsTargetAtOnceAndFinishesOnTheNextFrame) {
    header->Init(false);
    int finished = 0;
    header->UpdateDisplayingJewelValueWithCountUp(250, 250, [&finished] { ++finished; });
    EXPECT_EQ(jewel(), "250");
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
}

// Gold and jewel counts run side by side. The second gold count drops the first together with its
// callback, so "first gold" is never heard, while the jewel count, begun five frames before the
// second gold, ends ahead of it.
TEST_F(UIHeaderTest, ANewCountReplacesOnlyTheRunningCountOfItsCurrency) {
    header->Init(false);
    std::vector<std::string> finished;
    header->UpdateDisplayingGoldValueWithCountUp(0, 100, [&finished] { finished.push_back("first gold"); });
    header->UpdateDisplayingJewelValueWithCountDown(100, 0, [&finished] { finished.push_back("jewel"); });
    Frames(5);
    header->UpdateDisplayingGoldValueWithCountUp(0, 200, [&finished] { finished.push_back("second gold"); });
    Frames(80);
    EXPECT_EQ(finished, (std::vector<std::string>{"jewel", "second gold"}));
    EXPECT_EQ(gold(), "200");

    header->UpdateDisplayingGoldValueWithCountUp(0, 300, [&finished] { finished.push_back("stopped"); });
    // A full update also stops a running count without calling its callback, so the list stays at
    // two entries.
    header->UpdateDisplayingUserData(false);
    Frames(80);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(UIHeaderTest, TheJewelLabelFollowsTheRecordOnlyWhileInStep) {
    header->Init(false);
    ASSERT_TRUE(header->IsSyncDisplaiedJewel);
    // Dispatching the event leaves the record itself unchanged, so 4,321 can have come only from
    // the event's value.
    user().OnUpdateJewel().Dispatch(4321);
    EXPECT_EQ(jewel(), "4,321");
    header->IsSyncDisplaiedJewel = false;
    user().OnUpdateJewel().Dispatch(99);
    EXPECT_EQ(jewel(), "4,321");
    // Being out of step shuts out the record's events alone: a count that is asked for still
    // writes the label.
    header->UpdateDisplayingJewelValueWithCountUp(10, 10, nullptr);
    EXPECT_EQ(jewel(), "10");
}

TEST_F(UIHeaderTest, TheRecordsHeartEventRewritesTheLabelsUntilTheHeaderGoes) {
    header->Init(false);
    EXPECT_EQ(UIHeaderController::GetInstance(), header);
    user().UpdateStamina(7, 0);
    EXPECT_EQ(hearts(), "5|+2|");
    Engine::Destroy(header->GetSceneObject());
    // The destroyed header needs a frame to go; after that the instance pointer is null.
    Frames(1);
    EXPECT_EQ(UIHeaderController::GetInstance(), nullptr);
    // No expectation follows these two calls. They pass by running through, which needs the header
    // to have dropped its listeners when it went.
    user().UpdateStamina(9, 0);
    user().OnUpdateJewel().Dispatch(1);
}

TEST_F(UIHeaderTest, TheHeartUseAnimationCallsBackAtItsTwoEvents) {
    // The header is not handed this component, so it has to find it among its children when the
    // animation is asked for.
    auto* animation = Engine::SceneObject::Create("HeartAnim", header->GetTransform())
                          ->AddComponent<HeartUseAnimationController>();
    std::vector<std::string> heard;
    header->PlayUseHeartAnimation([&heard] { heard.push_back("subtract"); },
                                  [&heard] { heard.push_back("end"); });
    // The two events are raised by hand, which tests the passing on of the callbacks apart from
    // any timing.
    animation->OnSubtractHeartAnim();
    animation->OnEndHeartAnim();
    EXPECT_EQ(heard, (std::vector<std::string>{"subtract", "end"}));
}

// The shop popup over a popup layer, which tells its close the total it last heard of.
class UIHeaderShopTest : public UIHeaderTest {
protected:
    // The base constructor has already built the header, and the catalogs member is set up before
    // this body runs although it is declared below it.
    UIHeaderShopTest() {
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        ShopTests::RegisterShopPopup();
        ShopTests::QuietPaymentErrors::Bind();
    }

    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
    static void closeShop() {
        ShopController* shop = ShopController::Instance();
        // A failed ASSERT leaves just this function, which is why it returns void; the calling
        // test carries on.
        ASSERT_NE(shop, nullptr);
        shop->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
        // Closing the frame is not immediate, so frames are stepped until the shop reports itself
        // closed.
        ASSERT_TRUE(TestSupport::StepFramesUntil([] { return !ShopController::IsOpen(); }));
    }
};

TEST_F(UIHeaderShopTest, TheJewelShopTellsOfAChangedTotalAsItIsWhole) {
    constexpr std::uint64_t Above32Bits = (std::uint64_t{1} << 32) + 5;
    struct Case {
        std::uint64_t before;
        std::optional<std::uint64_t> heard;
        bool changed;
    };
    // The callback is due when the last total heard differs from the one held at opening. With 120
    // and then 300 it fires once; with 120 heard again it stays silent.
    const Case cases[] = {
        {120, 120, false},
        {120, 300, true},
        {5, Above32Bits, true},  // the low 32 bits alone would read as no change
        {Above32Bits, Above32Bits, false},
        {120, std::nullopt, true},  // closed before any jewel update: 0
        {0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Both figures are reset for each row, so that nothing is left from the row before.
        user().SetJewelFree(0);
        user().SetJewel(c.before);
        int told = 0;
        // Replaced on every pass, since the callback refers to a counter that lives for one pass
        // only.
        header->OnJewelChanged = [&told] { ++told; };
        header->OnClickCoinShop();
        ASSERT_TRUE(ShopController::IsOpen());
        if (c.heard) {
            // Only the event carries the new total; the record keeps the old one, so the
            // comparison has to use what was heard.
            user().OnUpdateJewel().Dispatch(*c.heard);
        }
        closeShop();
        EXPECT_EQ(told, c.changed ? 1 : 0) << c.before << " then " << (c.heard ? *c.heard : 0);
    }
}

TEST_F(UIHeaderShopTest, TheMenuButtonOpensTheMenuAndAGoneHeaderHearsNothingOfItsShop) {
    header->OnClickMenu();
    EXPECT_EQ(MenuController::OpenCount(), 1);
    int told = 0;
    header->OnJewelChanged = [&told] { ++told; };
    header->OnClickCoinShop();
    // The header goes while its shop is still open. The later total of 999 and the close would
    // otherwise count as a change and raise told.
    Engine::Destroy(header->GetSceneObject());
    Frames(1);
    user().OnUpdateJewel().Dispatch(999);
    closeShop();
    EXPECT_EQ(told, 0);
}

}  // namespace HeaderTests
}  // namespace
}  // namespace UITests

/*
 * Opens the popup that confirms the chosen boost items and checks the two lists it shows: the cost
 * of each item, and each balance before and after the spending. What a row says follows from the
 * item's payment type and from the tickets, gold and jewels the user holds, so every test sets
 * those up before calling Create. The remaining tests follow the buttons: Yes runs EventOnClickYes
 * and closes, No only closes, and the links open the gold history and the transaction terms. Some
 * press the buttons directly, others tap where the laid-out popup shows them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/UIPopUpBoostItemTemplate.h"
#include "scenes/pregame/UIPopupItemConsumeRoot.h"
#include "scenes/pregame/UIPopupItemRoot.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/pregame/shared/PuzzleItemList.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "support/FrameStepping.h"
#include "ui/PopupFixture.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace UIPopupPuzzleItemUseTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::PuzzleItemList;
using Brevant::App::PreGame::UIPopUpBoostItemTemplate;
using Brevant::App::PreGame::UIPopupItemConsumeRoot;
using Brevant::App::PreGame::UIPopupPuzzleItemUse;
using Brevant::Core::Manager::DataManager;
using ConsumeType = PuzzleItem::ConsumeType;

// One spending row as shown: name, before, after.
struct Spending {
    // The counts are kept as the displayed text, so comparing rows also checks the thousands
    // separators.
    std::string name;
    std::string before;
    std::string after;
    bool operator==(const Spending&) const = default;
};

// Lets GoogleTest print a mismatched row in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Spending& row) {
    return out << row.name << ": " << row.before << " -> " << row.after;
}

// The confirmation's contents registered where the pre-game scene keeps them, over a popup layer.
class UIPopupPuzzleItemUseTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        PreGameTests::RegisterPreGamePopup({UIPopUpBoostItemTemplate::Make()});
        // While the tutorial stage is unfinished gold is not deducted, so the fixture marks it as
        // ended and one test turns it back.
        data().Tutorial().IsTutorialStageEnd = true;
        user().Gold = 1000;
    }
    static DataManager& data() { return DataManager::Instance(); }
    static Brevant::App::ClientData::User& user() { return data().User(); }

    // Makes a boost item with its payment already chosen. Tests that pay by ticket give the user
    // the tickets before calling this.
    static std::shared_ptr<PuzzleItem> item(std::int32_t id, std::int32_t gold, std::int32_t jewel,
                                            ConsumeType payment) {
        auto boost = std::make_shared<PuzzleItem>(PreGameTests::BoostRow(id, gold, jewel));
        boost->SetSelectTypePreferentially(payment);
        return boost;
    }

    static std::vector<Spending> spending(const UIPopupPuzzleItemUse& popup) {
        std::vector<Spending> shown;
        for (const auto& row : popup.uiPopupItemConsumeList) {
            // The popup can hold rows it does not need for this purchase; they stay inactive and
            // are left out, so the result is what a player sees.
            if (row->GetSceneObject()->ActiveSelf()) {
                shown.push_back(
                    {row->itemNameText->Text(), row->countBefore->Text(), row->countAfter->Text()});
            }
        }
        return shown;
    }
    // The path is relative to the popup and must lead to an object with a UIButton, as the result
    // is dereferenced at once.
    static Brevant::UI::UIButton& link(const UIPopupPuzzleItemUse& popup, const std::string& path) {
        return *popup.GetTransform()->Find(path)->GetComponent<Brevant::UI::UIButton>();
    }
    // A finger put down and lifted at the middle of the laid-out target.
    static void tapOn(const Engine::Component& target) {
        UiTests::Tap(UiTests::WorldBox(target.GetTransform()->GetLayoutRect()).Center());
    }
    // The cost text of each active item row, in the order of the item list; spending() covers the
    // balances below.
    static std::vector<std::string> costs(const UIPopupPuzzleItemUse& popup) {
        std::vector<std::string> shown;
        for (const auto& row : popup.uiPopupItemRootList) {
            if (row->GetSceneObject()->ActiveSelf()) {
                shown.push_back(row->consumeNumText->Text());
            }
        }
        return shown;
    }
};

TEST_F(UIPopupPuzzleItemUseTest, ATicketRowCountsItsTicketDownAndTheItemRowReadsX1) {
    user().UserItems->AddItem(23, 2);
    const auto ticket = item(23, 100, 10, ConsumeType::Ticket);
    ASSERT_EQ(ticket->TicketCount(), 2);
    // The ticket decides the payment, so the prices of 100 gold and 10 jewels appear nowhere. The
    // item row reads x1 although two tickets are held, and the spending row goes from 2 to 1.
    auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{ticket}, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(costs(*popup), std::vector<std::string>{"x1"});
    EXPECT_EQ(spending(*popup), (std::vector<Spending>{{"チケット", "2", "1"}}));
    EXPECT_EQ(popup->textComment->Text(), "アイテムを使用しますか？");
}

TEST_F(UIPopupPuzzleItemUseTest, JewelRowsShowOnlyTheKindsTheSpendingChanges) {
    struct Case {
        const char* name;
        std::uint64_t free;
        std::uint64_t paid;
        std::vector<Spending> rows;
    };
    // Free jewels are spent first. At a price of 30, 20 free ones run out and the other 10 come
    // from the paid ones, 100 to 90. With 50 free, 20 remain and the paid ones are untouched, so
    // they get no row.
    for (const Case& held :
         {Case{"free runs out", 20, 100, {{"無償ジュエル", "20", "0"}, {"有償ジュエル", "100", "90"}}},
          Case{"free covers it", 50, 100, {{"無償ジュエル", "50", "20"}}}}) {
        SCOPED_TRACE(held.name);
        user().SetJewelFree(held.free);
        user().SetJewel(held.paid);
        auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(22, 900, 30, ConsumeType::Jewel)}, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(costs(*popup), std::vector<std::string>{"30"});
        EXPECT_EQ(spending(*popup), held.rows);
    }
}

TEST_F(UIPopupPuzzleItemUseTest, GoldIsSummedIntoOneRowWithThousandsSeparators) {
    user().Gold = 12'345;
    // The two prices make one gold row: 300 + 2,000 = 2,300, and 12,345 - 2,300 = 10,045. The cost
    // texts on the item rows carry no separator.
    auto* popup = UIPopupPuzzleItemUse::Create(
        PuzzleItemList{item(21, 300, 3, ConsumeType::Gold), item(24, 2'000, 4, ConsumeType::Gold)}, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(costs(*popup), (std::vector<std::string>{"300", "2000"}));
    EXPECT_EQ(spending(*popup), (std::vector<Spending>{{"ゴールド", "12,345", "10,045"}}));
}

TEST_F(UIPopupPuzzleItemUseTest, DuringTheTutorialStageTheFreeGoldRowStaysAndTheCommentSaysSo) {
    // Replaces the fixture's setting and has to happen before Create, which fills in the rows and
    // the comment.
    data().Tutorial().IsTutorialStageEnd = false;
    auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(21, 300, 3, ConsumeType::Gold)}, 0);
    ASSERT_NE(popup, nullptr);
    // Before and after are equal here, yet the row is shown, unlike a jewel kind that the spending
    // leaves unchanged.
    EXPECT_EQ(spending(*popup), (std::vector<Spending>{{"ゴールド", "1,000", "1,000"}}));
    EXPECT_EQ(popup->textComment->Text(), "チュートリアル中は無料です");
}

TEST_F(UIPopupPuzzleItemUseTest, RowsPastTheTemplatesAreMadeWhenNeeded) {
    user().SetJewelFree(5);
    user().SetJewel(500);
    PuzzleItemList items;
    // Six different ticket ids, one ticket each. Tickets are listed per id and not summed as gold
    // is, so these alone give six spending rows.
    for (std::int32_t id = 31; id <= 36; ++id) {
        user().UserItems->AddItem(id, 1);
        items.push_back(item(id, 10, 1, ConsumeType::Ticket));
    }
    // The price of 20 takes the 5 free jewels and then 15 of the 500 paid ones, leaving 0 and 485.
    items.push_back(item(40, 10, 20, ConsumeType::Jewel));
    auto* popup = UIPopupPuzzleItemUse::Create(items, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(costs(*popup).size(), 7u);
    const auto rows = spending(*popup);
    // An assertion, because the checks below index rows 6 and 7. The jewel rows come after the
    // ticket rows.
    ASSERT_EQ(rows.size(), 8u) << "six tickets, free and paid jewels";
    EXPECT_EQ(rows[6], (Spending{"無償ジュエル", "5", "0"}));
    EXPECT_EQ(rows[7], (Spending{"有償ジュエル", "500", "485"}));
}

TEST_F(UIPopupPuzzleItemUseTest, YesClosesAndStartsAndNoOnlyCloses) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(21, 300, 3, ConsumeType::Gold)}, 0);
        ASSERT_NE(popup, nullptr);
        int started = 0;
        // Set after Create and before the press; the counter is captured by reference and is new
        // in each round.
        popup->EventOnClickYes = [&started] { ++started; };
        Frames(30);
        EXPECT_TRUE(popup->isPopupOpen);
        // Yes and No belong to the frame around the popup, not to the popup's own contents, so the
        // frame is looked up among the parents.
        auto* frame = popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
        ASSERT_NE(frame, nullptr);
        // The Ref turns false once the popup is destroyed. The raw pointer would dangle at that
        // point and could not be tested.
        Engine::Ref<UIPopupPuzzleItemUse> alive(popup);
        (yes ? frame->ButtonYes() : frame->ButtonNo()).Press();
        Frames(60);
        EXPECT_EQ(started, yes ? 1 : 0);
        EXPECT_FALSE(alive) << "the frame closed with its contents";
    }
}

TEST_F(UIPopupPuzzleItemUseTest, TheLinksOpenTheGoldHistoryAndTheTransactionTerms) {
    // The gold history is a page of the shop popup, so the shop's contents must be registered
    // before the link is pressed.
    ShopTests::RegisterShopPopup();
    ShopTests::QuietPaymentErrors::Bind();
    auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(21, 300, 3, ConsumeType::Gold)}, 0);
    ASSERT_NE(popup, nullptr);
    Frames(30);
    link(*popup, "Links/GoldHistory").Press();
    EXPECT_TRUE(Brevant::UI::ShopController::IsOpen());
    EXPECT_EQ(Brevant::UI::ShopController::OpenPage(), Brevant::UI::ShopController::ShopType::PassbookToGold);
    // The history is still open over the popup, but Press() goes straight to the button and needs
    // no clear path to it.
    link(*popup, "Links/TransactionTerms").Press();
    Frames(30);
    auto* terms = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupWebviewController>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->UrlType(), Brevant::Define::GameDefine::URLType::Legal);
    EXPECT_EQ(terms->PageId(),
              static_cast<std::int64_t>(Brevant::Define::GameDefine::LegalType::TransactionTerms));
}

// Fingers on the laid-out popup: a tap on the gold-history link opens it, and once it is closed a tap on
// Yes starts.
TEST_F(UIPopupPuzzleItemUseTest, TapsOnTheLaidOutPopupOpenTheHistoryAndStart) {
    // The screen size and the hit test are set before the popup opens, so that it is laid out on a
    // known screen and touches can find its buttons.
    Engine::Screen::SetSize(1000, 2000);
    Layer()->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    ShopTests::RegisterShopPopup();
    ShopTests::QuietPaymentErrors::Bind();
    auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(21, 300, 3, ConsumeType::Gold)}, 0);
    ASSERT_NE(popup, nullptr);
    int started = 0;
    popup->EventOnClickYes = [&started] { ++started; };
    Frames(60);
    tapOn(link(*popup, "Links/GoldHistory"));
    ASSERT_TRUE(TestSupport::StepFramesUntil([] { return Brevant::UI::ShopController::IsOpen(); }));
    // The history stands over the popup until it is closed.
    Brevant::UI::ShopController::Instance()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
    // Yes can only be tapped once nothing lies over it, so the test waits until the shop
    // controller is gone from the scene.
    ASSERT_TRUE(TestSupport::StepFramesUntil(
        [] { return Engine::SceneObject::FindComponentOfType<Brevant::UI::ShopController>() == nullptr; }));
    Frames(30);
    auto* frame = popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(frame, nullptr);
    tapOn(frame->ButtonYes());
    // A tap takes effect some frames later, so the test steps until the callback has run instead
    // of checking at once.
    ASSERT_TRUE(TestSupport::StepFramesUntil([&started] { return started == 1; }));
}

// The terms link and No, by finger: the terms open over the popup, No closes it without a start.
TEST_F(UIPopupPuzzleItemUseTest, TapsOnTheTermsLinkOpenThemAndNoClosesWithoutAStart) {
    Engine::Screen::SetSize(1000, 2000);
    Layer()->GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    // Create needs no shop contents here, since the terms open in the web view popup.
    auto* popup = UIPopupPuzzleItemUse::Create(PuzzleItemList{item(21, 300, 3, ConsumeType::Gold)}, 0);
    ASSERT_NE(popup, nullptr);
    int started = 0;
    popup->EventOnClickYes = [&started] { ++started; };
    Frames(60);
    tapOn(link(*popup, "Links/TransactionTerms"));
    ASSERT_TRUE(TestSupport::StepFramesUntil([] {
        return Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupWebviewController>() != nullptr;
    }));
    // Kept as a Ref so that the wait below can see when the terms popup is destroyed.
    Engine::Ref<Brevant::UI::UIPopupWebviewController> terms(
        Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupWebviewController>());
    EXPECT_EQ(terms->UrlType(), Brevant::Define::GameDefine::URLType::Legal);
    Frames(30);
    // The terms popup has a frame of its own, and it is that frame's bottom button which closes it
    // and uncovers the confirmation.
    auto* termsFrame = terms->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(termsFrame, nullptr);
    tapOn(termsFrame->BottomClose());
    ASSERT_TRUE(TestSupport::StepFramesUntil([&terms] { return !terms; }));

    auto* frame = popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>();
    ASSERT_NE(frame, nullptr);
    Engine::Ref<UIPopupPuzzleItemUse> alive(popup);
    tapOn(frame->ButtonNo());
    // Waiting for the popup to be destroyed first means that No has been handled in full before
    // the start count is checked.
    ASSERT_TRUE(TestSupport::StepFramesUntil([&alive] { return !alive; }));
    EXPECT_EQ(started, 0);
}

}  // namespace UIPopupPuzzleItemUseTests
}  // namespace

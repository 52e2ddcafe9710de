/*
 * Drives the encore offer popup, and the jewel confirmation that can follow it, by opening them,
 * pressing their buttons and reading their widgets. The fixture writes free and paid jewel
 * balances into the shared account data, opens an offer from them and counts its two answers in
 * yes and no. A jewel offer answers yes only after the second popup is confirmed too, while a
 * ticket offer answers at once. Balances must be set before an offer is opened, because the offer
 * is handed the values of that moment, and frames must run before a popup's opening or closing can
 * be relied on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupEncoreConfirmView.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirm.h"
#include "puzzle/view/popup/UIPopupJewelUseConfirmView.h"
#include "scenes/puzzle/popup/PuzzlePopupFixture.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace EncorePopupTests {

using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Puzzle::PuzzleDefine;
using Brevant::Scenes::Puzzle::UIPopupEncoreConfirm;
using Brevant::Scenes::Puzzle::UIPopupEncoreConfirmView;
using Brevant::Scenes::Puzzle::UIPopupJewelUseConfirm;
using Pattern = UIPopupEncoreConfirm::EDispPattern;

// Builds the expected extension line from the same catalog and the same EncoreAddTimeValue, so a
// change of wording or of the added time does not break the tests. Jewels read Puzzle_0014,
// tickets Puzzle_0015.
std::string extension(bool jewels) {
    return LocalizeUtil::GetString(jewels ? "Puzzle_0014" : "Puzzle_0015", PuzzleDefine::EncoreAddTimeValue);
}

class EncorePopupTest : public PuzzlePopupTests::PuzzlePopupFixture {
protected:
    // Writes to the DataManager singleton, so the values stay until the next call. The popups' own
    // checks look at the account as well, not only at the numbers given to Create.
    void setBalances(uint64_t free, uint64_t paid) {
        data().User().SetJewelFree(free);
        data().User().SetJewel(paid);
    }
    // An offer of the pattern with the account's balances, noting its answers.
    UIPopupEncoreConfirm* offer(Pattern pattern, bool jewels, uint64_t price, int32_t tickets,
                                uint64_t score = 12000, uint64_t weekly = 9000) {
        // The balances are read here, once, so a later setBalances changes the account but not
        // these arguments. Both callbacks write to the fixture's counters.
        UIPopupEncoreConfirm* popup = UIPopupEncoreConfirm::Create(
            pattern, jewels, score, weekly, price, data().User().JewelFree(), data().User().Jewel(), tickets,
            [this] { ++yes; }, [this] { ++no; });
        // Lets the popup finish opening before a test reads or presses it. Create may return null,
        // and that is passed on for the caller to check.
        Frames(30);
        return popup;
    }
    // An unset widget reads as a dash, so a missing reference fails the comparison with a readable
    // value instead of dereferencing null.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : "-"; }
    // Returns the names of the active groups in a fixed order, high score before mission progress
    // and item before jewel. Comparing the whole list also catches a second group left on by
    // mistake. ActiveSelf looks at the group's own flag, whatever its parents are.
    static std::vector<std::string> shownGroups(const UIPopupEncoreConfirmView& view) {
        std::vector<std::string> shown;
        for (const auto& group :
             {view.highScoreByItem, view.highScoreByJewel, view.missionProgressByItem, view.missionProgressByJewel}) {
            if (group->ActiveSelf()) {
                shown.push_back(group->Name());
            }
        }
        return shown;
    }

    // Answers counted since the test began. GoogleTest makes a new fixture for each test, so only
    // a test that loops over cases has to reset them.
    int yes = 0;
    int no = 0;
};

TEST_F(EncorePopupTest, EachPatternShowsOnlyTheGroupOfItsCaseWithItsNumbers) {
    // The total shown before paying is free plus paid: 1200 + 34000 gives the 35,200 expected of
    // the jewel cases below.
    setBalances(1200, 34000);
    struct Case {
        Pattern pattern;
        bool jewels;
        std::vector<std::string> groups;
    };
    // The debug pattern expects an empty list, meaning that none of the four groups is active.
    const std::vector<Case> cases = {
        {Pattern::eMissionNorma, true, {"MissionProgressByJewel"}},
        {Pattern::eMissionNorma, false, {"MissionProgressByItem"}},
        {Pattern::eWeeklyHighScore, true, {"HighScoreByJewel"}},
        {Pattern::eWeeklyHighScore, false, {"HighScoreByItem"}},
        {Pattern::eOverWeeklyHighScore, true, {"HighScoreByJewel"}},
        {Pattern::eSelfEncore, false, {"HighScoreByItem"}},
        {Pattern::eDebug, true, {}},
    };
    for (const Case& c : cases) {
        // Puts pattern and currency into one number: a pattern of value 2 offered for jewels is
        // traced as 21, for tickets as 20.
        SCOPED_TRACE(static_cast<int>(c.pattern) * 10 + (c.jewels ? 1 : 0));
        // Price and ticket count both pass a thousand, so the texts must show the separator: 1,500
        // and x1,234.
        UIPopupEncoreConfirm* popup = offer(c.pattern, c.jewels, 1500, c.jewels ? 0 : 1234);
        ASSERT_NE(popup, nullptr);
        const UIPopupEncoreConfirmView& view = *popup->popUpView;
        EXPECT_EQ(shownGroups(view), c.groups);
        // The order of the branches matters: once the mission pattern with jewels is taken, any
        // other mission case is a ticket case. The debug pattern passes through all of them, as it
        // has no numbers to read.
        if (c.pattern == Pattern::eMissionNorma && c.jewels) {
            EXPECT_EQ(text(view.extensionMissionByCoin), extension(true));
            EXPECT_EQ(text(view.beforeTotalJewelMission), "35,200");
            EXPECT_EQ(text(view.needJewelMission), "1,500");
        } else if (c.pattern == Pattern::eMissionNorma) {
            EXPECT_EQ(text(view.extensionMissionByItem), extension(false));
            EXPECT_EQ(text(view.hasItemsMissionProgress), "x1,234");
        } else if (c.pattern != Pattern::eDebug && c.jewels) {
            EXPECT_EQ(text(view.weeklyHighScoreByCoin), "9,000");
            EXPECT_EQ(text(view.gameScoreByCoin), "12,000");
            EXPECT_EQ(text(view.beforeTotalJewelScore), "35,200");
            EXPECT_EQ(text(view.needJewelsScore), "1,500");
            EXPECT_EQ(text(view.attentionHighScoreByCoin), LocalizeUtil::GetString("Puzzle_0009"));
        } else if (c.pattern != Pattern::eDebug) {
            EXPECT_EQ(text(view.hasItemsHighScore), "x1,234");
            const bool self = c.pattern == Pattern::eSelfEncore;
            EXPECT_EQ(text(view.attentionHighScoreByItem), LocalizeUtil::GetString(self ? "Puzzle_0010" : "Puzzle_0009"))
                << "a self encore above the weekly high score says so";
        }
        // Declines through the handler itself, not the button. The frames after it let this offer
        // go before the next case opens its own.
        popup->OnNo();
        Frames(30);
    }
    // The counter is not reset inside the loop, so seven cases must leave exactly seven refusals.
    EXPECT_EQ(no, static_cast<int>(cases.size()));
}

// The lack test against the account's balances when yes is pressed, at and around the price.
TEST_F(EncorePopupTest, YesChecksThePriceAtAndAroundTheBalanceAndTheLackNoticeKeepsTheOffer) {
    struct Case {
        const char* name;
        uint64_t free;
        uint64_t paid;
        int32_t tickets;
        bool lacks;
    };
    // The price is 1000 throughout. 400 + 599 = 999 is one short and lacks, 400 + 600 meets the
    // price and passes, so the test is "less than", not "at most". The ticket case has no jewels
    // at all, which shows that the balances do not matter to a ticket offer.
    const Case cases[] = {
        {"one short", 400, 599, 0, true},
        {"exactly the price", 400, 600, 0, false},
        {"one over", 401, 600, 0, false},
        {"free alone pays", 1000, 0, 0, false},
        {"a ticket without jewels", 0, 0, 1, false},
        {"balances at the top do not wrap", UINT64_MAX, UINT64_MAX, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBalances(c.free, c.paid);
        // Reset for each case, because the check at the end of the loop expects one answer per
        // offer.
        yes = no = 0;
        // No tickets means a jewel offer, so the ticket column also selects the currency.
        UIPopupEncoreConfirm* popup = offer(Pattern::eMissionNorma, c.tickets == 0, 1000, c.tickets);
        ASSERT_NE(popup, nullptr);
        popup->Frame()->ButtonYes().Press();
        Frames(30);
        if (c.lacks) {
            EXPECT_EQ(Messages(), std::vector<std::string>{LocalizeUtil::GetString("AppClose_0001")});
            EXPECT_EQ(UIPopupEncoreConfirm::Current(), popup) << "the offer stays";
            EXPECT_EQ(yes, 0);
            // The notice lies in front of the offer and has to be closed first. The offer beneath
            // is then still alive and its own button gives the answer.
            Layer()->ClosePopupFlont();
            Frames(30);
            popup->Frame()->ButtonNo().Press();
            Frames(30);
            EXPECT_EQ(no, 1) << "its no still declines";
        } else if (c.tickets > 0) {
            EXPECT_EQ(yes, 1);
            EXPECT_EQ(UIPopupEncoreConfirm::Current(), nullptr);
        } else {
            // With enough jewels the first yes only opens the second popup. The offer's callback
            // waits for the yes pressed there.
            ASSERT_NE(popup->JewelUseConfirmation(), nullptr);
            EXPECT_EQ(yes, 0) << "jewels are asked for once more";
            popup->JewelUseConfirmation()->Frame()->ButtonYes().Press();
            Frames(30);
            EXPECT_EQ(yes, 1);
        }
        // Whichever branch ran, the offer has answered once: a refusal after the notice, or an
        // acceptance.
        EXPECT_EQ(no + yes, 1);
        Frames(30);
        EXPECT_FALSE(UIPopupEncoreConfirm::IsOpened());
    }
}

TEST_F(EncorePopupTest, TheLackTestReadsTheAccountWhenYesIsPressed) {
    setBalances(0, 0);
    UIPopupEncoreConfirm* popup = offer(Pattern::eMissionNorma, true, 500, 0);
    ASSERT_NE(popup, nullptr);
    // This flag comes from the balances at opening, 0 and 0 against a price of 500.
    EXPECT_TRUE(popup->IsJewelLack);
    // 200 + 300 meets the price exactly. The popup was opened with zeros, so yes can pass only if
    // it looks at the account again.
    setBalances(200, 300);
    popup->Frame()->ButtonYes().Press();
    Frames(30);
    EXPECT_TRUE(Messages().empty());
    ASSERT_NE(popup->JewelUseConfirmation(), nullptr) << "the balances bought meanwhile pay";
}

TEST_F(EncorePopupTest, TheConfirmationShowsARowOnlyForEachBalanceThatChanges) {
    struct Case {
        const char* name;
        uint64_t free;
        uint64_t paid;
        bool freeRow;
        bool paidRow;
        const char* freeAfter;
        const char* paidAfter;
    };
    // Free jewels are spent first and paid ones cover the rest. With 300 free and 2500 paid, a
    // price of 1000 takes all 300 and then 700 paid, leaving 0 and 1,800. A row is shown only if
    // its balance changes, yet the text of a hidden row is still filled in: 5000 free leaves the
    // paid text at 700.
    const Case cases[] = {
        {"free covers the price", 5000, 700, true, false, "4,000", "700"},
        {"no free jewels", 0, 2500, false, true, "0", "1,500"},
        {"free below the price", 300, 2500, true, true, "0", "1,800"},
        {"everything goes", 400, 600, true, true, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBalances(c.free, c.paid);
        // The balances are not among the arguments, so they must already be in the account. The
        // null callback is harmless here since each case is declined.
        UIPopupJewelUseConfirm* confirmation = UIPopupJewelUseConfirm::Create(1000, 1, 1, nullptr);
        ASSERT_NE(confirmation, nullptr);
        Frames(30);
        const auto& view = *confirmation->popUpView;
        EXPECT_EQ(view.needJewels->Text(), "1,000");
        EXPECT_EQ(view.rootFree->ActiveSelf(), c.freeRow);
        EXPECT_EQ(view.rootPaid->ActiveSelf(), c.paidRow);
        EXPECT_EQ(view.afterFreeJewles->Text(), c.freeAfter);
        EXPECT_EQ(view.afterCompensationJewels->Text(), c.paidAfter);
        confirmation->Frame()->ButtonNo().Press();
        Frames(30);
    }
}

TEST_F(EncorePopupTest, DecliningTheJewelConfirmationKeepsTheOfferAndSpendsNothing) {
    setBalances(2000, 0);
    UIPopupEncoreConfirm* popup = offer(Pattern::eWeeklyHighScore, true, 1000, 0);
    ASSERT_NE(popup, nullptr);
    popup->Frame()->ButtonYes().Press();
    Frames(30);
    ASSERT_NE(popup->JewelUseConfirmation(), nullptr);
    popup->JewelUseConfirmation()->Frame()->ButtonNo().Press();
    Frames(30);
    EXPECT_EQ(UIPopupEncoreConfirm::Current(), popup);
    // Refusing the second popup is no answer to the offer, so neither counter moves.
    EXPECT_EQ(yes + no, 0);
    EXPECT_EQ(data().User().JewelFree(), 2000u) << "neither popup spends";
    // The offer must stay usable after the refusal: a second yes has to open a fresh confirmation.
    popup->Frame()->ButtonYes().Press();
    Frames(30);
    ASSERT_NE(popup->JewelUseConfirmation(), nullptr) << "yes asks again";
}

TEST_F(EncorePopupTest, TheConfirmationLinksOpenTheCurrencyHistoryAndTheTransactionTerms) {
    setBalances(2000, 0);
    // The currency history link opens the shop, so the shop's popup and the payment error handling
    // have to be in place before it is pressed.
    ShopTests::RegisterShopPopup();
    ShopTests::QuietPaymentErrors::Bind();
    UIPopupJewelUseConfirm* confirmation = UIPopupJewelUseConfirm::Create(1000, 0, 0, nullptr);
    ASSERT_NE(confirmation, nullptr);
    Frames(30);
    confirmation->GetTransform()->Find("Links/GoldHistory")->GetComponent<Brevant::UI::UIButton>()->Press();
    // Read without running a frame, so the shop must count as open as soon as the press returns.
    EXPECT_TRUE(Brevant::UI::ShopController::IsOpen());
    EXPECT_EQ(Brevant::UI::ShopController::OpenPage(), Brevant::UI::ShopController::ShopType::PassbookToGold);
    confirmation->GetTransform()->Find("Links/TransactionTerms")->GetComponent<Brevant::UI::UIButton>()->Press();
    Frames(30);
    auto* terms = Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupWebviewController>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->PageId(), static_cast<std::int64_t>(Brevant::Define::GameDefine::LegalType::TransactionTerms));
}

TEST_F(EncorePopupTest, AnOfferThatCannotBeShownIsDeclined) {
    // Without this object the popup templates cannot be found. The frame after it lets the
    // destruction take effect before the offer is tried.
    Engine::Destroy(Engine::SceneObject::Find("PuzzlePopupAssets"));
    Frames(1);
    // No popup comes back, but the refusal callback has still run. A caller that waits for an
    // answer would otherwise wait forever.
    EXPECT_EQ(offer(Pattern::eMissionNorma, false, 100, 1), nullptr);
    EXPECT_EQ(no, 1) << "the play goes on to its end instead of waiting";
    EXPECT_FALSE(UIPopupEncoreConfirm::IsOpened());
}

}  // namespace EncorePopupTests
}  // namespace

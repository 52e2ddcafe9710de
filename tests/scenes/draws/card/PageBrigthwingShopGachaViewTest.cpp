/*
 * Checks what the draw page shows for a given price entry and list of featured cards. Most tests
 * build the page from its template, pass it data through SetView or UpdateCost, and read the
 * widgets back; the limitation text is a static function and is checked on its own. The page keeps
 * the displayed card between arrow clicks, so the order of the calls matters there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/card/PageBrigthwingShopGachaTemplate.h"
#include "scenes/draws/card/PageBrigthwingShopGachaView.h"
#include "services/ServiceFixture.h"

namespace {
namespace PageBrigthwingShopGachaViewTests {

using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::BrightwingShop::PageBrigthwingShopGachaTemplate;
using View = Brevant::Scenes::BrightwingShop::PageBrigthwingShopGachaView;
using Cost = View::Cost;
using Brevant::Data::Record::CardGacha::LoopType;
using Brevant::Data::Record::CardGacha::ResetType;

// The step, the 5 steps of a round and the loop count of 1 all differ when the step is 2, so the
// number in a text tells which field it was made from.
Cost stepUp(std::int32_t step, LoopType loop) {
    Cost cost;
    cost.cardCount = 11;
    cost.cardGachaType = 2;
    cost.stepupFlag = true;
    cost.stepupPlayCount = step;
    cost.maxStepupPlayCount = 5;
    cost.loopType = static_cast<std::int32_t>(loop);
    cost.loopCount = 1;
    return cost;
}

// The page laid out from its own template over a logged-out player; the masters hold no card.
class PageBrigthwingShopGachaViewTest : public ServiceTests::ServiceFixture {
protected:
    // The scene object owns the view; the fixture just keeps a plain pointer to it for the length
    // of the test.
    void SetUp() override {
        ServiceFixture::SetUp();
        view = PageBrigthwingShopGachaTemplate::Build(*Engine::SceneObject::Create("PageBrigthwingShopGacha"));
    }
    // A missing widget reads as "?", so a test that expects an empty text cannot pass because the
    // widget is not there.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : "?"; }

    View* view = nullptr;
};

// While stepupFlag is set the loop type chooses the text, and once it is not the reset type does.
// A value outside either enum gives an empty text.
TEST_F(PageBrigthwingShopGachaViewTest, TheLimitationFollowsTheLoopWhileStepsLastAndTheResetOnceTheyEnd) {
    Cost ended;
    ended.resetType = static_cast<std::int32_t>(ResetType::Daily);
    Cost over = ended;
    over.resetType = static_cast<std::int32_t>(ResetType::None);
    Cost unknownReset = ended;
    unknownReset.resetType = 7;
    // A running step with loop type 9, so the lookup goes by the loop and finds no text for it.
    Cost unknownLoop = stepUp(1, LoopType::Finite);
    unknownLoop.loopType = 9;
    const struct {
        const char* what;
        Cost cost;
        std::string shown;
    } cases[] = {
        {"a finite loop", stepUp(2, LoopType::Finite), LocalizeUtil::GetString("GachaStepup_0005", "1")},
        {"an endless loop", stepUp(2, LoopType::Infinite), LocalizeUtil::GetString("GachaStepup_0008", "5")},
        {"no loop", stepUp(2, LoopType::None), LocalizeUtil::GetString("GachaStepup_0002", "5")},
        {"one round", stepUp(2, LoopType::Once), LocalizeUtil::GetString("GachaStepup_0002", "5")},
        {"another loop type", unknownLoop, ""},
        {"ended for the day", ended, LocalizeUtil::GetString("GachaStepup_0010")},
        {"ended for good", over, LocalizeUtil::GetString("GachaStepup_0009")},
        {"another reset type", unknownReset, ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the label names the case that failed.
    for (const auto& c : cases) {
        EXPECT_EQ(View::LimitationText(c.cost), c.shown) << c.what;
    }
}

TEST_F(PageBrigthwingShopGachaViewTest, AStepOfAFiniteLoopShowsItsStepDiscountLoopAndLimit) {
    View::DataGacha data;
    data.GachaRecord.costList = {stepUp(2, LoopType::Finite)};
    // A discount of 20 differs from the step and loop numbers, so mixed-up texts would be noticed.
    data.GachaRecord.costList.front().discount = 20;
    // The loop counts are a list of their own in the record, apart from the price entries, and it
    // needs an entry for the loop text.
    data.GachaRecord.loopCountList.resize(1);
    data.GachaRecord.loopCountList.front().loopCount = 1;
    view->SetView(data);
    EXPECT_FALSE(view->normalGachaCanvas->ActiveSelf());
    EXPECT_TRUE(view->promotionalGachaCanvas->ActiveSelf());
    EXPECT_EQ(text(view->stepCountText), LocalizeUtil::GetString("GachaStepup_0001", "2"));
    EXPECT_EQ(text(view->stepupRewardsText), LocalizeUtil::GetString("GachaStepup_0011", "20"));
    EXPECT_EQ(text(view->loopCountText), LocalizeUtil::GetString("GachaStepup_0006", "1"));
    EXPECT_EQ(text(view->stepupLimitationText), LocalizeUtil::GetString("GachaStepup_0005", "1"));
    EXPECT_FALSE(view->IsGrayedOut());

    // The server ends the steps for the day: the merged entry greys the page.
    View::ListRecord merged = data.GachaRecord;
    // With the flag cleared the entry no longer counts as a step, so its reset type takes over and
    // the step, discount and loop texts are emptied.
    merged.costList.front().stepupFlag = false;
    merged.costList.front().resetType = static_cast<std::int32_t>(ResetType::Daily);
    // Updates the page already on show, without a second SetView, so texts left from the step
    // would be caught here.
    view->UpdateCost(merged);
    EXPECT_EQ(text(view->stepupLimitationText), LocalizeUtil::GetString("GachaStepup_0010"));
    EXPECT_EQ(text(view->stepCountText), "");
    EXPECT_EQ(text(view->stepupRewardsText), "");
    EXPECT_EQ(text(view->loopCountText), "");
    EXPECT_TRUE(view->IsGrayedOut());
    for (const auto& graphic : view->grayedOutTarget) {
        // Stops at an unset graphic, which the next line would otherwise dereference.
        ASSERT_TRUE(graphic);
        EXPECT_FLOAT_EQ(graphic->GetColor().r, 0.5f);
    }
}

TEST_F(PageBrigthwingShopGachaViewTest, FeaturedCardsWrapBothWaysAndAFreeEntryHidesTheMedals) {
    View::DataGacha data;
    Cost free;
    free.cardCount = 1;
    free.isFree = true;
    free.cardGachaType = 1;
    data.GachaRecord.costList = {free};
    // Three cards are the fewest that tell a wrap to the first card from a plain step back.
    for (const std::int64_t card : {101, 102, 103}) {
        data.GachaRecord.informationList.emplace_back();
        data.GachaRecord.informationList.back().cardMstId = card;
    }
    data.HasFreeGacha = true;
    view->SetView(data);
    EXPECT_TRUE(view->normalGachaCanvas->ActiveSelf());
    EXPECT_FALSE(view->objMedalBlock->ActiveSelf());
    // The page starts at the first featured card, and the id is given even though the masters have
    // no row for it.
    EXPECT_EQ(view->DisplayedCardMstId(), 101);
    // The clicks go from 101 to 102, to 103 and back to 101.
    view->OnClickArrorwRight();
    view->OnClickArrorwRight();
    view->OnClickArrorwRight();
    EXPECT_EQ(view->DisplayedCardMstId(), 101) << "three steps on come round to the first";
    view->OnClickArrorwLeft();
    EXPECT_EQ(view->DisplayedCardMstId(), 103) << "one step back from the first is the last";

    // The same page gets an empty list after showing card 103, so the old card must be cleared as
    // well.
    View::DataGacha none = data;
    none.GachaRecord.informationList.clear();
    view->SetView(none);
    EXPECT_EQ(view->DisplayedCardMstId(), 0) << "a draw without featured cards shows none";
    // With no cards there is nothing to wrap around, and the arrow has to leave the id at 0.
    view->OnClickArrorwRight();
    EXPECT_EQ(view->DisplayedCardMstId(), 0);
}

}  // namespace PageBrigthwingShopGachaViewTests
}  // namespace

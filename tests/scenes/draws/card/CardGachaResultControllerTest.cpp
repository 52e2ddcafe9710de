/*
 * Checks the result screen of a card draw in two parts: which prices its play-again entries offer,
 * and what happens when the player closes it before the show of cards has begun. The first part is
 * a pure function run over a table of cases. The second opens the real screen with a close
 * callback, steps the loop by hand and counts how often the callback fires.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/card/CardGachaResultController.h"
#include "scenes/draws/card/ResultCardContent.h"
#include "services/ServiceFixture.h"

namespace {
namespace CardGachaResultControllerTests {

using Brevant::Scenes::BrightwingShop::CardGachaResultController;
using Brevant::Scenes::BrightwingShop::ResultCardContent;
using Cost = CardGachaResultController::Cost;
using Type = CardGachaResultController::GachaType;

Cost entry(std::int32_t cardGachaType, std::int32_t jewel, std::int32_t medal, bool free = false) {
    Cost cost;
    cost.cardCount = 1;
    cost.cardGachaType = cardGachaType;
    cost.useJewel = jewel;
    // Both jewel prices get the same amount, so a price that should disappear has to be cleared in
    // both fields.
    cost.stepupUseJewel = jewel;
    cost.useMedal = medal;
    cost.isFree = free;
    return cost;
}

// The play-again entries keep the prices of the currency just used and leave the draw's own untouched.
TEST(CardGachaResultPlayAgain, KeepsOnlyTheCurrencyJustUsedOnANormalDraw) {
    // One entry is priced in jewels, one in medals and one is free, so the result shows which
    // prices each kind of play removes.
    const std::vector<Cost> normal{entry(1, 50, 0), entry(1, 0, 300), entry(1, 0, 0, true)};
    struct Case {
        const char* what;
        std::vector<Cost> costs;
        Type clicked;
        std::vector<std::int32_t> jewels;
        std::vector<std::int32_t> medals;
    };
    // Removed prices become 0 while the entries themselves stay, so three go in and three come out
    // in the same order. Only a step-up draw or an empty list gives an empty result.
    const std::vector<Case> cases{
        {"a jewel play: jewel prices only", normal, Type::Jewel, {50, 0, 0}, {0, 0, 0}},
        {"a medal play: no jewel price", normal, Type::Medal, {0, 0, 0}, {0, 300, 0}},
        {"a free play: no jewel price", normal, Type::Free, {0, 0, 0}, {0, 300, 0}},
        {"a step-up draw: no buttons", {entry(2, 300, 0)}, Type::Jewel, {}, {}},
        {"no entry: no buttons", {}, Type::Jewel, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Cost> again = CardGachaResultController::PlayAgainCosts(c.costs, c.clicked);
        std::vector<std::int32_t> jewels;
        std::vector<std::int32_t> medals;
        for (const Cost& cost : again) {
            // The larger of the two is 0 only when both were cleared, so a leftover step-up price
            // would show up here.
            jewels.push_back(std::max(cost.useJewel, cost.stepupUseJewel));
            medals.push_back(cost.useMedal);
        }
        EXPECT_EQ(jewels, c.jewels) << c.what;
        EXPECT_EQ(medals, c.medals) << c.what;
    }
    EXPECT_EQ(normal.front().useJewel, 50) << "the draw's own entries keep their prices";
}

class CardGachaResultControllerTest : public ServiceTests::ServiceFixture {};

// Without the card faces' templates no face is ever displayed, so the show never starts.
TEST_F(CardGachaResultControllerTest, AClosingBeforeTheShowTellsItOnceAndTheScreenStays) {
    CardGachaResultController::ClassData data;
    data.record.resultCardList.resize(2);
    // Card ids go beyond 32 bits and need a 64-bit field.
    data.record.resultCardList[0].cardMstId = 10'002'010'011;
    data.record.resultCardList[1].cardMstId = 99'999'999'999;  // no master row
    int closes = 0;
    CardGachaResultController* result = CardGachaResultController::Open(data, [&closes] { ++closes; });
    ASSERT_NE(result, nullptr);
    // A checked reference can tell afterwards whether the screen still exists, which the raw
    // pointer could not.
    const Engine::Ref<CardGachaResultController> kept(result);
    ASSERT_EQ(result->Cells().size(), 2u);
    EXPECT_EQ(result->Cells()[1]->cardData.Rare, 0) << "a card the masters lack shows at rarity 0";
    EXPECT_EQ(result->Cells()[1]->cardData.CardMst, nullptr);
    Engine::Loop::StepFrames(3, 1.0f / 60.0f);
    EXPECT_FALSE(result->IsEndControl());
    result->Cells()[0]->OnTap();  // an undisplayed face takes no tap
    // Closing twice must still report once; the count is read after one more frame, so a late
    // second call would be noticed.
    result->OnQuit();
    result->OnQuit();
    Engine::Loop::StepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(kept) << "the screen stays until its show has started";
}

}  // namespace CardGachaResultControllerTests
}  // namespace

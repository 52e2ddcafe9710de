/*
 * Runs the strip of boost items on a pre-game view with a header and checks how taps change the
 * selection, each item's payment and price, and the balances previewed in the header. A press on a
 * strip button calls the fixture's tap(), which switches the item and then passes the selection to
 * the view, as the pre-game does. The view works out afresh whether the remaining gold covers each
 * item, and offers jewels where it does not. The tests share one set of balances and items, made
 * anew in SetUp, and each has to call build() before using the buttons.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "scenes/pregame/UIPuzzleItem.h"
#include "scenes/pregame/UIPuzzleItemTemplate.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "support/TestCatalogs.h"
#include "ui/header/UIHeaderController.h"
#include "ui/header/UIHeaderLogic.h"
#include "ui/header/UIHeaderView.h"

namespace {
namespace UIPuzzleBoostItemViewTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::ScenePreGameView;
using Brevant::App::PreGame::SelectablePuzzleItems;
using Brevant::App::PreGame::UIPuzzleBoostItemView;
using Brevant::App::PreGame::UIPuzzleItem;
using Brevant::App::PreGame::UIPuzzleItemTemplate;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::ItemEffectMst;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using ConsumeType = PuzzleItem::ConsumeType;
using Mode = Brevant::Define::GameDefine::GameMode;

using PreGameTests::BoostRow;

// Gold 100, jewels 50; the time boost A (21: gold 80, jewel 8), B (22: gold 50, jewel 5), the ticket item C
// (23, two held) and the big-macaron item D (25), on a pre-game view with its strip and a header.
class UIPuzzleBoostItemViewTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // The default message is given as a text key, and the catalogs are what turn it into the
        // sentence the tests compare.
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        // Effects point to items by id. The macaron row is what marks item 25 as the big-macaron
        // item, whose button depends on the game mode.
        ItemEffectMst macaron;
        macaron.ItemEffectMstId = 5;
        macaron.itemMstId = 25;
        ItemEffectMst timePlus;
        timePlus.ItemEffectMstId = 1;
        timePlus.itemMstId = 21;
        Fill(ItemMasterTables::Current().itemEffects, std::vector<ItemEffectMst>{timePlus, macaron});
        data().Tutorial().IsTutorialStageEnd = true;
        user().Gold = 100;
        user().SetJewelFree(50);
        user().UserItems->AddItem(23, 2);
        // Replaces the empty collection the member starts with. The tickets for 23 are added
        // first, so it is already ticket-paid when the strip is built.
        items = SelectablePuzzleItems(
            {BoostRow(21, 80, 8), BoostRow(22, 50, 5), BoostRow(23, 70, 7), BoostRow(25, 10, 1)});

        Engine::SceneObject* screen = Engine::SceneObject::Create("PreGame");
        view = screen->AddComponent<ScenePreGameView>();
        view->header = headerOn(*screen);
        Engine::SceneObject* strip = Engine::SceneObject::Create("BoostItems", screen->GetTransform());
        view->boostItemView = strip->AddComponent<UIPuzzleBoostItemView>();
        // The strip makes one button from this template for each item, under itemRoot.
        view->boostItemView->buttonTemplate = UIPuzzleItemTemplate::Make();
        view->boostItemView->itemRoot = strip->GetTransform();
        view->boostItemView->message =
            Engine::SceneObject::Create("Message", strip->GetTransform())->AddComponent<Engine::TextWidget>();
        view->boostItemView->defaultMessage = "PreGame_0066";
    }

    void TearDown() override {
        // Undoes SetUp in reverse order, so the catalogs go before the base fixture's state.
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // Builds a header with a label behind each of its six texts and keeps the gold and jewel
    // labels for the checks.
    Brevant::UI::UIHeaderController* headerOn(Engine::SceneObject& screen) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Header", screen.GetTransform());
        auto* header = object->AddComponent<Brevant::UI::UIHeaderController>();
        auto* headerView = object->AddComponent<Brevant::UI::UIHeaderView>();
        header->logic = object->AddComponent<Brevant::UI::UIHeaderLogic>();
        header->view = headerView;
        // Goes over the addresses of the view's members, so that each new label is stored in the
        // view itself and not in a copy.
        for (auto* text : {&headerView->rankValueText, &headerView->moneyValueText,
                           &headerView->jewelValueText, &headerView->heartValueText,
                           &headerView->heartReserveValueText, &headerView->heartRecoveryTimeText}) {
            *text = Engine::SceneObject::Create("Label", object->GetTransform())
                        ->AddComponent<Engine::TextWidget>();
        }
        goldLabel = headerView->moneyValueText;
        jewelLabel = headerView->jewelValueText;
        return header;
    }

    static DataManager& data() { return DataManager::Instance(); }
    static Brevant::App::ClientData::User& user() { return data().User(); }

    // The callback captures the fixture, so a press on a button ends in tap() with the item that
    // the button shows.
    void build(Mode mode = Mode::Mission) {
        view->InitBoostItemView(items, mode, [this](const std::shared_ptr<PuzzleItem>& item) { tap(*item); });
    }
    // What the pre-game does with a tap it may pay for.
    void tap(PuzzleItem& item) {
        // The switch comes first, so the test below reads the new state. A selection is passed on
        // with the new totals, a deselection without them.
        items.SwitchUseItem(item);
        if (items.Item(item.Id())) {
            view->SetSelectedItem(item, items, items.CalculatePriceGold(), items.CalculatePriceJewel());
        } else {
            view->SetDeselectedItem(item, items);
        }
    }
    // Buttons and items share their order: index 0 is item 21, 1 is 22, 2 is 23 and 3 is 25. A
    // wrong index throws instead of reading past the end.
    UIPuzzleItem& button(std::size_t index) const { return *view->boostItemView->itemList.at(index); }
    PuzzleItem& item(std::size_t index) const { return *items.HasItems().at(index); }
    // The label holds a gold price, a jewel price or the number of tickets left, depending on how
    // the item is paid.
    std::string cost(std::size_t index) const { return button(index).textCost->Text(); }

    // Optional, so that the catalogs can be loaded in SetUp and released in TearDown and not along
    // with the fixture object.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    // Made from rows, not from the item tables: a fixture member is made before the test's device is.
    SelectablePuzzleItems items{std::vector<Brevant::Data::TypeMap::MasterData::ItemMst>{}};
    ScenePreGameView* view = nullptr;
    Engine::Ref<Engine::TextWidget> goldLabel;
    Engine::Ref<Engine::TextWidget> jewelLabel;
};

TEST_F(UIPuzzleBoostItemViewTest, AnUnselectedItemOffersJewelsOnceTheGoldNoLongerCoversItAndGoldAgainAfter) {
    build();
    EXPECT_EQ(cost(0), "80");
    EXPECT_EQ(cost(1), "50");
    EXPECT_EQ(item(1).SelectTypePreferentially(), ConsumeType::Gold);

    // Selecting 21 ties up 80 of the 100 gold. The 20 left do not cover the 50 for item 22, so its
    // button changes to the price of 5 jewels.
    button(0).imageButton->Press();
    EXPECT_TRUE(items.Item(21));
    EXPECT_EQ(cost(1), "5") << "80 + 50 is over the 100 held";
    EXPECT_EQ(item(1).SelectTypePreferentially(), ConsumeType::Jewel);
    EXPECT_EQ(view->boostItemView->message->Text(), "about 21");

    // The second press deselects 21, which frees its 80 gold, so item 22 is offered for gold again
    // and the message returns to the default.
    button(0).imageButton->Press();
    EXPECT_FALSE(items.Item(21));
    EXPECT_EQ(cost(1), "50");
    EXPECT_EQ(item(1).SelectTypePreferentially(), ConsumeType::Gold);
    EXPECT_EQ(view->boostItemView->message->Text(), "ブーストアイテムを選んでください");
}

TEST_F(UIPuzzleBoostItemViewTest, AHeldTicketPaysFirstShowsWhatIsLeftAndStaysOutOfTheGold) {
    build();
    // For a ticket item the label counts tickets: both are free before the press, and one is left
    // once the item is selected.
    EXPECT_EQ(cost(2), "2");
    button(2).imageButton->Press();
    EXPECT_EQ(cost(2), "1");
    EXPECT_EQ(item(2).SelectTypePreferentially(), ConsumeType::Ticket);
    EXPECT_EQ(items.CalculatePriceGold(), 0);
    EXPECT_EQ(items.GetTicketIds(), std::vector<std::int32_t>{23});
}

TEST_F(UIPuzzleBoostItemViewTest, AJewelPaidSelectionGoesBackToGoldOnceTheGoldCoversIt) {
    build();
    button(0).imageButton->Press();
    // Item 21 already takes 80 of the 100 gold, so this selection is paid with jewels.
    button(1).imageButton->Press();
    EXPECT_EQ(item(1).SelectTypePreferentially(), ConsumeType::Jewel);
    user().Gold = 200;
    // Works out the payments again for the new balance: 80 + 50 = 130 fits into 200, so item 22
    // goes back to gold while staying selected.
    view->SetSelectAllItem(items);
    EXPECT_EQ(item(1).SelectTypePreferentially(), ConsumeType::Gold);
    EXPECT_EQ(cost(1), "50");
    EXPECT_EQ(items.CalculatePriceGold(), 130);
}

TEST_F(UIPuzzleBoostItemViewTest, TheBigMacaronItemIsTappableOnlyInTheMacaronModes) {
    for (const Mode mode : {Mode::Mission, Mode::Macaron}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The strip is built only while it has no buttons, so the list is emptied to let the
        // second mode make its own.
        view->boostItemView->itemList.clear();
        build(mode);
        // Index 3 is the big-macaron item; the time boost at index 0 can be tapped in both modes.
        EXPECT_EQ(button(3).imageButton->Interactable(), mode == Mode::Macaron);
        EXPECT_TRUE(button(0).imageButton->Interactable());
    }
}

TEST_F(UIPuzzleBoostItemViewTest, TheStripIsBuiltOnceAndIgnoresTapsWhileDisabled) {
    build();
    // A second build adds nothing, so there are four buttons and not eight.
    build();
    EXPECT_EQ(view->boostItemView->itemList.size(), 4u);
    view->SetTapEnableItems(false);
    button(0).imageButton->Press();
    EXPECT_FALSE(items.IsSelectedItems());
}

TEST_F(UIPuzzleBoostItemViewTest, TheHeaderPreviewsWhatIsLeftAndShowsZeroRatherThanLess) {
    build();
    button(0).imageButton->Press();
    Frames(120);
    // 100 gold held less 80 for item 21.
    EXPECT_EQ(view->selectTotalGold, 20u);
    EXPECT_EQ(goldLabel->Text(), "20");
    button(1).imageButton->Press();
    Frames(120);
    // The 20 gold left do not cover the 50 for item 22, so it takes 5 of the 50 jewels.
    EXPECT_EQ(view->selectTotalJewel, 45u) << "B is paid with jewels";
    EXPECT_EQ(jewelLabel->Text(), "45");

    // The balance drops below what is already selected, so the preview would come to 10 - 90 = -80
    // and is held at 0.
    user().Gold = 10;
    items.SetUseItemFlag(item(1), false);
    // Fixes the payment so that item 25 adds its 10 gold to the 80 for item 21, which makes the 90
    // passed to the view below.
    item(3).SetSelectTypePreferentially(ConsumeType::Gold);
    items.SetUseItemFlag(item(3), true);
    view->SetSelectedItem(item(3), items, 90, 0);
    EXPECT_EQ(view->selectTotalGold, 0u);
    EXPECT_EQ(goldLabel->Text(), "0");
}

TEST_F(UIPuzzleBoostItemViewTest, TheTutorialPointerPlaysOnceAndTheNextCallTakesTheCoverOff) {
    // The blocks, the cover and the pointer are not part of the fixture's strip, so this test
    // creates them itself.
    UIPuzzleBoostItemView& strip = *view->boostItemView;
    Engine::Transform* parent = strip.GetTransform();
    strip.objNormalBlock = Engine::SceneObject::Create("Normal", parent);
    strip.objNoramlCover = Engine::SceneObject::Create("Cover", parent);
    strip.objTutorialBlock = Engine::SceneObject::Create("Tutorial", parent);
    strip.animTutorial = Engine::SceneObject::Create("Pointer", parent)->AddComponent<Engine::TweenPlayer>();
    strip.animTutorial->SetRange(Engine::TweenPlayerProperty::LocalScale, {1, 1, 1}, {1.2f, 1.2f, 1});
    build();
    strip.SetActiveTutorial(true);

    // Before the pointer has played, the check must leave the tutorial block in place.
    strip.CheckTutorialAnim();
    EXPECT_TRUE(strip.objTutorialBlock->ActiveSelf()) << "the pointer has not played yet";
    strip.PlayAnimTutorial();
    EXPECT_TRUE(strip.animTutorial->IsPlaying());
    EXPECT_TRUE(strip.objTutorialBlock->ActiveSelf()) << "the cover stays while the pointer plays";

    // The second call does not start the pointer again: it hides the tutorial block and the cover
    // and shows the normal block.
    strip.PlayAnimTutorial();
    EXPECT_FALSE(strip.objTutorialBlock->ActiveSelf());
    EXPECT_FALSE(strip.objNoramlCover->ActiveSelf());
    EXPECT_TRUE(strip.objNormalBlock->ActiveSelf());
    // Turning the tutorial on again brings the block back, but the strip remembers that the
    // pointer has played, so the check removes it at once.
    strip.SetActiveTutorial(true);
    strip.CheckTutorialAnim();
    EXPECT_FALSE(strip.objTutorialBlock->ActiveSelf()) << "once played, a check takes the cover off";
}

// Fingers on the strip: a tap on an item's picture selects it, a second tap deselects it, a tap on another
// item adds it. The scene's layout puts the buttons side by side; here the test does.
TEST_F(UIPuzzleBoostItemViewTest, TapsOnTheStripSelectAndDeselect) {
    Engine::Screen::SetSize(1000, 2000);
    Engine::SceneObject* screen = view->GetSceneObject();
    // The fixture's view has no popup layer, so its own object gets the canvas and the hit test
    // that touches need.
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasHitTest>();
    Engine::LayoutRect::Ensure(view->boostItemView->GetSceneObject());
    build();
    for (std::size_t i = 0; i < view->boostItemView->itemList.size(); ++i) {
        // Puts the four buttons at x = -300, -100, 100 and 300, so that each tap meets only the
        // button it is aimed at.
        button(i).GetTransform()->GetLayoutRect()->SetAnchoredPosition(
            {static_cast<float>(i) * 200.0f - 300.0f, 0.0f});
        button(i).image->Image()->SetEnabled(true);  // the item's picture has arrived: a finger hits it
    }
    Frames(2);
    // Sends a real touch through the hit test, unlike the fixture's tap(), which this name hides
    // inside the test.
    auto tap = [this](std::size_t index) {
        UiTests::Tap(UiTests::WorldBox(button(index).imageButton->GetTransform()->GetLayoutRect()).Center());
        Frames(2);  // the click reaches the button on the frame after the finger lifts
    };
    tap(0);
    EXPECT_TRUE(items.Item(21));
    EXPECT_EQ(view->boostItemView->message->Text(), "about 21");
    // Item 22 is paid with jewels by now, as 21 has taken the gold, but it is selected all the
    // same.
    tap(1);
    EXPECT_TRUE(items.Item(22));
    EXPECT_TRUE(items.Item(21)) << "a tap on one item leaves the others";
    tap(0);
    EXPECT_FALSE(items.Item(21));
    EXPECT_TRUE(items.Item(22));
}

}  // namespace UIPuzzleBoostItemViewTests
}  // namespace

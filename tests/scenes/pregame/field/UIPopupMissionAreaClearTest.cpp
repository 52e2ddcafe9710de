/*
 * Checks the area clear popup from its row data up to the opened window, and the animation view
 * that belongs to it. Master tables are filled with a small stage, MakeRows turns them and the
 * clear count into rows, and the popup shows those rows in the same order, last area first. The
 * pure helpers for spans and scroll positions are tested without a scene. The tables, the clear
 * count and the request hooks are reached through shared instances, so SetUp fills them before a
 * row is made and a test that installs a hook takes it out again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/UserFixture.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/field/MissionFieldAreaClearView.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/StageMasters.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace UIPopupMissionAreaClearTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::MissionFieldAreaClearView;
using Brevant::App::PreGame::UIPopupMissionAreaClearController;
using Brevant::App::PreGame::UIPopupMissionAreaClearListPrefab;
using Brevant::App::PreGame::UIPopupMissionAreaClearTemplate;
using Brevant::App::PreGame::UIPopupMissionAreaClearView;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::MasterDBManager;
using Row = UIPopupMissionAreaClearController::RowData;

constexpr std::int32_t kStage = 20001001;
constexpr std::int32_t kTutorialStage = 20002999;

// Stage 20001001 with 45 missions in areas 1 to 3, each area's reward a row of its own (area 3 a card,
// area 2's reward row missing), and the tutorial stage with two areas of five; over a popup layer.
class UIPopupMissionAreaClearTest : public PlayerTests::UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        // Made here rather than with the fixture object, so that the catalogs come after the base
        // set-up and can go before the base tear-down.
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        // The popup tests reach this controller through Instance(), so it has to exist before a
        // popup is opened.
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto& db = MasterDBManager::Instance();
        // The arguments are id, stage, area, reward and banner. Banners 7, 8 and 9 differ so that
        // a test can tell from the number alone which area was in focus.
        Fill(db.Get<UserMissionAreaCompleteRewardMstTable>(),
             std::vector<UserMissionAreaCompleteRewardMst>{area(1, kStage, 1, 101, 7), area(2, kStage, 2, 102, 8),
                                                           area(3, kStage, 3, 103, 9),
                                                           area(4, kTutorialStage, 1, 101, 0),
                                                           area(5, kTutorialStage, 2, 101, 0)});
        // In each row just one of item and card is set: reward 101 is 300 of item 5, reward 103 is
        // one of card 30011. Reward 102, which area 2 names, is left out.
        Fill(db.Get<RewardMstTable>(), std::vector<RewardMst>{reward(1, 101, 5, 0, 300), reward(2, 103, 0, 30011, 1)});
        ItemMst gold;
        gold.itemMstId = 5;
        gold.itemName = "ゴールド";
        Fill(db.Get<ItemMstTable>(), std::vector<ItemMst>{gold});
        CardMst card;
        card.cardMstId = 30011;
        card.cardName = "はじまりの一枚";
        Fill(db.Get<CardMstTable>(), std::vector<CardMst>{card});
        std::vector<MissionStageMst> missions;
        // At twenty missions an area, 45 of them fill areas 1 and 2 and leave only 41 to 45 for
        // area 3. That short last area is what the test with 45 clears is about.
        for (std::int32_t id = 1; id <= 45; ++id) {
            MissionStageMst row;
            row.missionStageMstId = id;
            row.stageId = kStage;
            row.missionId = id;
            row.actionTarget = R"({"value":{"score":10}})";
            missions.push_back(row);
        }
        // The rows go into the table before MakeMissionList runs, so that the list is made with
        // them in place.
        Fill(MissionMasterTables::Current().stageMissions, missions);
        DataManager::Instance().GetMissions().MakeMissionList();
        // 24 clears pass the 20 of area 1 and stop four into area 2, so one area is earned and the
        // next is under way.
        cleared(24);
    }
    // Undoes SetUp in reverse: the catalogs go first, the base fixture last.
    void TearDown() override {
        catalogs.reset();
        UserFixture::TearDown();
    }
    // All five parameters have the same type, so the compiler will not catch two arguments that
    // trade places.
    static UserMissionAreaCompleteRewardMst area(std::int32_t id, std::int32_t stage, std::int32_t areaId,
                                                 std::int32_t rewardId, std::int32_t banner) {
        UserMissionAreaCompleteRewardMst row;
        row.areaCompleteRewardMstId = id;
        row.stageId = stage;
        row.areaId = areaId;
        row.rewardId = rewardId;
        row.bannerAssetBundleId = banner;
        return row;
    }
    // Item and card come before the count, and 0 in either one means that the reward is not of
    // that kind.
    static RewardMst reward(std::int32_t key, std::int32_t rewardId, std::int32_t item, std::int64_t card,
                            std::int32_t num) {
        RewardMst row;
        row.primaryKey = key;
        row.rewardId = rewardId;
        row.itemMstId = item;
        row.cardMstId = card;
        row.num = num;
        return row;
    }
    // Replaces the whole container instead of adding to it, so a later call in the same test
    // overrides the count from SetUp.
    static void cleared(std::int32_t count) {
        Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
        counts.stage = {{.stageId = kStage, .clearNum = count}};
        DataManager::Instance().ClearCountContainer = counts;
    }
    // Turns each row into a short text such as "2 now got", with "now" always before "got". One
    // comparison then covers the order of the rows and both flags.
    static std::vector<std::string> marks(const std::vector<Row>& rows) {
        std::vector<std::string> shown;
        for (const Row& row : rows) {
            shown.push_back(std::to_string(row.Area) + (row.isNow ? " now" : "") + (row.isGet ? " got" : ""));
        }
        return shown;
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

TEST_F(UIPopupMissionAreaClearTest, RowsRunFromTheLastAreaAndMarkTheCurrentAndTheEarnedOnes) {
    // Starts at a value that no area has, so the 8 expected below must have been written by
    // MakeRows.
    std::int32_t banner = -1;
    const std::vector<Row> rows = UIPopupMissionAreaClearController::MakeRows(kStage, 2, banner);
    EXPECT_EQ(marks(rows), (std::vector<std::string>{"3", "2 now", "1 got"}));
    EXPECT_EQ(banner, 8) << "the banner of the area in focus";
    // Has to be an ASSERT: the lines below look into the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(rows[0].itemData.has_value());
    EXPECT_TRUE(rows[0].isCard);
    EXPECT_EQ(rows[0].itemData->ItemId, 30011);
    EXPECT_EQ(rows[0].itemData->ItemName, "はじまりの一枚");
    EXPECT_FALSE(rows[1].itemData.has_value()) << "area 2 has no reward row";
    EXPECT_FALSE(rows[2].isCard);
    EXPECT_EQ(rows[2].itemData->ItemName, "ゴールド");
    EXPECT_EQ(rows[2].itemData->ItemNum, 300);

    // Area 3 would need 60 clears by the count of twenty an area, but the stage ends at 45, so
    // having them all is enough.
    cleared(45);
    EXPECT_EQ(marks(UIPopupMissionAreaClearController::MakeRows(kStage, 2, banner)),
              (std::vector<std::string>{"3 got", "2 now got", "1 got"}))
        << "once every mission is cleared every area is earned";
    // Area 9 does not exist in the stage. The variable still holds the banner of the call before,
    // so the 0 shows that MakeRows writes it even when no area matches.
    UIPopupMissionAreaClearController::MakeRows(kStage, 9, banner);
    EXPECT_EQ(banner, 0) << "no area in focus, no banner";
}

TEST_F(UIPopupMissionAreaClearTest, SpansCountTwentyMissionsAnAreaAndFiveInTheTutorialStage) {
    struct Case {
        std::int32_t area;
        bool tutorial;
        const char* span;
    };
    // Area n runs from (n - 1) * size + 1 to n * size: area 3 at twenty gives 41 to 60, area 2 at
    // five gives 6 to 10. The span knows nothing of the stage's real length, so area 3 reads 60
    // although its missions end at 45.
    for (const Case& row : {Case{1, false, "(ミッション1~20)"}, Case{3, false, "(ミッション41~60)"},
                            Case{1, true, "(ミッション1~5)"}, Case{2, true, "(ミッション6~10)"}}) {
        EXPECT_EQ(UIPopupMissionAreaClearListPrefab::AreaSpan(row.area, row.tutorial), row.span);
    }
    std::int32_t banner = 0;
    // No tutorial flag is passed in here. The rows have to get it from the stage id.
    const auto tutorialRows = UIPopupMissionAreaClearController::MakeRows(kTutorialStage, 1, banner);
    ASSERT_EQ(tutorialRows.size(), 2u);
    EXPECT_TRUE(tutorialRows[0].isTutorial);
}

TEST_F(UIPopupMissionAreaClearTest, TheListScrollsByAreaPastFourRowsAndStaysWithinItsEnds) {
    struct Case {
        std::int32_t area;
        std::size_t rows;
        float position;
    };
    // Four rows or fewer fit and do not move whatever the position; past the ends it is held at 0 or 1.
    for (const Case& list : {Case{2, 3, 1.0f}, Case{3, 4, 1.0f}, Case{1, 6, 0.0f}, Case{2, 6, 0.5f},
                             Case{3, 6, 1.0f}, Case{6, 6, 1.0f}, Case{0, 6, 0.0f}}) {
        // The expected values follow (area - 1) / (rows - 4). With six rows area 2 gives 1 / 2 =
        // 0.5 and area 3 gives 2 / 2 = 1, while area 6 gives 2.5 and area 0 gives -0.5, which are
        // cut to 1 and 0. Four rows would make the divisor zero, and three would wrap it round in
        // an unsigned type, so short lists need an answer of their own.
        SCOPED_TRACE(std::to_string(list.area) + " of " + std::to_string(list.rows));
        EXPECT_FLOAT_EQ(UIPopupMissionAreaClearView::ScrollPositionFor(list.area, list.rows, 4), list.position);
    }
}

TEST_F(UIPopupMissionAreaClearTest, TheOpenedPopupShowsEachRowsMarksAndRewardUnderItsTitle) {
    // The template has to be registered before Open can make a popup from it.
    PreGameTests::RegisterPreGamePopup({UIPopupMissionAreaClearTemplate::Make()});
    auto* popup = UIPopupMissionAreaClearController::Open(kStage, 2);
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->view->rowList;
    // The lines below index the list directly, so a wrong size has to end the test here.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->textArea->Text(), "3");
    EXPECT_EQ(rows[0]->textAreaSpan->Text(), "(ミッション41~60)");
    EXPECT_EQ(rows[0]->textItemNum->Text(), "×1");
    EXPECT_FALSE(rows[0]->imageItem->GetSceneObject()->ActiveSelf()) << "a card hides the item picture";
    // Area 2 is the current one and not yet earned, as 24 clears fall short of its 40.
    EXPECT_TRUE(rows[1]->imageNow->Enabled());
    EXPECT_FALSE(rows[1]->imageGet->Enabled());
    EXPECT_FALSE(rows[1]->imageItem->GetSceneObject()->ActiveSelf()) << "no reward row, no reward";
    EXPECT_EQ(rows[1]->textItemName->Text(), "");
    EXPECT_TRUE(rows[2]->imageGet->Enabled());
    EXPECT_EQ(rows[2]->textItemName->Text(), "ゴールド");
    EXPECT_EQ(rows[2]->textItemNum->Text(), "×300");
    EXPECT_TRUE(Brevant::UI::UIPopupController::Instance()->GetIsPopupViewing());
}

TEST_F(UIPopupMissionAreaClearTest, TheRewardPanelShowsTheHelpPagesFirstAndThenTheFocusedAreasPopup) {
    PreGameTests::RegisterPreGamePopup({UIPopupMissionAreaClearTemplate::Make()});
    std::function<void()> closeHelp;
    std::size_t pages = 0;
    auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
    // Stands in for the help window. It keeps the quit callback without running it, which lets the
    // test stop between the help pages and the popup and look at the state there.
    requests.openTutorialHelp = [&](bool, std::vector<Brevant::Common::PopUp::HelpPageData> shown,
                                    std::function<void()> onQuit) {
        pages = shown.size();
        closeHelp = std::move(onQuit);
    };
    // The second argument is a mission number, not an area as in Open: (25 - 1) / 20 + 1 = 2 in
    // whole numbers.
    UIPopupMissionAreaClearController::OpenFromRewardPanel(kStage, 25);
    // Calling an empty std::function throws, so the test must not go on without the callback.
    ASSERT_TRUE(closeHelp) << "the help pages come first";
    EXPECT_GT(pages, 0u);
    EXPECT_FALSE(Brevant::UI::UIPopupController::Instance()->GetIsPopupViewing());
    closeHelp();
    EXPECT_TRUE(Brevant::UI::UIPopupController::Instance()->GetIsPopupViewing()) << "then the popup";
    // The popup is opened from inside the callback and nothing hands it back, so it is looked up
    // in the scene by type.
    auto* popup = Engine::SceneObject::FindComponentOfType<UIPopupMissionAreaClearController>();
    ASSERT_NE(popup, nullptr);
    // With three areas listed from the last, index 1 is area 2.
    EXPECT_TRUE(popup->view->rowList[1]->imageNow->Enabled()) << "mission 25 lies in area 2";
    // The hook holds references to this test's local variables and the requests object is shared,
    // so it must not stay installed once they are gone.
    requests.openTutorialHelp = nullptr;
}

TEST_F(UIPopupMissionAreaClearTest, TheFieldAndTheTowerPageTriggerTheirOwnAreaClearAnimations) {
    // The names are C strings, so EXPECT_STREQ compares their letters, where EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(MissionFieldAreaClearView::TriggerName(MissionFieldAreaClearView::AnimType::AreaClear), "AreaClear");
    EXPECT_STREQ(MissionFieldAreaClearView::TriggerName(MissionFieldAreaClearView::AnimType::TowerAreaClear),
                 "TowerAreaClear");
    auto* object = Engine::SceneObject::Create("AreaClear");
    auto* view = object->AddComponent<MissionFieldAreaClearView>();
    int finished = 0;
    // The callback is only stored at this point. The order of the two checks shows that it runs at
    // the end and not at the start.
    view->PlayAnim([&finished] { ++finished; }, MissionFieldAreaClearView::AnimType::AreaClear);
    EXPECT_EQ(finished, 0) << "the animation's end event ends it";
    // Called by hand in place of the animation's event, and it must run the callback exactly once.
    view->OnAnimEnd();
    EXPECT_EQ(finished, 1);
}

}  // namespace UIPopupMissionAreaClearTests
}  // namespace

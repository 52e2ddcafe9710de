/*
 * Takes the login bonus through Home's chain: a sheet for each record that has something to show,
 * today's reward popup on it, then its close, with skipping and sharing along the way. SetUp fills
 * the master tables, marks a bonus as due in the visit and installs local share and attribution
 * services; each test then scripts the records and opens Home. A sheet glides its strip to today,
 * opens the popup and can be closed only after that popup, the order closeSheet follows. When no
 * sheet is left the chain ends, and the page shows the presents waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "platform/attribution/AttributionService.h"
#include "platform/attribution/LocalAttributionService.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/share/ShareSheet.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/home/loginbonus/LoginBonusItem.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "scenes/home/loginbonus/UIPopupGetLoginBonusController.h"
#include "storage/master/ItemMasters.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Home::LoginBonusItem;
using Brevant::Scenes::Home::ScrollableLoginBonusController;
using Brevant::Scenes::Home::UIPopupGetLoginBonusView;
using ::testing::ElementsAre;

// Normal and Birthday are stored by masters(); NoRow is used in records but never stored.
constexpr std::int32_t Normal = 1, Birthday = 2, NoRow = 3;
// Gold and Jewel get item rows. MissingItem appears in a reward row without an item row of its
// own.
constexpr std::int32_t Gold = 9001, Jewel = 9002, MissingItem = 9099;
constexpr std::int32_t BirthdayCharacter = 101;

// Home's visit has a login bonus due; the master tables hold a normal campaign of five days (items, then a
// member, then an item they lack) and a one-day birthday campaign that may be shared.
class LoginBonusTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        masters();
        // The visit's 4 presents differ from the counts the bonus answers carry, so the number on
        // the page tells which answer it came from.
        visit({{"hasLoginBonus", 1}, {"presentData", {{"presentDataCount", 4}}}});
        // The test keeps its own shared pointers to both services, through which it later reads
        // what was sent.
        Platform::ShareSheet::Install(sheet);
        Platform::AttributionService::Install(attribution);
    }

    // The birthday character is set only for the birthday display type and is 0 otherwise. days is
    // the campaign's length, and a share of 1 makes the sheet offer its share button.
    static LoginBonusMst campaign(std::int32_t id, std::int32_t days, std::int32_t displayType, std::int16_t share) {
        LoginBonusMst row;
        row.loginBonusMstId = id;
        row.bonusName = "campaign " + std::to_string(id);
        row.maxRewardNum = days;
        row.displayType = displayType;
        row.birthdayPersonalMstId = displayType == LoginBonusMst::DisplayTypeBirthday ? BirthdayCharacter : 0;
        row.isShare = share;
        row.startTime = Solvane::DateTime(2030, 4, 1, 0, 0, 0);
        row.endTime = Solvane::DateTime(2030, 4, 30, 23, 59, 0);
        return row;
    }
    // A day gives either an item or a member, and the id of the other kind is 0. serial is the day
    // within the campaign, counted from 1.
    static LoginBonusRewardMst day(std::int32_t id, std::int32_t bonus, std::int32_t serial, std::int32_t item,
                                   std::int32_t member, std::int32_t num) {
        LoginBonusRewardMst row;
        row.loginBonusRewardMstId = id;
        row.loginBonusMstId = bonus;
        row.serialNo = serial;
        row.itemMstId = item;
        row.memberMstId = member;
        row.num = num;
        return row;
    }
    template <class Table, class Row>
    static void store(std::vector<Row> rows) {
        // The wait is for at least this many rows, so rows the table already holds do not make it
        // fail.
        const std::size_t count = rows.size();
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, count] { return table.GetCount() >= static_cast<std::int32_t>(count); }));
    }
    static void masters() {
        ItemMst gold, jewel;
        gold.itemMstId = Gold;
        gold.itemName = "Gold";
        jewel.itemMstId = Jewel;
        jewel.itemName = "Jewel";
        store<ItemMstTable>(std::vector<ItemMst>{gold, jewel});
        store<LoginBonusMstTable>(std::vector<LoginBonusMst>{campaign(Normal, 5, LoginBonusMst::DisplayTypeNormal, 0),
                                                             campaign(Birthday, 1, LoginBonusMst::DisplayTypeBirthday, 1)});
        // Out of day order, as the table may hold them.
        store<LoginBonusRewardMstTable>(std::vector<LoginBonusRewardMst>{
            day(13, Normal, 3, Jewel, 0, 30), day(11, Normal, 1, Gold, 0, 1000), day(12, Normal, 2, Jewel, 0, 10),
            day(14, Normal, 4, 0, 1001, 1), day(15, Normal, 5, MissingItem, 0, 2), day(21, Birthday, 1, Jewel, 0, 100)});
    }
    // serial is the day reached today: record(Normal, 3) opens the normal campaign's sheet with
    // days 1 and 2 already received.
    static Json record(std::int32_t bonus, std::int32_t serial) {
        return {{"loginBonusMstId", bonus}, {"serialNo", serial}};
    }

    static std::vector<ScrollableLoginBonusController*> sheets() {
        return Engine::SceneObject::FindComponentsOfType<ScrollableLoginBonusController>();
    }
    // Waits for exactly one sheet with its strip shown. Two sheets open together would never
    // satisfy it, so this also checks that the next sheet waits for the one before.
    static ScrollableLoginBonusController* sheetShown() {
        ScrollableLoginBonusController* shown = nullptr;
        EXPECT_TRUE(until([&shown] {
            const auto all = sheets();
            shown = all.size() == 1 && all.front()->view->IsStripShown() ? all.front() : nullptr;
            return shown != nullptr;
        }));
        return shown;
    }
    // Also waits for an open dialog, because closeSheet presses the close of the topmost one.
    static UIPopupGetLoginBonusView* rewardPopup() {
        UIPopupGetLoginBonusView* popup = nullptr;
        EXPECT_TRUE(until([&popup] {
            popup = Engine::SceneObject::FindComponentOfType<UIPopupGetLoginBonusView>();
            return popup != nullptr && !Dialogs().empty();
        }));
        return popup;
    }
    // Closes today's popup, then the sheet.
    static void closeSheet(ScrollableLoginBonusController* sheet) {
        ASSERT_NE(rewardPopup(), nullptr);
        EXPECT_FALSE(sheet->IsClosable()) << "the close waits for today's popup";
        // The popup has to go first: its close is what makes the sheet closable.
        Dialogs().back()->BottomClose().Press();
        ASSERT_TRUE(until([sheet] { return sheet->IsClosable(); }));
        EXPECT_TRUE(sheet->rect->Enabled()) << "the days may now be scrolled by hand";
        // The reference turns empty when the sheet is destroyed; the plain pointer could not tell
        // that.
        Engine::Ref<ScrollableLoginBonusController> closing(sheet);
        sheet->closeButton->Press();
        ASSERT_TRUE(until([closing] { return !closing; })) << "the sheet goes with its close";
    }
    // A missing widget reads as an empty text.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : ""; }
    // Writes the id into the key with eight digits, then localizes the key: id 2 turns
    // "LoginBonusAttension_{0:00000000}" into "LoginBonusAttension_00000002".
    static std::string label(const char* format, std::int32_t id) {
        return LocalizeUtil::GetString(Solvane::CompositeFormat::Format(format, id));
    }
    // Counts only the events with the shared game's token, so other tracked events do not disturb
    // the number.
    std::size_t gameShares() const {
        const std::string& token = Brevant::Adjust::AdjustController::TokenShareGame();
        return static_cast<std::size_t>(std::count_if(attribution->Events().begin(), attribution->Events().end(),
                                                      [&token](const auto& e) { return e.token == token; }));
    }

    // This is the platform's share sheet. Parameters named sheet in the helpers mean a login bonus
    // sheet instead.
    std::shared_ptr<Platform::LocalShareSheet> sheet = std::make_shared<Platform::LocalShareSheet>();
    std::shared_ptr<Platform::LocalAttributionService> attribution =
        std::make_shared<Platform::LocalAttributionService>();
};

TEST_F(LoginBonusTest, WithoutSheetsToShowTheChainGoesOnAtOnceWithThePresentsWaiting) {
    const struct {
        const char* name;
        Json script;
        std::int32_t presents;
    } cases[] = {
        {"no records", {{"payload", {{"getLoginBonus", {{"loginBonusData", Json::array()}, {"presentData", {{"presentDataCount", 7}}}}}}}}, 7},
        {"every day given, and a campaign the master tables lack",
         {{"payload", {{"getLoginBonus", {{"loginBonusData", Json::array({record(Normal, 0), record(NoRow, 2)})},
                                          {"presentData", {{"presentDataCount", 8}}}}}}}},
         8},
        {"a refused request keeps the visit's count",
         {{"errors", Json::array({{{"domain", "login_bonus"}, {"code", 1}, {"field", ""}, {"reason", "no bonus"}}})}}, 4},
    };
    // Home is opened again for each case within one test, so each case replaces the script before
    // it does so.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script("/api/login_bonus/get_login_bonus", c.script);
        SceneHomeController* home = openHome();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(until([home] { return home->IsChainEnded(); }));
        EXPECT_TRUE(sheets().empty());
        // The first two cases take 7 and 8 from the bonus's answer; the refused one carries no
        // count, which leaves the visit's 4.
        EXPECT_EQ(home->pageController->view->UI().PresentNum, c.presents);
        EXPECT_EQ(Engine::SceneObject::Find("LoginBonusController"), nullptr) << "the holder goes with its end";
    }
}

// A day 0 record shows nothing; the others show one after another in the server's order, each its own way.
TEST_F(LoginBonusTest, SheetsFollowOneAnotherInTheServersOrderEachAfterTheOneBeforeClosed) {
    // Four records give two sheets, since day 0 and the campaign without a row are passed over.
    // The birthday comes first although its id is higher, which sets the server's order apart from
    // an order by id.
    loginBonus(Json::array({record(Normal, 0), record(Birthday, 1), record(NoRow, 1), record(Normal, 3)}), 9);
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);

    ScrollableLoginBonusController* birthday = sheetShown();
    ASSERT_NE(birthday, nullptr);
    const auto& first = *birthday->view;
    EXPECT_EQ(text(first.title), "campaign 2");
    EXPECT_EQ(text(first.labelAttension), label("LoginBonusAttension_{0:00000000}", Birthday));
    EXPECT_FALSE(first.objNormalBlock->ActiveSelf());
    EXPECT_TRUE(first.shareButton->GetSceneObject()->ActiveSelf());
    // The birthday's message is keyed by the character, 101, while the normal campaign's is keyed
    // by the campaign id.
    EXPECT_EQ(birthday->shareMessage, label("ShareBirthdayLoginBonus_{0:00000000}", BirthdayCharacter));
    // The birthday campaign has a single reward row, hence a single cell.
    ASSERT_EQ(first.bonusItemList.size(), 1u);
    EXPECT_FALSE(first.bonusItemList[0]->objDayBlock->ActiveSelf()) << "one day: no day blocks";
    UIPopupGetLoginBonusView* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->itemName), "Jewel");
    // Looks for the number within the text, so the wording around it is free.
    EXPECT_THAT(text(popup->countText), ::testing::HasSubstr("100"));
    EXPECT_FALSE(home->IsChainEnded());
    closeSheet(birthday);

    ScrollableLoginBonusController* normal = sheetShown();
    ASSERT_NE(normal, nullptr);
    const auto& second = *normal->view;
    EXPECT_EQ(text(second.title), "campaign 1");
    EXPECT_EQ(text(second.labelAttension), "");
    EXPECT_TRUE(second.objNormalBlock->ActiveSelf());
    EXPECT_FALSE(second.shareButton->GetSceneObject()->ActiveSelf());
    // The message is prepared even though this sheet hides its share button.
    EXPECT_EQ(normal->shareMessage, label("ShareLoginBonus_{0:00000000}", Normal));
    std::vector<std::int32_t> days;
    std::vector<bool> got, blocks, currents;
    for (const auto& cell : second.bonusItemList) {
        days.push_back(cell->RewardRow().serialNo);
        got.push_back(cell->alreadyGot->ActiveSelf());
        blocks.push_back(cell->objDayBlock->ActiveSelf());
        currents.push_back(cell->currentDay->GetSceneObject()->ActiveSelf());
    }
    // The cells stand in day order although the rows were stored as 3, 1, 2, 4, 5.
    EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5));
    // Today is day 3: days 1 and 2 are marked as received, while day 3 is still open until its
    // animation runs.
    EXPECT_THAT(got, ElementsAre(true, true, false, false, false)) << "before today's animation";
    EXPECT_THAT(blocks, ElementsAre(true, true, true, true, true));
    EXPECT_THAT(currents, ElementsAre(false, false, true, false, false));
    EXPECT_EQ(text(second.bonusItemList[2]->currentDay), LocalizeUtil::GetString("LoginBonus_Day", 3));
    popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->itemName), "Jewel");
    // Read after the popup is there, because the popup opens only once the animation has been
    // started.
    EXPECT_TRUE(second.bonusItemList[2]->gotAnimation->GetBool(LoginBonusItem::AnimLoginBonusHash))
        << "the glide ended in today's received animation";
    // Centre numbers count from 0, so day 3 is number 2.
    EXPECT_EQ(second.centerOnChild->GetCenterNo(), 2);
    closeSheet(normal);

    ASSERT_TRUE(until([home] { return home->IsChainEnded(); }));
    EXPECT_TRUE(sheets().empty());
    // The 9 sent with the bonus's answer replaces the visit's 4.
    EXPECT_EQ(home->pageController->view->UI().PresentNum, 9);
}

TEST_F(LoginBonusTest, SkipWhileTheStripGlidesCentresTodayAndOpensThePopupWithoutTheAnimation) {
    loginBonus(Json::array({record(Normal, 2)}));
    ASSERT_NE(openHome(), nullptr);
    ScrollableLoginBonusController* normal = sheetShown();
    ASSERT_NE(normal, nullptr);
    auto& view = *normal->view;
    // Five days are numbered 0 to 4. This has to be read before the glide gets under way, so it
    // follows directly on the sheet's appearance.
    EXPECT_EQ(view.centerOnChild->GetCenterNo(), 4) << "the strip starts at the last day";
    ASSERT_TRUE(until([&view] { return view.centerOnChild->GetIsCentering(); })) << "the glide to today";
    EXPECT_TRUE(view.buttonSkip->Interactable());
    view.buttonSkip->Press();
    // Looked up without waiting or stepping frames, because the press itself has to open the
    // popup.
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<UIPopupGetLoginBonusView>(), nullptr) << "at once";
    // Today is day 2, which is number 1: the strip is there at once instead of gliding on.
    EXPECT_EQ(view.centerOnChild->GetCenterNo(), 1);
    EXPECT_FALSE(view.buttonSkip->Interactable());
    LoginBonusItem* today = view.TodaysItem();
    ASSERT_NE(today, nullptr);
    // Two seconds of game time, in which a glide that was not really stopped would still start the
    // animation or open a second popup.
    Engine::Loop::StepFrames(120, 1.0f / 60.0f);
    EXPECT_FALSE(today->gotAnimation->GetBool(LoginBonusItem::AnimLoginBonusHash)) << "no received animation";
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<UIPopupGetLoginBonusView>().size(), 1u) << "one popup";
    closeSheet(normal);
}

// Day 1 has an item with a row. Day 4 gives a member and no item, and day 5 an item without a row,
// so neither has an item name to show.
TEST_F(LoginBonusTest, TodaysPopupNamesItsRewardOrAPlaceholder) {
    const struct {
        std::int32_t today;
        const char* name;
    } cases[] = {{1, "Gold"}, {4, UIPopupGetLoginBonusView::PlaceholderName}, {5, UIPopupGetLoginBonusView::PlaceholderName}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        loginBonus(Json::array({record(Normal, c.today)}));
        ASSERT_NE(openHome(), nullptr);
        ScrollableLoginBonusController* normal = sheetShown();
        ASSERT_NE(normal, nullptr);
        UIPopupGetLoginBonusView* popup = rewardPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup->itemName), c.name);
        // Leaves no sheet open, as the next case's sheetShown accepts only a single one.
        closeSheet(normal);
    }
}

TEST_F(LoginBonusTest, TwoSharesFromOneSheetCountOneSharedGame) {
    loginBonus(Json::array({record(Birthday, 1)}));
    ASSERT_NE(openHome(), nullptr);
    ScrollableLoginBonusController* birthday = sheetShown();
    ASSERT_NE(birthday, nullptr);
    for (int i = 0; i < 2; ++i) {
        birthday->view->shareButton->Press();
        // Waits for each message to arrive before the next press, so that the two presses make two
        // separate shares.
        ASSERT_TRUE(until([this, i] { return sheet->Outbox().size() == static_cast<std::size_t>(i + 1); }));
    }
    EXPECT_EQ(sheet->Outbox().front().text.value_or(""), birthday->shareMessage);
    // Two messages went out, yet the sheet reports the shared game once.
    EXPECT_EQ(gameShares(), 1u);
    closeSheet(birthday);
}

}  // namespace HomeTests
}  // namespace

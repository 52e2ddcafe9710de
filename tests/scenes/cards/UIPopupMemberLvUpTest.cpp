/*
 * Covers raising a member's level with tickets, from the bare calculation up to the popup and the
 * member panel that opens it. The calculation is tested alone on a small level table; the popup
 * tests load that same table into the client and use it for their previews. The purchase itself is
 * answered by a local server with a table of its own, so a level after Yes differs from the one
 * previewed. In the popup tests, own() must set the member and tickets before open() or the panel
 * looks the member up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "network/TitleDialogs.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "MemberPanelFixture.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace MemberLvUpTests {

using Brevant::App::ClientData::Members;
using Brevant::App::ClientData::TicketLevelUpStats;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::MasterData::MemberExperienceMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Scenes::Cards::UIPopupMemberLvUpController;
using Brevant::UI::MemberInfomation::UIMemberInfomationController;
using Brevant::UI::MemberInfomation::UIMemberInfomationLogic;

// Levels 1 to 10, each taking 100 experience from the one below, the cap at 5, the top at 10.
std::vector<MemberExperienceMst> levelRows() {
    std::vector<MemberExperienceMst> rows;
    for (std::int32_t level = 1; level <= 10; ++level) {
        MemberExperienceMst row;
        row.memberExperienceMstId = level;
        row.level = level;
        // The cost of reaching this level from the one below, which is why level 1 costs nothing.
        row.experience = level == 1 ? 0 : 100;
        // The gold amount is the one thing that sets level 5 apart from its neighbours, and so
        // what makes it a cap in this table.
        row.gold = level == 5 ? 500 : 0;
        rows.push_back(row);
    }
    return rows;
}

// The total counts from the start of the current level and includes the experience already held
// there. Level 2 with 30 and one ticket of 50 is therefore passed as 80, not as 50.
TEST(TicketLevelUpTest, TicketsSpendLevelByLevelAndStopFullAtTheCapOrTheTop) {
    struct Case {
        const char* name;
        std::int32_t level, exp, total;
        std::int32_t maxLevel, maxLevelExp, nextLevel, nextLevelExp, remain;
        bool capped;
    };
    // In the second row 130 pays 100 for level 3 and leaves 30. In the fourth, 1030 pays 300 to
    // reach level 5 and the remaining 730 is cut to the 100 that fill the bar. In the last, 5000
    // pays 100 for level 10, and the 4900 left stay uncut because no further level gives the bar a
    // size.
    const Case cases[] = {
        {"within the level", 2, 30, 80, 5, 100, 2, 100, 80, false},
        {"one level gained", 2, 30, 130, 5, 100, 3, 100, 30, false},
        {"the cap reached, not full", 4, 0, 100, 5, 100, 5, 100, 0, false},
        {"past the cap: full at it", 2, 30, 1030, 5, 100, 5, 100, 100, true},
        {"above every cap: the top", 9, 0, 5000, 10, 0, 10, 0, 4900, true},
    };
    for (const Case& c : cases) {
        const TicketLevelUpStats stats = UIMemberInfomationLogic::TicketLevelUp(levelRows(), c.level, c.exp, c.total);
        EXPECT_EQ(stats.CurrentLevel, c.level) << c.name;
        EXPECT_EQ(stats.CurrentExp, c.exp) << c.name;
        EXPECT_EQ(stats.AddedExp, c.total) << c.name;
        EXPECT_EQ(stats.MaxLevel, c.maxLevel) << c.name;
        EXPECT_EQ(stats.MaxLevelExp, c.maxLevelExp) << c.name;
        EXPECT_EQ(stats.NextLevel, c.nextLevel) << c.name;
        EXPECT_EQ(stats.NextLevelExp, c.nextLevelExp) << c.name;
        EXPECT_EQ(stats.RemainExp, c.remain) << c.name;
        // Arriving at the cap with an empty bar does not count as capped; the bar must be full
        // too. At the top level there is no bar to fill, and it counts at once.
        EXPECT_EQ(UIMemberInfomationLogic::IsCapped(stats), c.capped) << c.name;
    }
}

// A logged-in client against the local server's player store, which gave the new account the sample
// team and three level tickets; the client's tables are the small ones above with 50 experience a ticket.
class UIPopupMemberLvUpTest : public MemberPanelTests::MemberPanelFixture {
protected:
    static constexpr std::int32_t Ticket = 501;

    void SetUp() override {
        MemberPanelFixture::SetUp();
        logInWithPanel("member-level-up");
        // Filled after the login so that the tests run on these rows. This changes the client's
        // tables alone; the server goes on with its own.
        fill(MemberMasterTables::Current().experiences, levelRows());
        BrevantConfigMst ticket;
        ticket.brevantConfigMstId = 1;
        ticket.configName = "maxValue_LevelTicketExperience";
        ticket.configData = "50";
        BrevantConfigMst top;
        top.brevantConfigMstId = 2;
        top.configName = "maxValue_MemberLevel";
        top.configData = "10";
        fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{ticket, top});
        ItemMst item;
        item.itemMstId = Ticket;
        item.itemCategory = 5;
        fill(ItemMasterTables::Current().items, std::vector<ItemMst>{item});
    }

    // Replaces the client's member list with one record and adds tickets to its items. The
    // server's account is not touched, so a test that presses Yes passes 3 tickets, the number the
    // server gave.
    static void own(std::int32_t level, std::int32_t exp, std::uint64_t tickets) {
        Members::ServerMemberData record;
        record.memberId = Leader;
        record.memberLevel = level;
        record.experience = exp;
        DataManager::Instance().SetMemberList(Members({record}));
        if (tickets > 0) {
            DataManager::Instance().User().UserItems->AddItem(Ticket, tickets);
        }
    }

    // The logic works on a clone, so previewing tickets leaves the member in the client's list as
    // it was. The logic is kept in the fixture for the tests to inspect, and the callback collects
    // each grown member it is given.
    UIPopupMemberLvUpController* open() {
        const auto* owned = DataManager::Instance().MemberList().FindById(Leader);
        EXPECT_NE(owned, nullptr);
        logic = std::make_shared<UIMemberInfomationLogic>(
            std::shared_ptr<Brevant::App::ClientData::Member>(owned->Clone()), true,
            UIMemberInfomationLogic::Mode::Normal, false);
        return UIPopupMemberLvUpController::Create(logic, [this](auto grown) { updates.push_back(grown); });
    }

    // Takes the newest open dialog, so it means the popup only as long as nothing has opened on
    // top of it.
    static Brevant::UI::UIPopupFramePrefab* frame() {
        const auto dialogs = NetworkTests::OpenDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    static bool on(const Engine::Ref<Brevant::UI::UIButton>& button) { return button && button->IsInteractable(); }
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) { return widget ? widget->Text() : "<none>"; }

    std::shared_ptr<UIMemberInfomationLogic> logic;
    std::vector<std::shared_ptr<Brevant::App::ClientData::Member>> updates;
};

TEST_F(UIPopupMemberLvUpTest, WithoutTicketsNeitherPlusNorYesCanBePressed) {
    own(2, 30, 0);
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    const auto& view = *popup->view;
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->TitleText(), "レベルアップ");
    EXPECT_FALSE(on(view.buttonPlus));
    EXPECT_FALSE(on(view.buttonMinus));
    EXPECT_FALSE(frame()->ButtonYes().IsInteractable());
    EXPECT_EQ(text(view.textHaveTicket), "×0");
    EXPECT_EQ(text(view.textUseTicket), "×0");
    EXPECT_EQ(text(view.textLvBefore), "Lv<size=40>2</size>");
    // 30 of the 100 experience that level 3 takes.
    EXPECT_FLOAT_EQ(view.sliderScoreBefore->Value(), 0.3f);
}

TEST_F(UIPopupMemberLvUpTest, EachTicketPreviewsTheLevelAndBarsUpToTheCapWhichStopsPlus) {
    own(2, 30, 10);
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->view;
    EXPECT_TRUE(on(view.buttonPlus));
    view.OnClickPlus();  // 80 of 100 at level 2
    EXPECT_EQ(text(view.textLvAfter), "Lv<size=40>2</size>");
    EXPECT_FLOAT_EQ(view.sliderScoreBefore->Value(), 0.3f) << "the level kept: the bar before keeps its progress";
    EXPECT_FLOAT_EQ(view.sliderScoreAfter->Value(), 0.8f);
    EXPECT_TRUE(frame()->ButtonYes().IsInteractable());
    EXPECT_TRUE(on(view.buttonMinus));
    view.OnClickPlus();  // 30 into level 3
    EXPECT_EQ(text(view.textLvAfter), "Lv<size=40>3</size>");
    EXPECT_FLOAT_EQ(view.sliderScoreBefore->Value(), 0.0f) << "a level gained: the bar before is empty";
    EXPECT_FLOAT_EQ(view.sliderScoreAfter->Value(), 0.3f);
    EXPECT_EQ(text(view.textUseTicket), "×2");
    EXPECT_EQ(text(view.textHaveTicket), "×8");
    // With these six, eight tickets are in use: 30 + 8 × 50 = 430, of which 300 reach level 5 and
    // 130 remain, more than the 100 that fill the bar. Seven tickets would leave 80 and still have
    // room. Two of the ten tickets are unused, so it is the cap that stops plus and not the stock.
    for (int i = 0; i < 6; ++i) {
        view.OnClickPlus();
    }
    EXPECT_EQ(view.GetUseTicket(), 8);
    EXPECT_EQ(text(view.textLvAfter), "Lv<size=40>5</size>") << "full at the cap";
    EXPECT_FLOAT_EQ(view.sliderScoreAfter->Value(), 1.0f);
    EXPECT_FALSE(on(view.buttonPlus));
    // Calls the handler directly, past the disabled button, so the count has to be guarded in the
    // handler as well.
    view.OnClickPlus();
    EXPECT_EQ(view.GetUseTicket(), 8) << "plus is off at the cap";
    view.OnClickMinus();
    EXPECT_TRUE(on(view.buttonPlus)) << "one less leaves room again";
    EXPECT_EQ(logic->ItemNum(), 7);
    // Back at zero the popup must look as it did on opening, with Yes off and the level after
    // equal to the level before.
    while (view.GetUseTicket() > 0) {
        view.OnClickMinus();
    }
    EXPECT_FALSE(frame()->ButtonYes().IsInteractable());
    EXPECT_EQ(text(view.textLvAfter), "Lv<size=40>2</size>");
}

TEST_F(UIPopupMemberLvUpTest, AHeldPlusStepsAtTheHoldTimeThenEveryTenthAndOnceMoreOnRelease) {
    // Ten tickets would fill the bar at the cap from level 1 (400 to reach level 5, then 100).
    // This test uses five, so neither the cap nor the stock of 50 cuts a step short.
    own(1, 0, 50);
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->view;
    view.longPressTime = 0.5f;
    // The press alone takes nothing; for a tap the step comes with the release.
    view.PointerDown(true);
    view.PointerUp();
    EXPECT_EQ(view.GetUseTicket(), 1) << "a tap steps once";
    view.PointerDown(true);
    constexpr float Frame = 0.025f;
    std::vector<std::int32_t> counts;
    // Entry i holds the count after frame i + 1. At 0.025 s a frame, 0.5 s is frame 20 and entry
    // 19, and the next steps fall on frames 24 and 28. The checks subtract 1 for the ticket the
    // tap already took.
    for (int frameNo = 1; frameNo <= 28; ++frameNo) {
        Engine::Loop::Step(Frame);
        counts.push_back(view.GetUseTicket());
    }
    EXPECT_EQ(counts[18], 1) << "nothing before 0.5 s";
    EXPECT_EQ(counts[19] - 1, 1) << "the first step at 0.5 s";
    EXPECT_EQ(counts[27] - 1, 3) << "then one each 0.1 s: at 0.6 and 0.7 s";
    view.PointerUp();
    EXPECT_EQ(view.GetUseTicket(), counts.back() + 1) << "the release takes one more";
    // One more frame shows that the release cleared the held state; otherwise later frames would
    // go on adding tickets.
    Engine::Loop::Step(Frame);
    EXPECT_EQ(view.GetUseTicket(), counts.back() + 1) << "and the hold has ended";
}

TEST_F(UIPopupMemberLvUpTest, YesSpendsTheTicketsOnTheServerAndStaysOpenOnTheGrownMember) {
    own(1, 0, 3);
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->view;
    view.OnClickPlus();
    view.OnClickPlus();
    int answered = 0;
    // Connected before the click, so that the answer cannot arrive unheard.
    popup->ActionLevelUp.Connect([&answered] { ++answered; });
    frame()->ButtonYes().Click();
    ASSERT_TRUE(until([&] { return answered == 1; }));
    EXPECT_EQ(sentPayload("/api/team_formation/use_member_levelup_ticket")["itemNum"], 2);
    // Looked up again after the answer, because the list may hold a new object for the member. By
    // the client's table two tickets would make level 2 (100 experience), so the 20 below can come
    // only from the server's reply.
    const auto* owned = DataManager::Instance().MemberList().FindById(Leader);
    ASSERT_NE(owned, nullptr);
    // The server grows by its own table: the sample's tickets take the member to its first cap, 20.
    EXPECT_EQ(owned->Growth().Level, 20);
    // The grown member reaches three places, which must agree: the client's list, the callback
    // given to Create, and the logic the popup goes on with.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->Growth().Level, 20);
    EXPECT_EQ(logic->Member()->Growth().Level, 20);
    EXPECT_EQ(view.GetUseTicket(), 0) << "the popup starts again with none chosen";
    EXPECT_EQ(DataManager::Instance().User().UserItems->GetLevelTicketNum(), 1) << "the server's stock";
    EXPECT_EQ(text(view.textHaveTicket), "×1");
}

TEST_F(UIPopupMemberLvUpTest, ThePanelsLevelUpEndsWithTheGrownMemberAndItsNewFace) {
    own(1, 0, 3);
    auto* panel = UIMemberInfomationController::Create(DataManager::Instance().MemberList().FindById(Leader), true,
                                                       UIMemberInfomationController::Mode::Normal, false);
    ASSERT_NE(panel, nullptr);
    std::int32_t endedAt = 0;
    // Starts from 0, which is no level, so the final check also fails when the event never fires.
    panel->EventOnEnd = [&endedAt](const auto& member) { endedAt = member->Growth().Level; };
    panel->OnClickStrength();
    // The panel opens the popup itself and does not hand it back, so the test finds it by type.
    auto* popup = Engine::SceneObject::FindComponentOfType<UIPopupMemberLvUpController>();
    ASSERT_NE(popup, nullptr);
    // Two of the server's tickets: 97,920 take the member to 17, the rest fills it up at its cap of 20.
    popup->view->OnClickPlus();
    popup->view->OnClickPlus();
    int answered = 0;
    popup->ActionLevelUp.Connect([&answered] { ++answered; });
    frame()->ButtonYes().Click();
    ASSERT_TRUE(until([&] { return answered == 1; }));
    EXPECT_TRUE(panel->IsLvUp);
    EXPECT_EQ(panel->Shown()->Growth().Level, 20);
    const auto texts = NetworkTests::OpenDialogTexts();
    ASSERT_FALSE(texts.empty());
    // A result of 0 from rfind with position 0 means the text begins with this sentence; whatever
    // follows it is left open. The notice is the newest dialog, above the popup that stays open.
    EXPECT_EQ(texts.back().rfind("新しい表情が解放されました！", 0), 0u) << "level 20 passed: " << texts.back();
    // Closing the panel is what reports the member to EventOnEnd, with the level it has grown to.
    panel->OnClickClose();
    EXPECT_EQ(endedAt, 20);
}

TEST_F(UIPopupMemberLvUpTest, ThePanelOffersTheGrowthItsStateAllowsAndKeepsTheGrownMember) {
    struct Case {
        std::int32_t level, exp;
        bool buttons, levelUp, breakLimit;
    };
    // Level-up and limit break exclude each other: a full bar at the cap swaps the first for the
    // second, the top level offers neither, and switching the buttons off hides both whatever the
    // state.
    const Case cases[] = {
        {2, 30, true, true, false},
        {5, 100, true, false, true},  // full at the cap
        {10, 0, true, false, false},  // the top
        {2, 30, false, false, false},
    };
    for (const Case& c : cases) {
        // No tickets are given, so the first case also shows that the level-up entry does not
        // depend on holding one.
        own(c.level, c.exp, 0);
        auto* panel = UIMemberInfomationController::Create(DataManager::Instance().MemberList().FindById(Leader),
                                                           c.buttons, UIMemberInfomationController::Mode::Normal, false);
        ASSERT_NE(panel, nullptr);
        const auto shown = [](const Engine::Ref<Engine::SceneObject>& node) { return node && node->ActiveSelf(); };
        EXPECT_EQ(shown(panel->view->nodeNormal), c.levelUp) << c.level << "/" << c.exp << "/" << c.buttons;
        EXPECT_EQ(shown(panel->view->nodeLevelLimitBreak), c.breakLimit) << c.level << "/" << c.exp;
        panel->OnClickClose();
        Engine::Destroy(panel->GetSceneObject());
        // Runs the loop once without moving time on, so the destroyed panel is dealt with before
        // the next case creates its own.
        Engine::Loop::Step(0.0f);
    }
}

}  // namespace MemberLvUpTests
}  // namespace

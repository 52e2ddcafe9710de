/*
 * Tests the skill-up flow from the count-up arithmetic to the open screens. RankExpCountUp is
 * stepped alone with made-up times, while the fixture tests drive the member panel, its confirm
 * popup and the result screen against a scripted server. A full round sets the member and ticket
 * stock with own(), opens the panel, scripts the reply, presses yes and runs frames until the
 * result has counted. The rounds share global state: the master tables, DataManager, the frozen
 * MonotonicClock and the TouchManager flag behind the back key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MemberPanelFixture.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchManager.h"
#include "network/TitleDialogs.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/skillup/RankExpCountUp.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmController.h"
#include "scenes/cards/shared/skillup/UISkillupResultController.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace SkillupTests {

using Brevant::App::ClientData::Members;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::TouchManager;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::SkillActiveGrowthPatternMst;
using Brevant::Data::TypeMap::MasterData::SkillActiveMst;
using Brevant::UI::MemberInfomation::UIMemberInfomationController;
using Brevant::UI::MemberInfomation::Skillup::RankExpCountUp;
using Brevant::UI::MemberInfomation::Skillup::UIPopupSkillUpConfirmController;
using Brevant::UI::MemberInfomation::Skillup::UISkillupResultController;
using Brevant::UI::MemberInfomation::Skillup::UISkillupResultView;

// What one count-up showed, frame by frame. endedAt keeps its -1 if the count-up never finishes,
// which then fails the lower bound on the end time.
struct Frames {
    std::vector<RankExpCountUp::Shown> shown;
    double endedAt = -1.0;
};

// Steps the count-up each `frame` seconds from 0 until it ends.
Frames run(const RankExpCountUp::Span& span, double seconds, double frame) {
    RankExpCountUp countUp(span, seconds, 0.0);
    Frames frames;
    // The cap keeps a count-up that never finishes from hanging the test; at 0.01 s a frame it
    // reaches 9.99 s, well over the 2 s of the longest case. The finishing step is pushed too, so
    // back() is the final display.
    for (int i = 0; i < 1000 && !countUp.Finished(); ++i) {
        frames.shown.push_back(countUp.Step(i * frame));
        if (countUp.Finished()) {
            frames.endedAt = i * frame;
        }
    }
    return frames;
}

TEST(RankExpCountUpTest, CountsLevelByLevelToTheNewPercentInTheGivenTime) {
    struct Case {
        const char* name;
        RankExpCountUp::Span span;
        double seconds;
        RankExpCountUp::Shown first, last;
        std::int32_t wraps;
    };
    // A span gives rank, points and need before, then the same three after. Percent is points over
    // need, so {1, 5, 10, 3, 5, 10} runs from 50% of level 1 to 50% of level 3 and passes 100
    // twice on the way.
    const Case cases[] = {
        {"within the level", {1, 1, 10, 1, 2, 10}, 1.0, {1, 10}, {1, 20}, 0},
        {"one point short: through 100 to the next level", {1, 9, 10, 2, 0, 20}, 1.0, {1, 90}, {2, 0}, 1},
        {"two levels wrap twice", {1, 5, 10, 3, 5, 10}, 2.0, {1, 50}, {3, 50}, 2},
        {"to the top, whose need is 0: full", {4, 9, 10, 5, 0, 0}, 1.0, {4, 90}, {5, 100}, 1},
        {"a need of 0 before counts as full", {3, 0, 0, 3, 0, 0}, 0.0, {3, 100}, {3, 100}, 0},
    };
    constexpr double Frame = 0.01;
    for (const Case& c : cases) {
        const Frames frames = run(c.span, c.seconds, Frame);
        ASSERT_FALSE(frames.shown.empty()) << c.name;
        EXPECT_EQ(frames.shown.front().rank, c.first.rank) << c.name;
        EXPECT_EQ(frames.shown.front().percent, c.first.percent) << c.name;
        EXPECT_EQ(frames.shown.back().rank, c.last.rank) << c.name;
        EXPECT_EQ(frames.shown.back().percent, c.last.percent) << c.name;
        std::int32_t wraps = 0;
        for (std::size_t i = 1; i < frames.shown.size(); ++i) {
            EXPECT_LE(frames.shown[i].percent, 100) << c.name;
            // Counts changes of rank, not levels gained: a jump from 1 to 3 in a single frame
            // would give one wrap where two are expected, and so fail.
            if (frames.shown[i].rank != frames.shown[i - 1].rank) {
                ++wraps;
                // This holds for the top level as well: the fourth case has to show {5, 0} for a
                // frame before it ends at {5, 100}.
                EXPECT_EQ(frames.shown[i].percent, 0) << c.name << ": a new level starts at 0";
            }
        }
        EXPECT_EQ(wraps, c.wraps) << c.name;
        // Each wrap may lose what its frame ran past 100.
        EXPECT_GE(frames.endedAt, c.seconds - 1e-9) << c.name;
        // For two wraps the limit is 2.0 + 0.01 * 3 = 2.03 s: a frame for each wrap and one for
        // the step that lands past the end. The 1e-9 absorbs the rounding of i * frame.
        EXPECT_LE(frames.endedAt, c.seconds + Frame * (c.wraps + 1) + 1e-9) << c.name;
    }
}

TEST(RankExpCountUpTest, ADurationOfNothingShowsTheEndAtOnce) {
    // Levels 1 and 2 are skipped altogether: the first step, taken at the start time itself, must
    // already give level 3 at 5 of 10 points.
    RankExpCountUp countUp({1, 0, 10, 3, 5, 10}, 0.0, 0.0);
    const RankExpCountUp::Shown shown = countUp.Step(0.0);
    EXPECT_TRUE(countUp.Finished());
    EXPECT_EQ(shown.rank, 3);
    EXPECT_EQ(shown.percent, 50);
}

// A logged-in client against the local server's player store; the client's leader has a center skill
// whose level 2 takes 4 points and level 3 takes 5, the top at 3, and the player holds skill-up tickets.
// The server's answers are scripted to the client's table.
class UISkillupTest : public MemberPanelTests::MemberPanelFixture {
protected:
    static constexpr std::int32_t SkillTicket = 401;
    static constexpr const char* Path = "/api/team_formation/update_center_skill";

    void SetUp() override {
        MemberPanelFixture::SetUp();
        logInWithPanel("member-skill-up");
        // From here time moves through AdvanceForTests, so the length of the count-up can be
        // checked in frames, whatever the speed of the machine.
        Engine::MonotonicClock::FreezeForTests();
        std::vector<SkillActiveMst> skills;
        std::vector<SkillActiveGrowthPatternMst> growth;
        for (std::int32_t level = 1; level <= 3; ++level) {
            SkillActiveMst skill;
            skill.skillActiveMstId = level;
            skill.memberMstId = Leader;
            skill.skillLevel = level;
            skill.name = "Spark";
            skill.explanation = "sparks at level " + std::to_string(level);
            skill.num = 10 + level;
            // The two raw strings join into one JSON object, so the comma closing the first half
            // has to stay.
            skill.effectData = R"({"pickupType":2,"positionX":0,"positionY":-75.0,"pickupRangeSize":300,)"
                               R"("skillType":0,"pickupWait":2.0,"effectWait":0.4,"afterWait":0})";
            skills.push_back(skill);
            // A growth row holds the points needed to reach its level, so level 1 has none. With
            // num at level + 2, level 2 takes 4 and level 3 takes 5; the percentages in the tests
            // are worked out from these.
            if (level > 1) {
                SkillActiveGrowthPatternMst step;
                step.skillActiveGrowthPatternMstId = level;
                step.memberMstId = Leader;
                step.level = level;
                step.num = level + 2;
                growth.push_back(step);
            }
        }
        fill(MemberMasterTables::Current().skillActives, skills);
        fill(MemberMasterTables::Current().skillActiveGrowths, growth);
        // The cap is held as text in a config row. It has to match the highest level built above,
        // and the "/3" in the level texts comes from it.
        BrevantConfigMst top;
        top.brevantConfigMstId = 1;
        top.configName = "maxValue_ActiveSkill";
        top.configData = "3";
        fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{top});
        // Id and category are those of the row own() registers, so stock and master table speak of
        // the same ticket.
        ItemMst ticket;
        ticket.itemMstId = SkillTicket;
        ticket.itemCategory = 4;
        fill(ItemMasterTables::Current().items, std::vector<ItemMst>{ticket});
    }

    void TearDown() override {
        // The flag outlives a test: one that stops at a failed ASSERT while the count-up holds the
        // back key would leave it off for the tests after it.
        TouchManager::SetEnableInvoke(true);
        MemberPanelFixture::TearDown();
    }

    // Replaces the member list with Leader alone, at the given skill level and points, and
    // registers the ticket count. Call it before opening a panel, because openPanel() looks the
    // member up in this list.
    static void own(std::int32_t skillLevel, std::int32_t points, std::uint64_t tickets) {
        Members::ServerMemberData record;
        record.memberId = Leader;
        record.memberLevel = 10;
        record.skillActiveLevel = skillLevel;
        record.skillActiveComa = points;
        DataManager::Instance().SetMemberList(Members({record}));
        Brevant::Data::Record::Home::UserItemRecord row;
        row.itemId = SkillTicket;
        row.itemCategory = 4;
        row.itemNum = static_cast<std::int32_t>(tickets);
        DataManager::Instance().User().UserItems->Register({row}, nullptr, nullptr);
    }

    // Scripts the reply to a skill-up request. Level and points are the state after the step, not
    // the gain: from level 2 with 1 point, a step of one is answer(2, 2).
    static void answer(std::int32_t level, std::int32_t points) {
        server().Command(
            {{"cmd", "api_answer"},
             {"path", Path},
             {"payload", {{"updateCenterSkill", {{"level", level}, {"coma", points}, {"totalComa", 0}}}}}});
    }

    // The first true gives the panel its buttons; without them the skill-up isn't offered.
    UIMemberInfomationController* openPanel() {
        return UIMemberInfomationController::Create(DataManager::Instance().MemberList().FindById(Leader),
                                                    true, UIMemberInfomationController::Mode::Normal, false);
    }

    static Brevant::UI::UIPopupFramePrefab* frame() {
        const auto dialogs = NetworkTests::OpenDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // A null reference counts as hidden, so a missing node fails an EXPECT_TRUE instead of
    // crashing the test.
    static bool shown(const Engine::Ref<Engine::SceneObject>& node) { return node && node->ActiveSelf(); }
    static bool shown(const Engine::Ref<Engine::TextWidget>& text) {
        return text && text->GetSceneObject()->ActiveSelf();
    }
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) {
        return widget ? widget->Text() : "<none>";
    }

    // Searches the scene anew on each call, so it gives null until a result opens and again once
    // it is gone; the until() waits and countUp() rely on that.
    static UISkillupResultController* result() {
        return Engine::SceneObject::FindComponentOfType<UISkillupResultController>();
    }

    // Runs frames with the clock moved `step` seconds each, until the result's close shows.
    static int countUp(double step) {
        int frames = 0;
        // Also stops when the result disappears or after 1000 frames, so a close button that never
        // shows ends in a failed expectation and not in a hang.
        while (result() && !shown(result()->view->closeButtonNormal->GetSceneObject()) && frames < 1000) {
            // The frozen clock has to move before the frame that reads it; Loop::Step itself gets
            // 0, as the count-up follows the clock.
            Engine::MonotonicClock::AdvanceForTests(step);
            Engine::Loop::Step(0.0f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(UISkillupTest, ThePanelOffersTheSkillUpOnlyBelowTheTopWithATicketAndButtons) {
    struct Case {
        std::int32_t level;
        std::uint64_t tickets;
        bool buttons, offered;
    };
    // The first case meets the conditions; each of the others takes one away: the ticket, the
    // buttons, or the room below level 3.
    const Case cases[] = {{1, 1, true, true}, {1, 0, true, false}, {1, 1, false, false}, {3, 1, true, false}};
    for (const Case& c : cases) {
        own(c.level, 0, c.tickets);
        auto* panel = UIMemberInfomationController::Create(
            DataManager::Instance().MemberList().FindById(Leader), c.buttons,
            UIMemberInfomationController::Mode::Normal, false);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(panel->view->centerSkill->nodeMaxLevelOff), c.offered)
            << c.level << "/" << c.tickets << "/" << c.buttons;
        panel->OnClickClose();
        // The old panel is destroyed and a frame run before the next case replaces the member, so
        // two panels never overlap.
        Engine::Destroy(panel->GetSceneObject());
        Engine::Loop::Step(0.0f);
    }
}

TEST_F(UISkillupTest, OnePointShortPreviewsTheNextLevelAndTheResultCountsThroughToALevelUp) {
    // With 3 of 4 points, the one point of a ticket fills level 1 exactly: the step ends at level
    // 2 with 0 of 5.
    own(1, 3, 2);  // level 2 takes 4 points
    auto* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    std::int32_t endedWith = 0;
    // endedWith stays 0 until the panel reports its end and then holds the member's level, so it
    // tells both whether the event came and what it carried.
    panel->EventOnEnd = [&endedWith](const auto& member) {
        endedWith = member->ActiveSkill().CurrentLevel();
    };
    panel->OnClickLevelUpCenterSkill();
    auto* confirm = Engine::SceneObject::FindComponentOfType<UIPopupSkillUpConfirmController>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->TitleText(), "スキル強化");
    const auto& view = *confirm->view;
    EXPECT_EQ(text(view.textLevel), "Lv2/3");
    EXPECT_EQ(text(view.textLevelBefore), "Lv1");
    EXPECT_EQ(text(view.textLevelAfter), "Lv2");
    EXPECT_EQ(text(view.textExpPercentage), "0%");
    // The bar previews the level after the step, so the 75% already earned doesn't appear: both
    // sliders stand at 0, and the arrow sits between the levels instead of on the slider.
    EXPECT_FLOAT_EQ(view.sliderProgressBefore->Value(), 0.0f);
    EXPECT_FLOAT_EQ(view.sliderProgressAfter->Value(), 0.0f);
    EXPECT_TRUE(shown(view.objArrowLv));
    EXPECT_FALSE(shown(view.objArrowSlider));
    EXPECT_EQ(text(view.textTicketNum), "×2");
    EXPECT_EQ(text(view.textDescription), "sparks at level 1");

    panel->OnClickClose();
    EXPECT_EQ(endedWith, 0) << "the close waits while the confirm is up";

    // The reply has to be in place before the click, because the click sends the request.
    answer(2, 0);
    frame()->ButtonYes().Click();
    ASSERT_TRUE(until([] { return result() != nullptr; }));
    EXPECT_EQ(sentPayload(Path)["memberId"], Leader);
    EXPECT_EQ(DataManager::Instance().User().UserItems->GetSkillTicketNum(), 1u)
        << "the answer takes the ticket";
    // The panel is hidden through its canvas and not destroyed, so both pointers are used again
    // after the result closes.
    auto* canvas = panel->GetSceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->Enabled()) << "the panel is off under the result";
    EXPECT_EQ(DataManager::Instance().MemberList().FindById(Leader)->ActiveSkill().CurrentLevel(), 2);

    auto* shownResult = result();
    // One frame with the clock standing still. The result must begin at the old state, level 1
    // with 3 of 4 points = 75%, although the member list already holds level 2.
    Engine::Loop::Step(0.0f);
    EXPECT_FALSE(TouchManager::IsEnableInvoke()) << "the back key is off while it counts";
    EXPECT_EQ(text(shownResult->view->rankText), "Lv1/3");
    EXPECT_EQ(text(shownResult->view->expText), "75%");
    const int frames = countUp(0.05);
    // 1.5 s at 0.05 s a frame makes 30 frames; the three to spare cover what the wrap into level 2
    // loses and the frames around the end.
    EXPECT_GE(frames, 30) << "1.5 s of count-up";
    EXPECT_LE(frames, 33);
    EXPECT_TRUE(TouchManager::IsEnableInvoke());
    EXPECT_EQ(text(shownResult->view->rankText), "Lv2/3");
    EXPECT_EQ(text(shownResult->view->expText), "0%");
    // The level changed, which picks the level-up animation and node. A step that stays within its
    // level gets AnimeGrowUp and nodeSuccess instead, as the next test shows.
    EXPECT_EQ(shownResult->view->animator->GetInteger(UISkillupResultView::SkillLevelParameter),
              UISkillupResultView::AnimeLevelUp);
    EXPECT_TRUE(shown(shownResult->view->nodeLevelUp));
    EXPECT_FALSE(shown(shownResult->view->nodeSuccess));

    shownResult->view->closeButtonNormal->Click();
    Engine::Loop::Step(0.0f);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(panel->Shown()->ActiveSkill().CurrentLevel(), 2) << "the panel shows the raised skill";
    // The same call that was held back under the confirm now goes through and hands on the raised
    // member.
    panel->OnClickClose();
    EXPECT_EQ(endedWith, 2);
}

TEST_F(UISkillupTest, AStepWithinTheLevelGrowsAndTheLastStepShowsTheTop) {
    // 1 of 5 points is 20% and the step makes it 2 of 5, hence the sliders at 0.2 and 0.4 and the
    // reply of level 2 with 2 points.
    own(2, 1, 2);  // level 3, the top, takes 5 points
    auto* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnClickLevelUpCenterSkill();
    auto* confirm = Engine::SceneObject::FindComponentOfType<UIPopupSkillUpConfirmController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(text(confirm->view->textExpPercentage), "40%");
    EXPECT_FLOAT_EQ(confirm->view->sliderProgressBefore->Value(), 0.2f);
    EXPECT_FLOAT_EQ(confirm->view->sliderProgressAfter->Value(), 0.4f);
    EXPECT_TRUE(shown(confirm->view->objArrowSlider));
    answer(2, 2);
    frame()->ButtonYes().Click();
    ASSERT_TRUE(until([] { return result() != nullptr; }));
    countUp(0.05);
    EXPECT_EQ(text(result()->view->expText), "40%");
    EXPECT_EQ(result()->view->animator->GetInteger(UISkillupResultView::SkillLevelParameter),
              UISkillupResultView::AnimeGrowUp);
    EXPECT_TRUE(shown(result()->view->nodeSuccess));
    result()->view->closeButtonNormal->Click();
    Engine::Loop::Step(0.0f);

    // The first panel goes before own() swaps the member under it. The second round then starts at
    // 4 of 5 points, where one more reaches level 3.
    Engine::Destroy(panel->GetSceneObject());
    Engine::Loop::Step(0.0f);
    own(2, 4, 1);
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnClickLevelUpCenterSkill();
    confirm = Engine::SceneObject::FindComponentOfType<UIPopupSkillUpConfirmController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(text(confirm->view->textExpPercentage), "レベル最大") << "the step reaches the top";
    EXPECT_FALSE(shown(confirm->view->objArrowSlider));
    answer(3, 0);
    frame()->ButtonYes().Click();
    ASSERT_TRUE(until([] { return result() != nullptr; }));
    countUp(0.05);
    EXPECT_EQ(text(result()->view->rankText), "Lv3/3");
    // The top level has no next need to measure against: the full text replaces the percentage,
    // and the bar stands at 1 although the reply gave 0 points.
    EXPECT_TRUE(shown(result()->view->expMaxText));
    EXPECT_FALSE(shown(result()->view->expText));
    EXPECT_FLOAT_EQ(result()->view->slider->Value(), 1.0f);
}

TEST_F(UISkillupTest, AFailedRequestLeavesThePanelUsableAndTheStockAsItWas) {
    own(1, 0, 1);
    auto* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    bool ended = false;
    panel->EventOnEnd = [&ended](const auto&) { ended = true; };
    panel->OnClickLevelUpCenterSkill();
    // A reply with errors in place of a payload makes the request fail.
    server().Command(
        {{"cmd", "api_answer"},
         {"path", Path},
         {"errors",
          {{{"domain", "member"}, {"code", 12}, {"field", "memberId"}, {"reason", "at the top"}}}}});
    frame()->ButtonYes().Click();
    // No result will come to wait for, so the wait watches the panel's own state until the
    // skill-up counts as closed.
    ASSERT_TRUE(until([&] { return !panel->IsSkillLvUpOpen(); }));
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(DataManager::Instance().User().UserItems->GetSkillTicketNum(), 1u);
    EXPECT_TRUE(panel->GetSceneObject()->GetComponent<Engine::Canvas>()->Enabled());
    panel->OnClickClose();
    EXPECT_TRUE(ended);
}

TEST_F(UISkillupTest, AResultGoneMidCountTurnsTheBackKeyOnAgain) {
    own(1, 0, 1);
    // Opened straight with a null first argument, so no panel is involved in turning the back key
    // off or on.
    auto* resultShown =
        UISkillupResultController::Open(nullptr, Leader, Brevant::App::ClientData::CenterSkill(Leader, 1, 2));
    ASSERT_NE(resultShown, nullptr);
    // The clock isn't advanced, so this frame starts the count-up and leaves it unfinished.
    Engine::Loop::Step(0.0f);
    EXPECT_FALSE(TouchManager::IsEnableInvoke());
    // Destroying the object skips the close button, so the back key has to come back through the
    // teardown of the result itself.
    Engine::Destroy(resultShown->GetSceneObject());
    Engine::Loop::Step(0.0f);
    EXPECT_TRUE(TouchManager::IsEnableInvoke());
}

}  // namespace SkillupTests
}  // namespace

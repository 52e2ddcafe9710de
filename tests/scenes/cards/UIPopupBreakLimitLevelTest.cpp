/*
 * Checks the popup that raises a member's level cap for gold, and the result popup that follows
 * it. The fixture fills a small experience table and the highest level, own puts one member and an
 * amount of gold into the DataManager, and the popup is created from a copy of that member. The
 * first test reads texts and button state without confirming. The second confirms, waits for the
 * updated member to arrive through the callback, then closes the result and waits for the dialog
 * about new faces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MemberPanelFixture.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "network/TitleDialogs.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevelResult.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace BreakLimitTests {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::Members;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::MemberExperienceMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevel;
using Brevant::UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevelResult;

// Levels 1 to 30, each taking 100 experience from the one below; the caps at 19 (500 gold) and at 29,
// whose break costs more than the gold texts show.
class UIPopupBreakLimitLevelTest : public MemberPanelTests::MemberPanelFixture {
protected:
    void SetUp() override {
        MemberPanelFixture::SetUp();
        logInWithPanel("member-cap-break");
        std::vector<MemberExperienceMst> rows;
        for (std::int32_t level = 1; level <= 30; ++level) {
            MemberExperienceMst row;
            row.memberExperienceMstId = level;
            row.level = level;
            // Level 1 is the starting point and takes no experience.
            row.experience = level == 1 ? 0 : 100;
            row.gold = level == 19 ? 500 : level == 29 ? 200000000 : 0;
            rows.push_back(row);
        }
        fill(MemberMasterTables::Current().experiences, rows);
        BrevantConfigMst top;
        top.brevantConfigMstId = 1;
        top.configName = "maxValue_MemberLevel";
        // The value is kept as text and equals the last level filled above, so the table has a row
        // for the level after the break at 29.
        top.configData = "30";
        fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{top});
    }

    static std::shared_ptr<Member> own(std::int32_t level, std::uint64_t gold) {
        Members::ServerMemberData record;
        record.memberId = Leader;
        record.memberLevel = level;
        // 100 is what one level takes in this table, so the member stands at its cap with the
        // experience full.
        record.experience = 100;
        DataManager::Instance().SetMemberList(Members({record}));
        DataManager::Instance().User().Gold = gold;
        // The list keeps its own member; the caller gets a clone and owns it.
        return std::shared_ptr<Member>(DataManager::Instance().MemberList().FindById(Leader)->Clone());
    }

    // Gives the last of the open dialogs, or null when none is open.
    static Brevant::UI::UIPopupFramePrefab* frame() {
        const auto dialogs = NetworkTests::OpenDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) {
        return widget ? widget->Text() : "<none>";
    }
};

TEST_F(UIPopupBreakLimitLevelTest, TheGoldOfTheCostSufficesOneLessTurnsYesOffAndATooLargeCostShowsCapped) {
    struct Case {
        std::int32_t level;
        std::uint64_t gold;
        bool affordable;
        const char* yes;
        const char* before;
        const char* after;
        const char* need;
        const char* have;
    };
    // The cost is compared inclusively: 500 gold pays for 500, while 499 changes the yes button's
    // text and disables it. In the last case both the cost of 200,000,000 and the gold held exceed
    // eight digits, so both texts stop at 99,999,999.
    const Case cases[] = {
        {19, 500, true, "限界突破", "Lv19", "Lv20", "500", "500"},
        {19, 499, false, "ゴールド不足", "Lv19", "Lv20", "500", "499"},
        {29, 123456789012ull, true, "限界突破", "Lv29", "Lv30", "99,999,999", "99,999,999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.gold);
        const auto member = own(c.level, c.gold);
        auto* popup = UIPopupBreakLimitLevel::Create(member, nullptr);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(frame(), nullptr);
        EXPECT_EQ(frame()->TitleText(), "限界突破");
        EXPECT_EQ(frame()->ButtonYesText(), c.yes);
        EXPECT_EQ(frame()->ButtonYes().IsInteractable(), c.affordable);
        EXPECT_EQ(text(popup->textLevelBefore), c.before);
        EXPECT_EQ(text(popup->textLevelAfter), c.after);
        EXPECT_EQ(text(popup->textNeedCoin), c.need);
        EXPECT_EQ(text(popup->textHaveCoin), c.have);
        EXPECT_EQ(text(popup->textScoreBefore), "500");
        // The support skill gains a level at every tenth member level, by integer division: 19 /
        // 10 + 1 is 2 and 20 / 10 + 1 is 3, so breaking either cap raises it by one.
        const std::string skillBefore = "Lv" + std::to_string(c.level / 10 + 1);
        const std::string skillAfter = "Lv" + std::to_string((c.level + 1) / 10 + 1);
        EXPECT_EQ(text(popup->textSkillLevelBefore), skillBefore) << "the support skill at the cap";
        EXPECT_EQ(text(popup->textSkillLevelAfter), skillAfter) << "and one level past it";
        frame()->ButtonNo().Click();
        // Sixty steps of 0.02 make 1.2 seconds for the closing popup to go, so that the next case
        // finds its own frame as the last one.
        for (int i = 0; i < 60; ++i) {
            Engine::Loop::Step(0.02f);
        }
    }
}

TEST_F(UIPopupBreakLimitLevelTest, ABreakShowsTheNewCapAndItsCloseTellsTheFaceOfLevelTwenty) {
    sample("/api/team_formation/limit_break_member_level");
    const auto member = own(19, 700);
    std::shared_ptr<Member> updated;
    auto* popup = UIPopupBreakLimitLevel::Create(member, [&updated](auto grown) { updated = grown; });
    ASSERT_NE(popup, nullptr);
    frame()->ButtonYes().Click();
    // The update does not arrive within the click, so the loop has to run until the callback has
    // set it.
    ASSERT_TRUE(until([&] { return updated != nullptr; }));
    // The 700 gold less the cost of 500 at level 19. The experience, full at 100 before, starts
    // again from 0 at level 20.
    EXPECT_EQ(DataManager::Instance().User().Gold, 200u);
    EXPECT_EQ(updated->Growth().Level, 20);
    EXPECT_EQ(updated->Exp(), 0);
    auto* result = Engine::SceneObject::FindComponentOfType<UIPopupBreakLimitLevelResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(text(result->textLevelBefore), "Lv19");
    EXPECT_EQ(text(result->textLevelAfter), "Lv20");
    // A search with position 0 is a test for the start of the text. Either no dialog is open, or
    // the last one does not yet announce new faces.
    EXPECT_TRUE(NetworkTests::OpenDialogTexts().empty() ||
                NetworkTests::OpenDialogTexts().back().rfind("新しい表情", 0) != 0)
        << "the faces wait for the close";
    // Closing the result is what brings up the faces dialog, and it too may take some frames to
    // appear.
    result->OnClose();
    ASSERT_TRUE(until([] {
        const auto texts = NetworkTests::OpenDialogTexts();
        return !texts.empty() && texts.back().rfind("新しい表情が解放されました！", 0) == 0;
    }));
}

}  // namespace BreakLimitTests
}  // namespace

/*
 * Drives the experience page of the result scene through whole visits: levels count up, news of
 * faces and voices follows in popups, a member at its cap can be taken past it, and a touch ends
 * the page. The fixture puts the level rows, the level limit and the page assets in place first,
 * because a test opens its page straight from a list of members before the play and one after it.
 * Tests then poll for a state and touch the page once it has settled. Gold and the member list
 * live in the DataManager singleton, so the cap test sets them again for each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/result/ResultSceneFixture.h"
#include "scenes/result/expgain/UIExpGainMemberController.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "storage/master/MemberMasterTables.h"

namespace ResultSceneTests {
namespace {

using Brevant::App::ClientData::Member;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::MemberExperienceMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using Brevant::Scenes::GameResult::ExpGainMember::UIExpGainMemberController;
using Brevant::Scenes::GameResult::ExpGainMember::UIExpGainMemberModel;
using Brevant::Scenes::GameResult::ExpGainMember::UIPopupMemberNewVoiceController;

// Levels 1 to 45 at 100 experience a level, a cap at 30 that costs 500 gold to break and a top level of
// 80; the page's templates registered.
class UIExpGainMemberTest : public ResultSceneFixture {
protected:
    // A row's experience is the total at which its level starts: level 13 starts at 1300 and level
    // 31 at 3100. The experience figures the tests give their members are chosen against these
    // rows.
    void SetUp() override {
        ResultSceneFixture::SetUp();
        std::vector<MemberExperienceMst> levels;
        for (std::int32_t level = 1; level <= 45; ++level) {
            MemberExperienceMst row;
            row.memberExperienceMstId = level;
            row.level = level;
            row.experience = level * 100;
            // The cap test checks this price from both sides, with 499 and with 500 gold, so a
            // change here has to be made in its cases too.
            row.gold = level == 30 ? 500 : 0;
            levels.push_back(row);
        }
        fill(MemberMasterTables::Current().experiences, levels);
        BrevantConfigMst maxLevel;
        maxLevel.brevantConfigMstId = 1;
        maxLevel.configName = "maxValue_MemberLevel";
        maxLevel.configData = "80";
        fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{maxLevel});
        using Templates = Brevant::Scenes::GameResult::ResultPageTemplates;
        // An asset set carries a single DirectoryName, so each directory gets a scene object and a
        // set of its own.
        for (const auto& [directory, assets] :
             {std::pair{Templates::PagesDirectory, Templates::Pages()},
              std::pair{Templates::MemberInfoDirectory, Templates::MemberInfo()}}) {
            auto* set = Engine::SceneObject::Create(directory)
                            ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
            set->DirectoryName = directory;
            set->Assets = assets;
        }
    }
    // Level and experience are stored as given and not checked against each other, so a caller
    // passes a pair that fits the rows, such as level 10 with 1050, halfway between 1000 and 1100.
    static std::shared_ptr<Member> member(std::int32_t id, std::int32_t level, std::int32_t exp = 0) {
        ServerMemberData record;
        record.memberId = id;
        record.memberLevel = level;
        record.experience = exp;
        record.limitLevel = 80;
        return std::make_shared<Member>(record, nullptr);
    }
    // The two lists are matched by position. A null in the first list stands for a member that was
    // not owned before the play.
    static UIExpGainMemberController* openPage(std::vector<std::shared_ptr<Member>> before,
                                               std::vector<std::shared_ptr<Member>> after) {
        auto model = std::make_shared<UIExpGainMemberModel>();
        model->MembersPreGame = std::move(before);
        model->Members = std::move(after);
        // The size is read from the model because after has been moved from by now. Each member
        // gets a gain of 30, whatever the difference between its two records.
        model->MemberExp = std::vector<std::int32_t>(model->Members.size(), 30);
        return UIExpGainMemberController::Create(std::move(model));
    }
    // Both conditions are needed: the tweens have to be over and the node that waits for the touch
    // has to be showing.
    static bool closable(UIExpGainMemberController* page) {
        return !page->view->IsTweening && page->view->nodeWaitTouching->ActiveSelf();
    }
};

TEST_F(UIExpGainMemberTest, LevelsCountUpOneByOneAndAnUnownedMemberEndsAtOnce) {
    auto* page = openPage({member(1001, 10, 1050), nullptr}, {member(1001, 13, 1350), member(1004, 3)});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->view->members.size(), 2u);
    auto levelled = page->view->members[0];
    EXPECT_TRUE(page->view->members[1]->levelNoHave->ActiveSelf());
    EXPECT_FALSE(page->view->members[1]->haveView->ActiveSelf());
    // The poll notes a level when it differs from the last one noted. A page that jumped straight
    // to the end would leave {10, 13} here and fail the comparison below.
    std::vector<std::int32_t> shown;
    ASSERT_TRUE(until([&] {
        if (shown.empty() || shown.back() != levelled->ShownLevel()) {
            shown.push_back(levelled->ShownLevel());
        }
        return closable(page);
    })) << "the level-up clip ends the element even without its end event";
    EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 11, 12, 13}));
    // One sound for each level gained, 13 - 10 = 3, not one for the whole rise.
    EXPECT_EQ(levelled->LevelUpSounds(), 3);
    EXPECT_TRUE(levelled->nodeLvup->ActiveSelf());
    EXPECT_TRUE(levelled->nodeScoreLvup->ActiveSelf());

    bool ended = false;
    page->EventOnEnd = [&ended] { ended = true; };
    page->OnTouchScreen();
    page->OnTouchScreen();
    ASSERT_TRUE(until([&] { return ended; }));

    // With both lists empty the experience list has size zero as well, so the page has no element
    // whose end it could wait for.
    auto* nobody = openPage({}, {});
    ASSERT_TRUE(until([&] { return closable(nobody); }));
    bool emptyEnded = false;
    nobody->EventOnEnd = [&emptyEnded] { emptyEnded = true; };
    nobody->OnTouchScreen();
    EXPECT_TRUE(until([&] { return emptyEnded; })) << "a page without members ends on a touch too";
}

TEST_F(UIExpGainMemberTest, NewFacesAreToldBeforeNewVoices) {
    // Member 1001 goes from 18 to 21 and so passes 20, while 1002 stays below it. Member 1003
    // stands at 25 but was not owned before, and must not add a line of its own.
    auto* page = openPage({member(1001, 18), member(1002, 4), nullptr},
                          {member(1001, 21), member(1002, 6), member(1003, 25)});
    ASSERT_TRUE(page);
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_EQ(DialogTexts().back(), "新しい表情が解放されました！\n()\n") << "one line for the member that passed 20 only";
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIPopupMemberNewVoiceController>(), nullptr);
    EXPECT_FALSE(closable(page));
    // Closing the faces dialog is what lets the voices popup appear, so the press has to come
    // before the wait for it.
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([] {
        return Engine::SceneObject::FindComponentOfType<UIPopupMemberNewVoiceController>() != nullptr;
    }));
    auto* voices = Engine::SceneObject::FindComponentOfType<UIPopupMemberNewVoiceController>();
    // The popup can exist before its rows are made, so the row count is polled before the first
    // row is read.
    ASSERT_TRUE(until([&] { return voices->view->rowsMade.size() == 1u; }));
    EXPECT_EQ(voices->view->rowsMade[0]->textVoice->Text(), "ボイス「コンボ」");
    EXPECT_FALSE(closable(page)) << "the page waits for the voices";
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([&] { return closable(page); }));
}

TEST_F(UIExpGainMemberTest, ACapBreakIsOfferedForTheGoldItCostsAndShowsTheMemberPastTheCap) {
    struct Case {
        std::uint64_t gold;
        bool affordable;
        std::string yes;
    };
    sample("/api/team_formation/limit_break_member_level");
    // The price is 500, so these are the last amount that falls short and the first that is
    // enough.
    for (const Case& c : {Case{499, false, "ゴールド不足"}, Case{500, true, "限界突破"}}) {
        SCOPED_TRACE(c.gold);
        auto& data = DataManager::Instance();
        data.User().Gold = c.gold;
        data.MemberList() = Brevant::App::ClientData::Members();
        data.MemberList().AddMember(member(1001, 30, 3100)->Clone());
        // Before and after are equal, so no level-up plays and the page settles with the member
        // still at its cap.
        auto* page = openPage({member(1001, 30, 3100)}, {member(1001, 30, 3100)});
        ASSERT_TRUE(page);
        auto* element = page->view->members.at(0).Get();
        ASSERT_TRUE(until([&] { return closable(page); }));
        EXPECT_TRUE(element->imageBreakLimit->ActiveSelf()) << "a member at its cap offers the break";
        EXPECT_FALSE(element->nodeSlider->ActiveSelf());
        bool ended = false;
        page->EventOnEnd = [&ended] { ended = true; };
        // The dialog must be a new one, so the count is taken before the tap instead of checking
        // that the list is not empty.
        const std::size_t dialogsBefore = Dialogs().size();
        tapOn(*element->imageBreakLimit);
        ASSERT_TRUE(until([&] { return Dialogs().size() > dialogsBefore; }))
            << "the button stays reachable over the touch area";
        EXPECT_FALSE(ended);
        auto* frame = Dialogs().back();
        EXPECT_EQ(frame->ButtonYesText(), c.yes);
        EXPECT_EQ(frame->ButtonYes().isEnabled(), c.affordable);
        if (!c.affordable) {
            frame->ButtonNo().Press();
            // Half a minute of nothing proves little, but thirty frames give a request wrongly
            // sent by the No button time to show up before the count is checked.
            Frames(30);
            EXPECT_EQ(data.User().Gold, c.gold);
            EXPECT_EQ(requestsTo("/api/team_formation/limit_break_member_level"), 0u);
            Engine::Destroy(page->GetSceneObject());
            Frames(1);
            continue;
        }
        frame->ButtonYes().Press();
        ASSERT_TRUE(until([&] { return !element->imageBreakLimit->ActiveSelf(); }));
        EXPECT_EQ(sentPayload("/api/team_formation/limit_break_member_level")["memberId"], 1001);
        EXPECT_EQ(data.User().Gold, 0u);
        // The experience of 3100 already reaches the row of level 31 (31 * 100). Once the cap is
        // gone the member stands exactly at the start of that level, hence the progress of 0.
        EXPECT_EQ(element->ShownLevel(), 31);
        EXPECT_EQ(element->textLevel->Text(), "31");
        EXPECT_TRUE(element->nodeSlider->ActiveSelf());
        EXPECT_EQ(element->ExpProgress(), 0.0f);
    }
}

}  // namespace
}  // namespace ResultSceneTests

/*
 * The tests follow a save on the team edit page through to the popup and the requests the server
 * receives. A changed team with a forbidden pair brings up a warning first, and nothing is sent
 * until it is answered; without such a pair the save goes out at once. After a successful save a
 * popup of the same controller type shows the team, so the two are told apart by their text.
 * Waiting is done by stepping frames or polling a condition, because answers and animations take
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionTemplate.h"

namespace {
namespace TeamDecisionTests {

using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::TeamEdit::UIPopupTeamDecisionTemplate;
using Mode = TeamEditTests::UIPopupTeamDecisionController::Mode;
using TeamEditTests::TeamDecisionFixture;
using TeamEditTests::DataManager;
using TeamEditTests::MemberService;
using TeamEditTests::UIPopupTeamDecisionController;
using TeamEditTests::Unit;

class UIPopupTeamDecisionTest : public TeamDecisionFixture {
protected:
    // The members the popup shows from left to right.
    static std::vector<std::int64_t> shownLeftToRight(const UIPopupTeamDecisionController& popup) {
        // The three images run from left to right with the leader in the middle, so a team of
        // leader, first support and second support reads as first support, leader, second support.
        return {popup.view->memberImage1->CurrentObjectId(), popup.view->memberImage2->CurrentObjectId(),
                popup.view->memberImage3->CurrentObjectId()};
    }
};

TEST_F(UIPopupTeamDecisionTest, AForbiddenPairInTheSecondChangedTeamIsWarnedOfAndYesSavesBoth) {
    editBothTeams();
    page->OnClickSave();
    UIPopupTeamDecisionController* warning = shownPopup();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(sent().empty()) << "nothing is sent before the answer";
    EXPECT_EQ(warning->view->text->Text(), LocalizeUtil::GetString(UIPopupTeamDecisionController::WarningKey));
    EXPECT_EQ(shownLeftToRight(*warning), (std::vector<std::int64_t>{Leader, DrawnNg, Support1}))
        << "team 2's members, its leader in the middle";
    EXPECT_TRUE(warning->view->otherTeamEditted->GetSceneObject()->ActiveSelf()) << "team 1 is the one shown";

    Engine::Loop::StepFrames(60, 1.0f / 60.0f);  // the frame has come in
    press(Dialogs().back()->ButtonYes().GetSceneObject());
    // Yes leads to two requests, and the next check fixes their order: the teams first, then the
    // member card.
    ASSERT_TRUE(until([] { return sentPathsOnly().size() == 2; }));
    EXPECT_EQ(sentPathsOnly(),
              (std::vector<std::string>{MemberService::UrlEditTeams, MemberService::UrlSetMemberCard}));
    UIPopupTeamDecisionController* decision = nullptr;
    // The warning and the popup after the save share one controller type, so finding one is not
    // enough. The wait ends only when the last one found carries the decision text.
    ASSERT_TRUE(until([&] {
        const auto found = Engine::SceneObject::FindComponentsOfType<UIPopupTeamDecisionController>();
        decision = found.empty() ? nullptr : found.back();
        return decision && decision->view->text->Text() ==
                               LocalizeUtil::GetString(UIPopupTeamDecisionController::DecisionKey);
    }));
    EXPECT_EQ(shownLeftToRight(*decision), (std::vector<std::int64_t>{Leader, DrawnNg, Support1}));
    EXPECT_FALSE(page->Context()->IsChange());
    // The server keeps a team as leader, first support, second support, so this is the team shown
    // above with its first two entries exchanged.
    EXPECT_EQ(serverTeams().at(2), (std::vector<std::int32_t>{DrawnNg, Leader, Support1}));
}

TEST_F(UIPopupTeamDecisionTest, NoKeepsTheEditsUnsent) {
    editBothTeams();
    page->OnClickSave();
    ASSERT_NE(shownPopup(), nullptr);
    Engine::Loop::StepFrames(60, 1.0f / 60.0f);
    press(Dialogs().back()->ButtonNo().GetSceneObject());
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<UIPopupTeamDecisionController>().empty(); }));
    // Goes on for half a second after the popup has gone, so that a request sent late would still
    // be noticed.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(page->Context()->IsChange());
}

TEST_F(UIPopupTeamDecisionTest, WithoutAForbiddenPairTheShownTeamIsSavedAndShownWithTheOtherTeamsLine) {
    edited(*page, 1).Swap(Unit::IndexSupport1, Unit::IndexSupport2);
    // The team was Leader, Support1, Support2 and becomes Support2, Support1, Leader. With the
    // leader in the middle the popup shows Support1, Support2, Leader, as checked below.
    edited(*page, 0).Swap(Unit::IndexLeader, Unit::IndexSupport2);
    page->OnClickSave();
    ASSERT_TRUE(until([] { return sentPathsOnly().size() == 1; })) << "saved at once";
    UIPopupTeamDecisionController* decision = shownPopup();
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->view->text->Text(), LocalizeUtil::GetString(UIPopupTeamDecisionController::DecisionKey));
    EXPECT_EQ(shownLeftToRight(*decision), (std::vector<std::int64_t>{Support1, Support2, Leader}));
    ASSERT_TRUE(decision->view->otherTeamEditted->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(decision->view->otherTeamEditted->Text(), UIPopupTeamDecisionTemplate::OtherTeamsLine);

    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<UIPopupTeamDecisionController>().empty(); }));
}

TEST_F(UIPopupTeamDecisionTest, ARefusedSaveOpensNoPopupAndKeepsTheEdits) {
    edited(*page, 0).Swap(Unit::IndexLeader, Unit::IndexSupport2);
    // Set before the save, so that the first request already meets the refusal.
    refuse(MemberService::UrlEditTeams);
    page->OnClickSave();
    ASSERT_TRUE(until([] { return sentPathsOnly().size() == 1; }));
    // Gives a popup a full second to appear before its absence is checked.
    Engine::Loop::StepFrames(60, 1.0f / 60.0f);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupTeamDecisionController>().empty());
    EXPECT_TRUE(page->Context()->IsChange());
}

TEST_F(UIPopupTeamDecisionTest, APairIsForbiddenBetweenAnyTwoMembersButNotWithAnEmptyPosition) {
    auto& members = DataManager::Instance().MemberList();
    // An id of 0 stands for an empty position and becomes a null member, without a search in the
    // list.
    const auto at = [&](std::int32_t id) { return id ? members.FindById(id) : nullptr; };
    struct Case {
        std::int32_t leader, support1, support2;
        bool forbidden;
    };
    // The first three rows put the same forbidden pair into each two of the three positions, with
    // the third one empty. The fourth has one member alone, which can form no pair.
    const Case cases[] = {
        {DrawnNg, Leader, 0, true},         {DrawnNg, 0, Leader, true},     {0, DrawnNg, Leader, true},
        {DrawnNg, 0, 0, false},             {Leader, Support1, Support2, false},
        {Support1, Support1, Drawn, true},  // one character twice
    };
    for (const Case& c : cases) {
        // Works on a copy, so that the cases do not change the team the page is editing.
        Unit team = edited(*page, 0).Copy();
        team.Members = {at(c.leader), at(c.support1), at(c.support2)};
        EXPECT_EQ(UIPopupTeamDecisionController::HasNgMember(team), c.forbidden)
            << c.leader << " " << c.support1 << " " << c.support2;
    }
    Unit first = edited(*page, 0).Copy();
    Unit second = edited(*page, 1).Copy();
    // A forbidden pair with an empty third position. The copy made from it below is just as
    // forbidden, so only the order of the list decides which one is reported.
    second.Members = {at(DrawnNg), at(Leader), nullptr};
    Unit third = second.Copy();
    // Compares addresses: the result points at the caller's own team, not at a copy, and is null
    // when no team in the list has a forbidden pair.
    EXPECT_EQ(UIPopupTeamDecisionController::FirstNgTeam({&first, &second, &third}), &second);
    EXPECT_EQ(UIPopupTeamDecisionController::FirstNgTeam({&first}), nullptr);
}

}  // namespace TeamDecisionTests
}  // namespace

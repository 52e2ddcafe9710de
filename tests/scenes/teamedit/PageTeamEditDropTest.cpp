/*
 * Checks what a drop, a save and a step back do to the edited team, by calling the page controller
 * directly rather than sending touches. Slots made by hand serve as drop targets. A drop is always
 * two calls, CreateDraggingMember and then a release, with separate release methods for a member
 * from the list and one from a slot. The tests then look at the team, the change flag, the save
 * button and the requests that reached the server.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "scenes/teamedit/shared/PageCardEditController.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"

namespace {
namespace PageTeamEditDropTests {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::UserCardList;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::TeamEdit::UITeamEditMember;
using TeamEditTests::DataManager;
using TeamEditTests::MemberService;
using TeamEditTests::PageTeamEditController;
using TeamEditTests::TeamDecisionFixture;
using TeamEditTests::UIPopupTeamDecisionController;
using TeamEditTests::Unit;

// Gives the tests both kinds of drop and a way to read the team. The page comes from the base
// fixture, already open on the player's teams.
class PageTeamEditDropTest : public TeamDecisionFixture {
protected:
    // The lookup result is used unchecked, so the id must belong to a member the player has.
    static Member& member(std::int32_t id) { return *DataManager::Instance().MemberList().FindById(id); }
    Unit& shown() { return page->Context()->EditingTeam(); }

    // The team view's slot at the position, showing what the team holds there.
    UITeamEditMember* slot(std::int32_t position) {
        auto* made = Engine::SceneObject::Create("Slot" + std::to_string(position))->AddComponent<UITeamEditMember>();
        made->MemberIndex = position;
        const Member* held = shown().Members[static_cast<std::size_t>(position)];
        // The member id is copied when the slot is made and does not follow later swaps, so a slot
        // has to be made afresh for each drop once the team has changed.
        made->MemberId = held ? held->MemberId() : 0;
        return made;
    }

    std::vector<std::int32_t> shownIds() {
        std::vector<std::int32_t> ids;
        for (const Member* held : shown().Members) {
            ids.push_back(held ? held->MemberId() : 0);
        }
        return ids;
    }

    // A member of the list dragged out and let go over the slot (none: over no slot).
    void dropFromList(std::int32_t memberId, UITeamEditMember* target) {
        // A failed ASSERT here leaves only this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(page->CreateDraggingMember(member(memberId), PageTeamEditController::FromMemberList));
        page->OnReleaseDraggingUnit(member(memberId), target);
    }
    // The member at the position dragged and let go over the slot; whether the failure action ran.
    bool dropFromSlot(std::int32_t position, UITeamEditMember* target) {
        // The position must be filled. The reference is to the member itself, not to its place in
        // the team, so it still names the dragged member after a swap.
        Member& dragged = *shown().Members[static_cast<std::size_t>(position)];
        EXPECT_TRUE(page->CreateDraggingMember(dragged, position));
        bool failed = false;
        // The action writes to a local variable, so the result covers a failure reported before
        // ReleaseUnitMember returns.
        page->ReleaseUnitMember(dragged, position, target, [&] { failed = true; });
        return failed;
    }
};

// The same page, a member in no team carrying the new mark as it opens.
class PageTeamEditNewMemberTest : public PageTeamEditDropTest {
protected:
    // The mark is set on the server first and the teams are loaded again afterwards, so the
    // player's data already carries it when the page opens.
    void beforePreGame() override {
        server().Command({{"cmd", "teams_mark_new"}, {"userId", userId}, {"memberIds", {DrawnNg}}});
        loadTeams();
    }
};

TEST_F(PageTeamEditDropTest, ASwapAndACardSavedReachTheServerInOrderAndTheSaveButtonHides) {
    // Only the first card of each position is remembered, with null standing for a position
    // without cards, so the comparison after the swap also works when one side has none.
    const UserCardList::value_type leaderCard = shown().LeaderUserCard ? shown().LeaderUserCard->front() : nullptr;
    const UserCardList::value_type supportCard = shown().Support1UserCard ? shown().Support1UserCard->front() : nullptr;
    EXPECT_FALSE(dropFromSlot(Unit::IndexSupport1, slot(Unit::IndexLeader)));
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{Support1, Leader, Support2}));
    EXPECT_EQ(shown().LeaderUserCard ? shown().LeaderUserCard->front() : nullptr, supportCard) << "cards travel";
    EXPECT_EQ(shown().Support1UserCard ? shown().Support1UserCard->front() : nullptr, leaderCard);
    EXPECT_TRUE(page->IsSaveShown());
    // The swap alone changes only members. This card gives the save something for its second
    // request, so the order of the two can be checked.
    shown().Support2UserCard = UserCardList{cardInSlot(SpareCard, 2)};

    page->OnClickSave();
    UIPopupTeamDecisionController* decision = shownPopup();
    ASSERT_NE(decision, nullptr);
    // The members go first and the cards second. The server is then asked for the team itself, so
    // the test doesn't rely on the requests alone.
    EXPECT_EQ(sentPathsOnly(),
              (std::vector<std::string>{MemberService::UrlEditTeams, MemberService::UrlSetMemberCard}));
    EXPECT_EQ(decision->view->text->Text(), LocalizeUtil::GetString(UIPopupTeamDecisionController::DecisionKey));
    EXPECT_EQ(decision->view->memberImage2->CurrentObjectId(), Support1) << "the new leader in the middle";
    EXPECT_FALSE(page->IsSaveShown());
    EXPECT_EQ(serverTeams().at(1), (std::vector<std::int32_t>{Support1, Leader, Support2}));
}

TEST_F(PageTeamEditDropTest, EachDropOfAListMemberChangesTheTeamAsItsCaseSays) {
    struct Case {
        const char* what;
        std::int32_t dragged;
        std::int32_t onto;  // -1: over no slot
        std::vector<std::int32_t> after;
        bool changed;
    };
    // The outcome depends on whether the dragged member is already in the team. Support2 is, so
    // dropping it on the leader trades the two places and nobody leaves. Drawn isn't, so it takes
    // the leader's place and the leader drops out.
    const std::vector<Case> cases = {
        {"over no slot", Drawn, -1, {Leader, Support1, Support2}, false},
        {"onto the slot already showing it", Support1, Unit::IndexSupport1, {Leader, Support1, Support2}, false},
        {"a team member onto another slot swaps", Support2, Unit::IndexLeader, {Support2, Support1, Leader}, true},
        {"a new member onto the leader replaces it", Drawn, Unit::IndexLeader, {Drawn, Support1, Support2}, true},
    };
    for (const Case& c : cases) {
        // Undoes the case before, so each one starts from leader, first support, second support.
        // The cards and the slot are read after this for the same reason.
        page->Context()->ResetUnitMember();
        const auto leaderCards = shown().LeaderUserCard;
        const auto support2Cards = shown().Support2UserCard;
        dropFromList(c.dragged, c.onto < 0 ? nullptr : slot(c.onto));
        EXPECT_EQ(shownIds(), c.after) << c.what;
        EXPECT_EQ(page->Context()->IsChange(), c.changed) << c.what;
        EXPECT_EQ(page->IsSaveShown(), c.changed) << c.what;
        EXPECT_FALSE(page->IsDraggingChara()) << c.what;
        // A replacement leaves the cards with the position, and a swap moves them with the member.
        // The two checks below hold these rules apart.
        if (c.dragged == Drawn && c.onto == Unit::IndexLeader) {
            EXPECT_EQ(shown().LeaderUserCard, leaderCards) << "the position keeps its cards";
        }
        if (c.dragged == Support2 && c.onto == Unit::IndexLeader) {
            EXPECT_EQ(shown().LeaderUserCard, support2Cards) << "cards travel with their member";
            EXPECT_EQ(shown().Support2UserCard, leaderCards);
        }
    }
    EXPECT_TRUE(sent().empty()) << "no drop sends anything";
}

TEST_F(PageTeamEditDropTest, ASlotMemberChangesNothingOverNoSlotOrItsOwnAndSwapsOntoAnother) {
    // True means the failure action ran. Letting go over nothing and over the member's own slot
    // both count as failed drops, while the swap further down must not run it.
    EXPECT_TRUE(dropFromSlot(Unit::IndexLeader, nullptr)) << "over no slot";
    EXPECT_TRUE(dropFromSlot(Unit::IndexLeader, slot(Unit::IndexLeader))) << "over its own slot";
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{Leader, Support1, Support2}));
    EXPECT_FALSE(page->IsSaveShown());

    EXPECT_FALSE(dropFromSlot(Unit::IndexSupport2, slot(Unit::IndexSupport1)));
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{Leader, Support2, Support1}));
    EXPECT_TRUE(page->IsSaveShown());
}

TEST_F(PageTeamEditDropTest, ASecondDragWaitsForTheFirstAndNoDropActsWhileTheMemberPanelIsOpen) {
    ASSERT_TRUE(page->CreateDraggingMember(member(Drawn), PageTeamEditController::FromMemberList));
    // Refused because the first drag has not been let go yet; the member and where it comes from
    // make no difference.
    EXPECT_FALSE(page->CreateDraggingMember(member(Support1), Unit::IndexSupport1));
    page->SetMemberInfoOpened(true);
    // The open panel stops the drop from changing the team, but the release still has to end the
    // drag. Otherwise the page would go on refusing new ones.
    page->OnReleaseDraggingUnit(member(Drawn), slot(Unit::IndexLeader));
    EXPECT_FALSE(page->IsDraggingChara()) << "the drag ends all the same";
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{Leader, Support1, Support2}));
    EXPECT_FALSE(page->CreateDraggingMember(member(Drawn), PageTeamEditController::FromMemberList))
        << "no drag starts over the panel";
    page->SetMemberInfoOpened(false);
    // Closing the panel is enough to allow drags again, which also shows that the release above
    // left nothing behind.
    EXPECT_TRUE(page->CreateDraggingMember(member(Drawn), PageTeamEditController::FromMemberList));
}

TEST_F(PageTeamEditNewMemberTest, ANewMarkedMemberHasItsMarkClearedBeforeItTakesTheSlot) {
    ASSERT_TRUE(member(DrawnNg).IsNew());
    dropFromList(DrawnNg, slot(Unit::IndexSupport2));
    // The drop only sends the request that clears the mark. The member takes the slot when the
    // answer arrives, so the team has to be unchanged right after the call.
    EXPECT_EQ(shownIds(), (std::vector<std::int32_t>{Leader, Support1, Support2})) << "not before the answer";
    ASSERT_TRUE(until([&] { return shown().Members[Unit::IndexSupport2]->MemberId() == DrawnNg; }));
    EXPECT_FALSE(member(DrawnNg).IsNew());
    // Clearing the mark is the only request. The new team itself isn't sent, which is why the save
    // button shows.
    EXPECT_EQ(sentPathsOnly(), (std::vector<std::string>{MemberService::UrlNewMemberFlagClear}));
    EXPECT_TRUE(page->IsSaveShown());
}

TEST_F(PageTeamEditDropTest, BackWithEditsAsksWithTheFirstChangedTeamAndYesRestoresThenTheNextBackLeaves) {
    int ended = 0;
    page->EventOnEnd = [&] { ++ended; };
    struct Case {
        const char* what;
        bool changeMembers;
        std::string message;
    };
    // Sliding to another team already counts as a change, even with no member moved, and gets the
    // message without a number. Once members have moved, the message names the team: index 1 is
    // team 2.
    const std::vector<Case> cases = {
        {"only the team on show changed", false, LocalizeUtil::GetString("UnitEdit_0000")},
        {"team 2's members changed", true, LocalizeUtil::GetString("UnitEdit_0032", 2)},
    };
    for (const Case& c : cases) {
        page->SlideUnit(1);
        if (c.changeMembers) {
            // The slide comes first, so both the dragged member and the target slot belong to team
            // 2.
            dropFromSlot(Unit::IndexLeader, slot(Unit::IndexSupport1));
        }
        ASSERT_TRUE(page->Context()->IsChange()) << c.what;
        page->OnClickBack();
        ASSERT_TRUE(until([] { return !Dialogs().empty(); })) << c.what;
        EXPECT_EQ(Dialogs().back()->GetData().strInnerText, c.message) << c.what;
        // Asking must not leave the page; the end event may come only from the last step back.
        EXPECT_EQ(ended, 0) << c.what;
        // Gives the dialog a second of frames before its button is pressed.
        Engine::Loop::StepFrames(60, 1.0f / 60.0f);
        press(Dialogs().back()->ButtonYes().GetSceneObject());
        ASSERT_TRUE(until([] { return Dialogs().empty(); })) << c.what;
        EXPECT_FALSE(page->Context()->IsChange()) << c.what;
        // Yes also goes back to the first team, so the next round's slide by one lands on team 2
        // again.
        EXPECT_EQ(page->Context()->CurrenTeamIndex(), 0) << c.what;
        EXPECT_FALSE(page->IsSaveShown()) << c.what;
    }
    // With the edits dropped there is nothing to ask about, so the page ends within this call,
    // with no dialog and no frames to wait for.
    page->OnClickBack();
    EXPECT_EQ(ended, 1) << "nothing left to drop";
}

TEST_F(PageTeamEditDropTest, SlotTapsOpenMemberOrCardEditingAndTheCardPagesCloseReturnsToTheList) {
    using Brevant::Scenes::TeamEdit::PageTeamEditView;
    using ViewMode = PageTeamEditView::ViewMode;
    ASSERT_TRUE(page->editView);
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::TeamList);
    Engine::SceneObject* cardObjects = page->editView->objCardEdit.front().Get();
    EXPECT_FALSE(cardObjects->ActiveSelf()) << "the card page hides on the team list";

    // One slot serves both taps. The page keeps a pointer to the tapped slot, which is what
    // SelectTeamMember is compared with.
    UITeamEditMember* support = slot(Unit::IndexSupport1);
    page->OnClickCard(*support);
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::CardEdit);
    EXPECT_TRUE(cardObjects->ActiveSelf());
    EXPECT_EQ(page->SelectTeamMember(), support);
    // The card page closes through its own controller, not through the page's back button, and
    // must still bring back the list and hide the card objects.
    page->cardEditController->OnClickClose();
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::TeamList);
    EXPECT_FALSE(cardObjects->ActiveSelf());

    page->OnClickTeamMember(*support);
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::MemberEdit);
    page->SetMemberInfoOpened(true);
    // While the member panel is open this call changes nothing, so the same call has to be made
    // again after it closes.
    page->OnClickBackTeamList();
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::MemberEdit) << "the member panel holds it";
    page->SetMemberInfoOpened(false);
    page->OnClickBackTeamList();
    EXPECT_EQ(page->editView->CurrentMode(), ViewMode::TeamList);
    // Going back also forgets the tapped slot, so no later action can use a selection from the
    // page just left.
    EXPECT_EQ(page->SelectTeamMember(), nullptr);
}

}  // namespace PageTeamEditDropTests
}  // namespace

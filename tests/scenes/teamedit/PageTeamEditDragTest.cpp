/*
 * Plays a finger on the drawn team page by injecting touch events, then checks both the edited
 * team and what the view shows. The base fixture opens the page; middleOf turns a slot into a
 * point on the screen, and the tests press, move and release there, stepping frames after each
 * event so the page can act on it. The team is read through shown() and ids(), and a drag in
 * progress through floating(). A test that writes to the team directly calls UpdateAll so that the
 * slots follow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "scenes/teamedit/shared/PageMemberEditView.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UIDraggingMember.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UITeamEditMemberCard.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"

namespace {
namespace PageTeamEditDragTests {

using Brevant::Scenes::TeamEdit::PageTeamEditTemplate;
using Brevant::Scenes::TeamEdit::PageTeamEditView;
using Brevant::Scenes::TeamEdit::UIDraggingMember;
using Brevant::Scenes::TeamEdit::UITeamEditMember;
using TeamEditTests::DataManager;
using TeamEditTests::TeamDecisionFixture;
using TeamEditTests::Unit;

constexpr float kFrame = 1.0f / 60.0f;
// Down, move and up carry the same finger id, which makes them one gesture.
constexpr int kFinger = 1;

// The drawn page's slots pressed, dragged and let go by injected pointer events, as a finger does.
class PageTeamEditDragTest : public TeamDecisionFixture {
protected:
    void SetUp() override {
        TeamDecisionFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below could use a page that was never made.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(page->uiTeam && page->uiTeam->view);
        // The tests index this list by the leader and support positions without checking again, so
        // all three slots must be there.
        ASSERT_EQ(slots().size(), 3u);
    }

    const std::vector<Engine::Ref<UITeamEditMember>>& slots() const { return page->uiTeam->view->GetMemberUiList(); }
    // This is a reference to the team being edited, so writing through it changes the page's data
    // at once but not the drawn slots.
    Unit& shown() { return page->Context()->EditingTeam(); }

    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
    // (300, 600) give (200, 400). The rectangle is that of the slot's drop area, not of the whole
    // slot, so the point is one where a drop counts.
    static Engine::Vec2 middleOf(const UITeamEditMember& slot) {
        const auto corners = slot.GetTransform()->Find(PageTeamEditTemplate::DropAreaName)->GetLayoutRect()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    static std::vector<std::int32_t> ids(const Unit& team) {
        std::vector<std::int32_t> held;
        for (const auto* member : team.Members) {
            // An empty position gives 0 rather than being left out, so an index in the result is
            // still a team position.
            held.push_back(member ? member->MemberId() : 0);
        }
        return held;
    }
    // Counts the pictures that follow a finger: one during a drag, none before or after.
    static std::size_t floating() { return Engine::SceneObject::FindComponentsOfType<UIDraggingMember>().size(); }

    // A press at from, dragged in steps to to, held there for a frame, and let go.
    static void drag(Engine::Vec2 from, Engine::Vec2 to) {
        Engine::Input::InjectTouchDown(kFinger, from.x, from.y);
        Engine::Loop::Step(kFrame);
        constexpr int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            // The share runs from 1/8 to 1, so the last move lands exactly on the target. From x
            // 100 to 180 the moves go to 110, 120 and so on up to 180, with a frame after each.
            const float share = static_cast<float>(step) / steps;
            Engine::Input::InjectTouchMove(kFinger, from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
            Engine::Loop::Step(kFrame);
        }
        Engine::Input::InjectTouchUp(kFinger, to.x, to.y);
        Engine::Loop::StepFrames(3, kFrame);
    }
};

TEST_F(PageTeamEditDragTest, TheFirstSupportDraggedOntoTheLeaderTradesPlacesWithItsCardsAndShowsTheSave) {
    shown().Support1UserCard = Brevant::App::ClientData::UserCardList{cardInSlot(SpareCard, 2)};
    page->uiTeam->UpdateAll();
    const std::vector<std::int32_t> before = ids(shown());
    // This is a copy, taken before the swap writes to the team's own lists.
    const auto leaderCards = shown().LeaderUserCard;

    const Engine::Vec2 support = middleOf(*slots()[Unit::IndexSupport1]);
    const Engine::Vec2 leader = middleOf(*slots()[Unit::IndexLeader]);
    Engine::Input::InjectTouchDown(kFinger, support.x, support.y);
    Engine::Loop::Step(kFrame);
    // drag() would run to the end, so the gesture is written out here to stop halfway and look at
    // the page in the middle of a drag.
    Engine::Input::InjectTouchMove(kFinger, (support.x + leader.x) / 2.0f, support.y);
    Engine::Loop::StepFrames(2, kFrame);
    EXPECT_EQ(floating(), 1u) << "the member follows the finger";
    EXPECT_TRUE(page->IsDraggingChara());
    // The last move stopped halfway, so the drop on the leader rests on the position the release
    // itself carries.
    Engine::Input::InjectTouchUp(kFinger, leader.x, leader.y);
    Engine::Loop::StepFrames(3, kFrame);

    EXPECT_EQ(floating(), 0u) << "let go, the picture is gone";
    EXPECT_FALSE(page->IsDraggingChara());
    EXPECT_EQ(ids(shown()), (std::vector<std::int32_t>{before[1], before[0], before[2]}));
    ASSERT_TRUE(shown().LeaderUserCard && shown().LeaderUserCard->size() == 1u) << "the cards came along";
    EXPECT_EQ(shown().LeaderUserCard->front()->cardMstId, SpareCard);
    // The leader's former cards must arrive whole, including the case where it had none.
    EXPECT_EQ(shown().Support1UserCard, leaderCards);
    EXPECT_TRUE(page->IsSaveShown());
    EXPECT_TRUE(page->uiTeam->view->objSaveBtn->ActiveSelf());
    // The slot keeps its own member id beside the team's, so this catches a swap that changed the
    // data but left the view as it was.
    EXPECT_EQ(slots()[Unit::IndexLeader]->MemberId, before[1]) << "the view redrawn";
}

TEST_F(PageTeamEditDragTest, ASlotMemberLetGoOverNothingOrItsOwnSlotChangesNothing) {
    const std::vector<std::int32_t> before = ids(shown());
    const Engine::Vec2 support = middleOf(*slots()[Unit::IndexSupport2]);
    // The row of team icons under the slots takes no drop.
    const auto icons = page->uiTeam->view->transListIconGrid->GetLayoutRect()->WorldCorners();
    const Engine::Vec2 nothing{(icons[0].x + icons[2].x) / 2.0f, (icons[0].y + icons[2].y) / 2.0f};
    struct Case {
        const char* what;
        Engine::Vec2 to;
    };
    // The second case lets go 5 and 20 units from where it pressed: the finger has moved, unlike
    // in a tap, yet is still over the same slot. Both cases compare with the same `before`, since
    // the first must leave the team as it was.
    for (const Case& c : {Case{"empty space", nothing},
                          Case{"its own slot", Engine::Vec2{support.x + 5.0f, support.y + 20.0f}}}) {
        drag(support, c.to);
        EXPECT_EQ(ids(shown()), before) << c.what;
        EXPECT_FALSE(page->IsSaveShown()) << c.what;
        EXPECT_EQ(floating(), 0u) << c.what;
        EXPECT_FALSE(page->IsDraggingChara()) << c.what;
    }
}

TEST_F(PageTeamEditDragTest, CardsShowInTheSlotTheirIdNamesAndAnEmptyPlaceShowsDashes) {
    shown().LeaderUserCard = Brevant::App::ClientData::UserCardList{cardInSlot(SpareCard, 3)};
    // No list at all, unlike the leader's list, which exists but leaves two places unfilled. Both
    // must end in dashes.
    shown().Support2UserCard = std::nullopt;
    page->uiTeam->UpdateAll();
    const auto& leaderCards = slots()[Unit::IndexLeader]->TeamCards();
    EXPECT_EQ(leaderCards[2]->textSelectNo->Text(), "3") << "slot id 3 is the third place";
    EXPECT_TRUE(leaderCards[2]->transCardParent->GetSceneObject()->ActiveSelf());
    // Slot ids count from 1 and places from 0, so a card with id 3 fills index 2 and leaves these
    // two empty, although it is the only card in the list.
    for (std::size_t place : {0u, 1u}) {
        EXPECT_EQ(leaderCards[place]->textScore->Text(), UITeamEditMember::NoCardText) << place;
        EXPECT_FALSE(leaderCards[place]->transCardParent->GetSceneObject()->ActiveSelf()) << place;
    }
    for (const auto& place : slots()[Unit::IndexSupport2]->TeamCards()) {
        EXPECT_EQ(place->textScore->Text(), UITeamEditMember::NoCardText) << "no cards";
    }
}

TEST_F(PageTeamEditDragTest, TappingASlotShowsMemberEditingWithTheLeaderInTheMiddle) {
    const Engine::Vec2 leader = middleOf(*slots()[Unit::IndexLeader]);
    Engine::Input::InjectTouchDown(kFinger, leader.x, leader.y);
    Engine::Loop::Step(kFrame);
    // With no move between the press and the release, this counts as a tap and starts no drag.
    Engine::Input::InjectTouchUp(kFinger, leader.x, leader.y);
    Engine::Loop::StepFrames(2, kFrame);
    ASSERT_EQ(page->editView->CurrentMode(), PageTeamEditView::ViewMode::MemberEdit);
    const auto& large = page->memberEditView->MemberUiList();
    ASSERT_EQ(large.size(), 3u);
    const std::vector<std::int32_t> team = ids(shown());
    // The large slots run first support, leader, second support, while the team holds the leader
    // first. Index 1 on screen is therefore index 0 in the team.
    EXPECT_EQ((std::vector<std::int32_t>{large[0]->MemberId, large[1]->MemberId, large[2]->MemberId}),
              (std::vector<std::int32_t>{team[1], team[0], team[2]}));

    // The first support's large slot dragged onto the leader's in the middle.
    drag(middleOf(*large[0]), middleOf(*large[1]));
    // `team` was read before the drag, so this expects its first two members to have changed
    // places.
    EXPECT_EQ(ids(shown()), (std::vector<std::int32_t>{team[1], team[0], team[2]}));
    // `large` refers to the view's own list, so it shows the state after the redraw.
    EXPECT_EQ(large[1]->MemberId, team[1]) << "member editing redrawn";
}

}  // namespace PageTeamEditDragTests
}  // namespace

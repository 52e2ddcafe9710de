/*
 * Works the helper filter popup through injected touches and direct handler calls and checks the
 * filter it reports. The controller owns the filter and the view shows it: a touch on a toggle
 * changes the filter, while a handler called by a test changes only the filter until Sync or a
 * reset updates the toggles. The skill toggles do not exist until their tab is first shown, so
 * tests switch to that tab before they use them. Touches need finished layout, so openFilter runs
 * a few frames before it hands the popup over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/HelperFiler.h"
#include "scenes/pregame/helpers/UIFilterMember.h"
#include "scenes/pregame/helpers/UIFilterSkill.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterView.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace HelperFilterTests {

using Brevant::App::PreGame::HelperFiler;
using Brevant::App::PreGame::UIFilterMember;
using Brevant::App::PreGame::UIFilterSkill;
using Brevant::App::PreGame::UIPopupHelperFilterController;
using Brevant::App::PreGame::UIPopupHelperFilterTemplate;
using Brevant::App::PreGame::UIPopupHelperFilterView;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::PersonalMst;
using SkillType = HelperFiler::SkillType;

constexpr float kFrame = 1.0f / 60.0f;

// The characters 101 and 102 of the first idol group, 201 of the second and the rival 301 of neither,
// and the filter popup made from its template on a screen of 750 by 1334.
class UIPopupHelperFilterTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<PersonalMst> rows;
        // 102 is listed before 101 on purpose for the order test: if the popup kept the order of
        // the table, the ids would come out as 102, 101, 201.
        for (auto [id, group] :
             std::vector<std::pair<std::int32_t, std::int32_t>>{{102, 1}, {101, 1}, {201, 2}, {301, 3}}) {
            PersonalMst row;
            row.personalMstId = id;
            row.groupId = group;
            rows.push_back(row);
        }
        // The rows have to be in place before openFilter, as the popup's characters come from this
        // table.
        Fill(MemberMasterTables::Current().personals, rows);
        Engine::Screen::SetSize(750, 1334);
    }

    UIPopupHelperFilterController* openFilter() {
        Engine::SceneObject* popup = UIPopupHelperFilterTemplate::Make()->Instantiate();
        auto* controller = popup->GetComponent<UIPopupHelperFilterController>();
        // The popup is instantiated straight from its template and not through the popup layer, so
        // init is called here by hand. The two frames after it let the layout settle, since tap
        // works from the corners of the rectangles.
        controller->init();
        Engine::Loop::StepFrames(2, kFrame);
        return controller;
    }

    // A finger put down on the middle of the object and lifted, a frame each.
    static void tap(const Engine::SceneObject* object) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) would give (200, 230).
        const auto corners = object->GetTransform()->GetLayoutRect()->WorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2.0f;
        const float y = (corners[0].y + corners[2].y) / 2.0f;
        // Down and up each get a step of their own, so the loop sees a press in one frame and a
        // release in the next. Both use finger 1 and the same point, which makes it a tap and not
        // a drag.
        Engine::Input::InjectTouchDown(1, x, y);
        Engine::Loop::Step(kFrame);
        Engine::Input::InjectTouchUp(1, x, y);
        Engine::Loop::Step(kFrame);
    }

    // Lists the first group's toggles and then the second's, in the order of their children.
    // Character 301 is in neither group and so has no toggle here.
    static std::vector<UIFilterMember*> memberToggles(UIPopupHelperFilterView& view) {
        std::vector<UIFilterMember*> toggles;
        for (const auto& group : {view.orbettaGroup, view.selvarraGroup}) {
            for (const auto& child : group->children) {
                toggles.push_back(child.Get());
            }
        }
        return toggles;
    }
};

TEST_F(UIPopupHelperFilterTest, TheGroupsShowTheirCharactersInIdOrderAndTheSkillTabItsSixteenKinds) {
    auto* controller = openFilter();
    auto& view = *controller->filterView;
    std::vector<std::int32_t> shown;
    for (auto* toggle : memberToggles(view)) {
        shown.push_back(toggle->PersonalMstId);
        EXPECT_TRUE(toggle->IsOn());
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{101, 102, 201}));
    // Nothing has shown the skill tab yet, so its toggles are still unmade.
    EXPECT_TRUE(view.skills.empty());

    tap(view.toggleTabSkill->GetSceneObject());
    ASSERT_TRUE(view.nodeSkill->ActiveSelf());
    EXPECT_FALSE(view.nodeMember->ActiveSelf());
    EXPECT_FALSE(view.toggleTabMember->IsOn());
    ASSERT_EQ(view.skills.size(), 16u);
    // Checking the first and the last label pins both ends of the list, which runs in the order of
    // the SkillType values. The reset test relies on that when it uses a type as an index.
    EXPECT_EQ(view.skills.front()->textSkill->Text(), "Unknown");
    EXPECT_EQ(view.skills.back()->textSkill->Text(), "CreateScoreBomb");
    for (const auto& skill : view.skills) {
        EXPECT_TRUE(skill->IsOn());
    }

    tap(view.toggleTabMember->GetSceneObject());
    EXPECT_TRUE(view.nodeMember->ActiveSelf());
    EXPECT_FALSE(view.nodeSkill->ActiveSelf());
    // The toggles are made once.
    tap(view.toggleTabSkill->GetSceneObject());
    EXPECT_EQ(view.skills.size(), 16u);
}

TEST_F(UIPopupHelperFilterTest, EverythingSwitchedOffByTouchComesBackOffButTheRivalsStayOn) {
    auto* controller = openFilter();
    auto& view = *controller->filterView;
    // Stays empty until the popup reports, so a missing report is told apart from a filter with
    // everything on.
    std::optional<HelperFiler> confirmed;
    controller->EventOnClickFilter = [&confirmed](const HelperFiler& filter) { confirmed = filter; };
    // All toggles start on, so one tap each switches them off.
    for (auto* toggle : memberToggles(view)) {
        tap(toggle->GetSceneObject());
    }
    // Without this tap the loop below would run over an empty list and leave every skill on.
    tap(view.toggleTabSkill->GetSceneObject());
    for (const auto& skill : view.skills) {
        tap(skill->GetSceneObject());
    }
    tap(controller->GetSceneObject()->GetTransform()->Find("Panel/Buttons/Filter")->GetSceneObject());
    // The button reports once its press has played.
    Engine::Loop::StepFrames(30, kFrame);

    ASSERT_TRUE(confirmed);
    // at() throws for a missing id, so this also checks that each character is in the filter.
    for (std::int32_t id : {101, 102, 201}) {
        EXPECT_FALSE(confirmed->MemberFilter().at(id)) << id;
    }
    // The rival is in the filter but has no toggle, so no touch could have switched it off.
    EXPECT_TRUE(confirmed->MemberFilter().at(301));
    ASSERT_EQ(confirmed->SkillFilter().size(), 16u);
    for (const auto& [type, on] : confirmed->SkillFilter()) {
        EXPECT_FALSE(on) << static_cast<int>(type);
    }
}

TEST_F(UIPopupHelperFilterTest, ResetSwitchesEverythingOnAndANewOpeningStartsAllOn) {
    auto* controller = openFilter();
    auto& view = *controller->filterView;
    // Both handlers change the filter behind the toggles' backs. Sync then shows the change on the
    // member tab, the only one that has toggles so far.
    controller->OnClickMemberElement(101, false);
    controller->OnClickSkillElement(SkillType::CoinUp, false);
    view.Sync();
    EXPECT_FALSE(memberToggles(view).front()->IsOn());
    // Reset before the skill tab was shown leaves its toggles unmade; they come from the reset filter.
    controller->OnClickReset();
    // Reset updates the toggles by itself; no Sync is called in between.
    EXPECT_TRUE(memberToggles(view).front()->IsOn());
    EXPECT_TRUE(view.skills.empty());
    tap(view.toggleTabSkill->GetSceneObject());
    // CoinUp was switched off before the reset, so finding it on shows that the toggles were made
    // from the filter as it is now.
    EXPECT_TRUE(view.skills[static_cast<std::size_t>(SkillType::CoinUp)]->IsOn());

    // Confirms a filter with 201 off, so that a second opening would show it if the choice were
    // carried over.
    controller->OnClickMemberElement(201, false);
    controller->OnClickFilter();
    auto* again = openFilter();
    EXPECT_TRUE(again->Model().MemberFilter().at(201));
    for (auto* toggle : memberToggles(*again->filterView)) {
        EXPECT_TRUE(toggle->IsOn());
    }
}

TEST_F(UIPopupHelperFilterTest, ATabHandlerChangesOnlyToTheTabWhoseToggleIsOn) {
    auto* controller = openFilter();
    auto& view = *controller->filterView;
    // The member tab's handler asks for the skill tab, whose toggle is off.
    controller->OnClickTabMember();
    EXPECT_TRUE(view.nodeMember->ActiveSelf());
    // Set without notice, so the toggle is on but no handler has run and the member tab is still
    // showing. The call below is then the only thing that can change the tab.
    view.toggleTabSkill->SetIsOnWithoutNotify(true);
    controller->OnClickTabMember();
    EXPECT_TRUE(view.nodeSkill->ActiveSelf());
    // The skill tab's handler asks for the member tab, now off.
    controller->OnClickTabSkill();
    EXPECT_TRUE(view.nodeSkill->ActiveSelf());
}

}  // namespace HelperFilterTests
}  // namespace

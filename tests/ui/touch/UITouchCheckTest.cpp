/*
 * Checks which screen regions let a touch through under several locks, by ray casting at their
 * centres, and how drag steps add up to a direction. Checkers in the registry answer together: one
 * refusing context or switched-off checker shuts them all, while a checker outside it goes by its
 * own context. An animating popup, a clicked button and a scene change shut all three regions,
 * registered or not. The animation and scene-change locks are set through static calls, so a test
 * that sets one by hand lifts it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/events/CanvasHitTest.h"
#include "ui/ButtonScreenFixture.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/touch/DragDiscriminator.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace TouchGateTests {

using Brevant::UI::DragDiscriminator;
using Brevant::UI::PopUpAnimeParameter;
using Brevant::UI::UITouchCheck;
using UiTests::At;

// Three regions side by side, each a picture under a checker of its own: the first two registered and
// bound to the contexts of two popups, the third out of the registry with a context that admits.
class UITouchCheckTest : public UITests::ButtonScreenFixture {
protected:
    void SetUp() override {
        ButtonScreenFixture::SetUp();
        first = addRegion(-300, false);
        second = addRegion(0, false);
        loner = addRegion(300, true);
        popupA.Entry(*first);
        popupB.Entry(*second);
        ownPopup.Entry(*loner);
        Frames(1);
    }

    UITouchCheck* addRegion(float x, bool ignoreCollection) {
        Engine::LayoutRect* region = UiTests::AddRect(canvas, "Region");
        auto* checker = region->GetSceneObject()->AddComponent<UITouchCheck>(ignoreCollection);
        UiTests::AddImage(region, {x, 0}, {200, 200}, "Picture");
        return checker;
    }

    // Which regions take a touch: the first, the second, the third.
    static std::vector<bool> Open() {
        std::vector<bool> open;
        for (float x : {-300.0f, 0.0f, 300.0f}) {
            open.push_back(!Engine::CanvasHitTest::RaycastAll(At({x, 0})).empty());
        }
        return open;
    }

    UITouchCheck* first = nullptr;
    UITouchCheck* second = nullptr;
    UITouchCheck* loner = nullptr;
    UITouchCheck::Context popupA, popupB, ownPopup;
};

const std::vector<bool> kAllOpen{true, true, true};
const std::vector<bool> kAllShut{false, false, false};
const std::vector<bool> kOnlyLoner{false, false, true};

TEST_F(UITouchCheckTest, WithNothingMovingEveryRegionTakesTouchesAndOnlyTheRegisteredAreInTheRegistry) {
    EXPECT_EQ(Open(), kAllOpen);
    EXPECT_THAT(UITouchCheck::collection(), ::testing::ElementsAre(first, second));
}

TEST_F(UITouchCheckTest, APopupThatRefusesShutsEveryRegisteredRegionButNotOneOutsideTheRegistry) {
    popupA.SetTouchEnable(false);
    EXPECT_EQ(Open(), kOnlyLoner) << "the second region is shut by the first popup's context too";
    ownPopup.SetTouchEnable(false);
    EXPECT_EQ(Open(), kAllShut) << "a checker outside the registry answers for its own context";
    popupA.SetTouchEnable(true);
    ownPopup.SetTouchEnable(true);
    EXPECT_EQ(Open(), kAllOpen);
}

TEST_F(UITouchCheckTest, ARegisteredCheckerSwitchedOffShutsTheGateWhileItExistsEvenWhenInactive) {
    second->IsEnable = false;
    EXPECT_EQ(Open(), kOnlyLoner);
    second->IsEnable = true;
    // The second region is inactive and could not be hit anyway, so the proof lies in the first:
    // it stays shut because the second's checker still exists and its context refuses.
    popupB.SetTouchEnable(false);
    second->GetSceneObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Open(), kOnlyLoner) << "an inactive popup's checker still takes part";
    // popupB still refuses here. With its checker destroyed the refusal has nothing to act
    // through, so the first region opens.
    Engine::Destroy(second->GetSceneObject());
    Frames(1);
    EXPECT_EQ((std::vector<bool>{true, false, true}), Open()) << "gone, it no longer takes part";
}

TEST_F(UITouchCheckTest, AContextThatEndsLeavesItsCheckersAdmitting) {
    auto closing = std::make_unique<UITouchCheck::Context>();
    // Entry binds the second checker to the new context in place of popupB. When that context
    // ends, Target becomes null and is not handed back to popupB; a checker without a context
    // admits.
    closing->Entry(*second);
    closing->SetTouchEnable(false);
    EXPECT_EQ(Open(), kOnlyLoner);
    closing.reset();
    EXPECT_EQ(second->Target, nullptr);
    EXPECT_EQ(Open(), kAllOpen);
}

TEST_F(UITouchCheckTest, NoTouchGetsThroughAnywhereWhileAPopupAnimatesAButtonClicksOrTheSceneChanges) {
    // Marks an animation as running without playing one, which shuts the third region too. Revoke
    // must follow, or the mark would keep the gate shut for the steps below.
    PopUpAnimeParameter::progress().Set(3, PopUpAnimeParameter::AnimType::Out);
    EXPECT_EQ(Open(), kAllShut);
    PopUpAnimeParameter::progress().Revoke(3);

    // The button lies at y 600, far from the probes at y 0, so it is the click that shuts the
    // regions and not the button covering them.
    Brevant::UI::UIButton* button = AddButton(canvas, {0, 600}, "A");
    Frames(1);
    button->Click();
    EXPECT_EQ(Open(), kAllShut);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_EQ(Open(), kAllOpen);

    Brevant::UI::SceneChange::SetIsSceneChangeing(true);
    EXPECT_EQ(Open(), kAllShut);
    Brevant::UI::SceneChange::SetIsSceneChangeing(false);
    EXPECT_EQ(Open(), kAllOpen);
}

TEST_F(UITouchCheckTest, AnOpeningPopupShutsEveryRegionUntilItsEntryAnimationEnds) {
    // The entry grows the first region from half size over 0.3 s. StartAnim has to return true, or
    // no animation ran and the checks after it would prove nothing.
    auto* animator = first->GetSceneObject()->AddComponent<PopUpAnimeParameter>();
    Brevant::Common::PopUp::PopUpAnimData::Tween::Scale grow;
    grow.From = {0.5f, 0.5f};
    grow.Duration = 0.3f;
    animator->AnimData.EntryScale.push_back(grow);
    ASSERT_TRUE(animator->StartAnim(PopUpAnimeParameter::AnimType::In, 0));
    EXPECT_EQ(Open(), kAllShut) << "its own region included";
    Frames(FramesFor(0.3f));
    EXPECT_EQ(Open(), kAllOpen);
}

struct DragCase {
    const char* what;
    DragDiscriminator::Direction direction;
    std::vector<float> steps;
    std::vector<DragDiscriminator::ResultDirection> results;
};

TEST(DragDiscriminatorTest, StepsAddUpAlongTheAxisUntilTheyPassTheDistanceStrictly) {
    using Dir = DragDiscriminator::Direction;
    using R = DragDiscriminator::ResultDirection;
    // The distance is 50 and must be passed, not just reached: 20 + 20 + 20 = 60 gives Right at
    // the third step, while 25 + 25 = 50 gives None. After a result the next 20 gives None again.
    // Alternating 30 and -30 never gets further than 30 from the start.
    const DragCase cases[] = {
        {"three steps right", Dir::Horizontal, {20, 20, 20, 20}, {R::None, R::None, R::Right, R::None}},
        {"exactly the distance", Dir::Horizontal, {25, 25}, {R::None, R::None}},
        {"left", Dir::Horizontal, {-30, -30}, {R::None, R::Left}},
        {"alternating never adds up",
         Dir::Horizontal,
         {30, -30, 30, -30, 30, -30},
         std::vector<R>(6, R::None)},
        {"up", Dir::Vertical, {51}, {R::Up}},
        {"down", Dir::Vertical, {-40, -40}, {R::None, R::Down}},
    };
    for (const DragCase& c : cases) {
        DragDiscriminator drag(c.direction, 50.0f);
        std::vector<R> results;
        for (float step : c.steps) {
            // The other axis gets 999, which would pass 50 at the first step if it were counted.
            Engine::Vec2 delta =
                c.direction == Dir::Horizontal ? Engine::Vec2{step, 999} : Engine::Vec2{999, step};
            results.push_back(drag.Drag(delta));
        }
        EXPECT_EQ(results, c.results) << c.what;
    }
    DragDiscriminator other(static_cast<Dir>(5), 50.0f);
    EXPECT_EQ(other.Drag({100, 100}), R::None);
    EXPECT_FLOAT_EQ(other.accDrag, 0.0f) << "another direction gathers nothing";
    // Without Reset the two steps would make 80 and pass 50; after it the second counts as a fresh
    // 40.
    DragDiscriminator reset(Dir::Horizontal, 50.0f);
    reset.Drag({40, 0});
    reset.Reset();
    EXPECT_EQ(reset.Drag({40, 0}), R::None);
}

}  // namespace TouchGateTests
}  // namespace

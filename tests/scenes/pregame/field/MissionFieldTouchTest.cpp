/*
 * Drives the field with injected touches, one input step per frame, and checks where it comes to
 * rest and what it plays or calls. The fixture opens a page of 20 missions with the first two
 * complete and the focus on index 2, mission 3. Drags test the snapping, taps test the choice
 * between scrolling, challenging and refusing, and the last test hides the field. Screen points
 * are read from the spots just before a tap, since scrolling moves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "scenes/pregame/field/FieldFixture.h"
#include "support/EngineFixture.h"

namespace {
namespace MissionFieldTouchTests {

using namespace FieldTests;
using Engine::Input;

// Injected touches on the field of a 20-mission page, nothing drawn.
class MissionFieldTouchTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        Show(StageMissions(20, 2), 2);
    }
    // Each move gets its own frame, so stepX is also the speed in pixels per frame. The finger
    // lifts at the last point without a pause, which lets a fast drag keep its velocity.
    void drag(Engine::Vec2 from, float stepX, int steps) {
        Input::InjectTouchDown(1, from.x, from.y);
        Frames(1);
        Engine::Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at.x += stepX;
            Input::InjectTouchMove(1, at.x, at.y);
            Frames(1);
        }
        Input::InjectTouchUp(1, at.x, at.y);
        Frames(1);
    }
    bool onWholeSpot() const {
        // The remainder is the distance to a spot on one side only, so the distance to the other
        // side is checked too. Resting 0.4 short of a spot gives kPitch - 0.4 here, and the
        // smaller value, 0.4, passes.
        const float off = std::fabs(std::fmod(layout->ContentX(), kPitch));
        return std::min(off, kPitch - off) < 1.0f;
    }
    void tap(Engine::Vec2 at) {
        Input::InjectTouchDown(1, at.x, at.y);
        Frames(1);
        Input::InjectTouchUp(1, at.x, at.y);
        // The click reaches the spot on the frame after the finger lifts.
        Frames(2);
    }
};

TEST_F(MissionFieldTouchTest, ASlowDragAndAFlingBothComeToRestOnASpot) {
    const Engine::Vec2 start = SpotOnScreen(2);
    drag({start.x, start.y}, -5.0f, 30);
    Frames(120);
    EXPECT_TRUE(onWholeSpot()) << layout->ContentX();
    // The content moves left as the focus goes right, so its x is negative: spot 3 rests at about
    // -3 * kPitch, which rounds back to 3.
    EXPECT_EQ(layout->Index, static_cast<std::int32_t>(std::lround(-layout->ContentX() / kPitch)));
    EXPECT_GT(layout->Index, 2) << "dragged left, the focus went right";

    const std::int32_t before = layout->Index;
    // The finger travels 360 pixels in 6 frames, against 150 in 30 for the slow drag; the speed
    // left at release carries the field on.
    drag({start.x, start.y}, -60.0f, 6);
    EXPECT_GT(std::fabs(view->fixedScrollRect->Velocity().x), 200.0f) << "let go while fast";
    Frames(300);
    EXPECT_TRUE(onWholeSpot()) << layout->ContentX();
    EXPECT_GT(layout->Index, before + 1);
    EXPECT_EQ(layout->Index, static_cast<std::int32_t>(std::lround(-layout->ContentX() / kPitch)));
}

TEST_F(MissionFieldTouchTest, ATapScrollsToAnUnfocusedSpotASecondTapChallengesIt) {
    tap(SpotOnScreen(3));
    EXPECT_TRUE(challenged.empty());
    EXPECT_FALSE(view->fixedScrollRect->Enabled()) << "the scroll stops while the field moves";
    Frames(20);
    EXPECT_EQ(layout->Index, 3);
    EXPECT_TRUE(view->fixedScrollRect->Enabled());
    // The point is read again because the scroll has moved spot 3 since the first tap.
    tap(SpotOnScreen(3));
    EXPECT_EQ(challenged, std::vector<std::int32_t>{3}) << "mission 4, by its id - 1";
    EXPECT_EQ(sounds, (std::vector<Preset>{Preset::SeSelect, Preset::SeSelect}));
}

TEST_F(MissionFieldTouchTest, ALockedSpotOnlyPlaysTheCancelSound) {
    Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
    counts.stage = {{.stageId = kStage, .clearNum = 2}};
    DataManager::Instance().ClearCountContainer = counts;
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = true;
    // SetUp has already filled the field, so it is filled again for the spots to take up the
    // tutorial flag and the clear count of 2.
    Show(StageMissions(20, 2), 2);
    tap(SpotOnScreen(3));
    Frames(20);
    EXPECT_EQ(sounds, std::vector<Preset>{Preset::SeCancel});
    EXPECT_EQ(layout->Index, 2) << "no scroll to a locked spot";
    EXPECT_TRUE(challenged.empty());
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;
}

// Hidden while another panel shows, the field is off the screen: no spot is drawn, a tap on one reaches
// nothing and the field does not scroll; shown again, it takes the tap as before.
TEST_F(MissionFieldTouchTest, AHiddenFieldDrawsNothingAndTakesNoTouch) {
    // Tells whether the picture of spot 3 is listed for drawing on a canvas. The registry is
    // refreshed first so that the lists match the present state of the scene.
    const auto spotDrawn = [this] {
        Engine::GraphicRegistry::Refresh();
        const auto* picture = layout->missionFildList[3]->GetSceneObject()->GetComponentInChildren<Engine::Graphic>();
        for (const auto& entry : Engine::GraphicRegistry::Canvases()) {
            if (std::ranges::find(entry.graphics, picture) != entry.graphics.end()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(spotDrawn());
    controller->SetShown(false);
    Frames(1);
    EXPECT_FALSE(spotDrawn());
    // The hidden spot still reports its position, so the tap lands exactly where it would have
    // worked.
    tap(SpotOnScreen(3));
    Frames(20);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(layout->Index, 2);

    controller->SetShown(true);
    Frames(1);
    EXPECT_TRUE(spotDrawn());
    tap(SpotOnScreen(3));
    Frames(20);
    // A single sound shows that the tap made while hidden was not kept and played later.
    EXPECT_EQ(sounds, std::vector<Preset>{Preset::SeSelect});
    EXPECT_EQ(layout->Index, 3);
}

}  // namespace MissionFieldTouchTests
}  // namespace

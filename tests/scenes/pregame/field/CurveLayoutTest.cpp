/*
 * Drives the curved mission field frame by frame and checks paging, focus, marker, scroll strip,
 * decor ring, spot locks and background. A test usually calls Show with a mission list and a
 * focus, changes the content position or the marker, runs Frames, and then reads the layout's
 * state. A page has 20 spots, and content at -n pitches has spot n in focus. The focused spot
 * follows the content, while the marker and the lit path move separately, so the tests check them
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/TextWidget.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/field/CircleDeployer.h"
#include "scenes/pregame/field/FieldFixture.h"
#include "scenes/pregame/field/FixedScrollRect.h"

namespace {
namespace CurveLayoutTests {

using namespace FieldTests;
using Brevant::App::PreGame::CircleDeployer;
using Brevant::App::PreGame::FixedScrollRect;

class CurveLayoutTest : public FieldFixture {
protected:
    // Mission numbers in the order of the shown spots, so a comparison covers both the choice and
    // the order.
    std::vector<std::int32_t> shownNumbers() const {
        std::vector<std::int32_t> numbers;
        for (const auto* spot : layout->ShowObjectList()) {
            numbers.push_back(spot->MissionData()->MissionId());
        }
        return numbers;
    }
    std::string stripText(bool start) const {
        const auto& text = start ? layout->scrollBarView->startStageNumText : layout->scrollBarView->endStageNumText;
        return std::string(text->Text());
    }
    // Frames until the scripted scroll has ended, in seconds.
    float timeToSettle(std::int32_t to) {
        // The callback may already run inside MoveIndex; then the loop is skipped and the result
        // is 0.
        bool ended = false;
        layout->MoveIndex(to, [&ended] { ended = true; });
        int frames = 0;
        // The limit keeps a scroll that never ends from hanging the test. It then returns 200 /
        // 60, about 3.3 seconds, which fails the callers' time checks.
        while (!ended && frames < 200) {
            Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

TEST_F(CurveLayoutTest, APageOfAFortyFiveMissionStageHoldsItsTwentyWithMarkerFocusAndStrip) {
    // Focus 24 counts from zero: 24 / 20 gives page 1 and 24 % 20 gives spot 4. The page starts at
    // mission 21, so spot 4 holds mission 25. MaxPage is the last page index, 2 for 45 missions,
    // not the number of pages.
    Show(StageMissions(45, 24), 24);
    EXPECT_EQ(layout->Page, 1);
    EXPECT_EQ(layout->Index, 4);
    EXPECT_EQ(layout->GetCharaIndex(), 4);
    EXPECT_EQ(layout->MaxPage, 2);
    EXPECT_EQ(stripText(true), "21");
    EXPECT_EQ(stripText(false), "40");
    ASSERT_EQ(layout->ShowObjectList().size(), 20u);
    EXPECT_EQ(layout->ShowObjectList().front()->MissionData()->MissionId(), 21);
    ASSERT_NE(layout->Units(), nullptr);
    EXPECT_EQ(layout->Units()->GetTransform()->Parent(), layout->missionFildList[4]->CharactorPoint.Get())
        << "the marker stands on mission 25";
    EXPECT_FLOAT_EQ(layout->ContentX(), -4 * kPitch) << "scrolled to the spot at once";

    // Focus 40 opens page 2, which has five missions left. The spots from 5 on must be switched
    // off, or they would still show missions of the full page before.
    Show(StageMissions(45, 44), 40);
    EXPECT_EQ(shownNumbers(), (std::vector<std::int32_t>{41, 42, 43, 44, 45}));
    EXPECT_EQ(stripText(false), "45");
    for (std::size_t i = 5; i < 20; ++i) {
        EXPECT_FALSE(layout->missionFildList[i]->GetSceneObject()->ActiveSelf()) << "no mission for spot " << i;
    }
}

TEST_F(CurveLayoutTest, AScriptedScrollTakesATenthOfASecondASpotAndTheFocusCatchesUpASpotAFrame) {
    Show(StageMissions(45, 24), 24);
    std::vector<std::int32_t> changes;
    layout->OnChangeIndex = [&changes](std::int32_t index) { changes.push_back(index); };
    // From spot 4 to 7 is three spots, so 0.3 seconds or 18 frames, with a frame and a half of
    // leeway.
    EXPECT_NEAR(timeToSettle(7), 0.3f, 1.5f / 60.0f);
    EXPECT_FLOAT_EQ(layout->ContentX(), -7 * kPitch);
    // The content arrives ahead of the focus, which moves one spot a frame, so a few more frames
    // are needed before Index is read.
    Frames(3);
    EXPECT_EQ(layout->Index, 7);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{25, 26, 27})) << "absolute indexes, one step at a time";
    EXPECT_LE(timeToSettle(7), 1.0f / 60.0f) << "a scroll to the focused spot takes no time";

    // Moves the content eight spots at once. The first frame brings the focus from 7 to 8, the
    // next seven bring it to 15, and the remaining ones must add no further change.
    layout->SetContentX(-15 * kPitch);
    changes.clear();
    Frames(1);
    EXPECT_EQ(layout->Index, 8) << "one spot per frame, however far the content jumped";
    Frames(10);
    EXPECT_EQ(layout->Index, 15);
    EXPECT_EQ(changes.size(), 8u);
}

// The field lights a spot only as the focus lands on it; the cases follow one another on the same field,
// so each new page starts from the light and the path the one before left.
TEST_F(CurveLayoutTest, OnlyTheFocusedSpotIsLitOnceTheFocusHasCaughtUpOnEveryNewPage) {
    // Returns all lit spots rather than the first one, so a light left on from an earlier focus or
    // page fails the comparison.
    const auto lit = [this] {
        std::vector<std::int32_t> on;
        for (const auto* spot : layout->ShowObjectList()) {
            if (spot->effectMission->ActiveSelf()) {
                on.push_back(spot->Index);
            }
        }
        return on;
    };
    struct Case {
        const char* why;
        std::int32_t focus;
        std::int32_t jumpTo;
    };
    for (const Case& page : {Case{"forwards", 4, 11}, Case{"backwards", 15, 2}, Case{"the next page", 24, 9},
                             Case{"the short last page", 43, 1}, Case{"back to the first page", 11, 11}}) {
        SCOPED_TRACE(page.why);
        Show(StageMissions(45, page.focus), page.focus);
        // Spot on the page: focus 24 gives 4 and focus 43 gives 3.
        const std::int32_t onPage = page.focus % CurveLayout::ShowSpotMax;
        EXPECT_EQ(lit(), (std::vector<std::int32_t>{onPage}));
        layout->SetContentX(-static_cast<float>(page.jumpTo) * kPitch);
        // The longest way here is 13 spots, from 15 back to 2, so 20 frames are enough at one spot
        // a frame.
        Frames(20);
        EXPECT_EQ(layout->Index, page.jumpTo);
        EXPECT_EQ(lit(), (std::vector<std::int32_t>{page.jumpTo}));
        // Scrolling moves the light but not the marker. With focus 24 and a jump to 9, spot 9 is
        // lit while the path stays at dots 0 to 3, before the marker on spot 4.
        for (std::size_t i = 0; i < layout->ShowObjectList().size(); ++i) {
            EXPECT_EQ(layout->lineObjectList[i]->ActiveSelf(), static_cast<std::int32_t>(i) < onPage)
                << "the path lit up to the marker's spot only, dot " << i;
        }
    }
}

TEST_F(CurveLayoutTest, TheMarkerWalksOnTheLastSpotTurnsThePageAndAWalkWithNowhereToGoStillEnds) {
    Show(StageMissions(45, 19), 19);
    int finished = 0;
    // Spot 20 is one past the last spot of page 0, so the walk must end on spot 0 of page 1. The
    // target is set first, then the walk is played.
    layout->MoveCharaIndex(20);
    layout->UnitsMoveAnim([&finished] { ++finished; }, true);
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(layout->Page, 1);
    EXPECT_EQ(layout->GetCharaIndex(), 0);
    EXPECT_EQ(layout->ShowObjectList().front()->MissionData()->MissionId(), 21) << "the marker on mission 21";
    EXPECT_FLOAT_EQ(layout->Units()->GetTransform()->LocalScale().x, 1.0f) << "landed";

    struct Case {
        const char* why;
        std::int32_t from;
        std::int32_t to;
    };
    // From page 0 there is no page before for -1, and mission index 44 is on page 2, the last, so
    // 20 has no page to turn to.
    for (const Case& walk : {Case{"below the page", 4, -1}, Case{"past the last page", 44, 20}}) {
        SCOPED_TRACE(walk.why);
        Show(StageMissions(45, walk.from), walk.from);
        // Parent and page are noted before the walk, as the check is that neither changes.
        Engine::Transform* standing = layout->Units()->GetTransform()->Parent();
        const std::int32_t page = layout->Page;
        // Reset for each case, so that 1 means the callback ran exactly once for this walk.
        finished = 0;
        layout->MoveCharaIndex(walk.to);
        layout->UnitsMoveAnim([&finished] { ++finished; }, true);
        Frames(30);
        EXPECT_EQ(finished, 1) << "the caller gets its turn back";
        EXPECT_EQ(layout->Page, page);
        EXPECT_EQ(layout->Units()->GetTransform()->Parent(), standing) << "the marker stays";
    }
}

TEST_F(CurveLayoutTest, AWalkOnThePageMarksTheStripAndLightsThePathBehindTheMarker) {
    Show(StageMissions(45, 3), 3);
    auto dotsShown = [this] {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < 6; ++i) {
            shown.push_back(layout->lineObjectList[i]->ActiveSelf());
        }
        return shown;
    };
    // A dot is lit when its number is below the marker's spot: dots 0 to 2 for spot 3, and 0 to 4
    // once the marker stands on spot 5.
    EXPECT_EQ(dotsShown(), (std::vector<bool>{true, true, true, false, false, false}));
    int finished = 0;
    view->CharaIconMove(5, [&finished] { ++finished; });
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(layout->Units()->GetTransform()->Parent(), layout->missionFildList[5]->CharactorPoint.Get());
    EXPECT_EQ(dotsShown(), (std::vector<bool>{true, true, true, true, true, false}));
    // The strip gives each of the 20 spots 40 units, so spot 5 lies at 200.
    EXPECT_FLOAT_EQ(layout->scrollBarView->myPosition->LocalPosition().x, 800.0f / 20 * 5);
    // Compares the whole list: a walk over two spots gives one jump and one landing sound, in that
    // order.
    EXPECT_EQ(sounds, (std::vector<Preset>{Preset::SeStageProgressJump, Preset::SeStageProgressLand}));
}

TEST_F(CurveLayoutTest, TheSnapEasesToTheNearestPitchOnlyOnceTheContentHasSlowed) {
    struct Case {
        float x;
        float next;
    };
    // Pitch 200, a tenth of a second: a fifth of the way short of a whole pitch closes 0.8 of it.
    for (const Case& step : {Case{-40, -8}, Case{-160, -192}, Case{160, 192}, Case{-400, -400}, Case{40, 8}}) {
        SCOPED_TRACE(step.x);
        EXPECT_NEAR(FixedScrollRect::SnapStep(step.x, 200, 0.1f), step.next, 0.01f);
    }

    Show(StageMissions(20, 0), 0);
    // Starts 60 units beyond spot 3 and moving on at 600 a second. One frame covers about 10
    // units, hence the bound of -9 below.
    layout->SetContentX(-3 * kPitch - 60);
    view->fixedScrollRect->SetVelocity({-600, 0});
    Frames(1);
    const float glided = layout->ContentX() - (-3 * kPitch - 60);
    EXPECT_LT(glided, -9.0f) << "not snapped back while faster than 200 a second";
    Frames(240);
    // The content can rest just short of a pitch as well as just past it, and the remainder is
    // then close to a full pitch. Taking the smaller of the two distances covers both sides.
    const float off = std::fabs(std::fmod(layout->ContentX(), kPitch));
    EXPECT_LT(std::min(off, kPitch - off), 1.0f) << "settled on a whole spot once slow";
    // Rules out a snap back to spot 3, which would also count as a whole spot.
    EXPECT_LT(layout->ContentX(), -3 * kPitch - 60);
}

TEST_F(CurveLayoutTest, DecorScalesByItsDistanceFromTheReferenceAndTurnsWithTheScroll) {
    CircleDeployer ring;
    struct Case {
        float distance;
        float scale;
    };
    // The size falls with the distance and reaches 0 at 0.04, which is 1 / 25 and so the hiding
    // border for a range of 25.
    for (const Case& decor : {Case{0, 1}, Case{0.004f, 0.65f}, Case{0.008f, 0.5f}, Case{0.04f, 0}, Case{0.1f, 0}}) {
        SCOPED_TRACE(decor.distance);
        EXPECT_NEAR(ring.ScaleAt(decor.distance), decor.scale, 1e-4f) << "0 is hidden";
    }

    Show(StageMissions(20, 0), 0);
    auto* deployer = view->GetSceneObject()->GetComponentInChildren<CircleDeployer>();
    ASSERT_NE(deployer, nullptr);
    ASSERT_EQ(deployer->childList.size(), static_cast<std::size_t>(MissionFieldTemplate::DecorCount));
    layout->SetContentX(-2 * kPitch);
    // With the scroll rect off, the content stays exactly where the test put it, and the angle can
    // be compared closely: 14 degrees for two pitches is 7 a pitch.
    view->fixedScrollRect->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(deployer->GetTransform()->LocalEulerAngles().z, 14.0f, 0.01f) << "two pitches, two decor steps";
    int shown = 0;
    for (auto* root : deployer->missionObjList) {
        shown += root->mainRoot->ActiveSelf() ? 1 : 0;
    }
    // Both bounds are needed: a ring with everything hidden or everything shown would pass one of
    // them.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, MissionFieldTemplate::DecorCount) << "the ring's far side is hidden";
}

// Each decor object shows at the scale of its own direction's distance from the reference object's,
// worked out here from the objects' world positions, wherever the ring has turned and whatever the
// hiding range; only objects within rounding of the hiding border are not judged.
// Each decor object shown at the scale of its own distance from the reference, hidden past the range;
// the number shown.
int expectScalesByDistance(const CircleDeployer& deployer) {
    // Reduces a world position to its direction from the origin in x and y, so the length drops
    // out. A point at the origin has no direction and gets an empty vector instead of a division
    // by zero.
    const auto direction = [](Engine::Vec3 at) {
        const float length = std::hypot(at.x, at.y);
        return length > 0.0f ? Engine::Vec2{at.x / length, at.y / length} : Engine::Vec2{};
    };
    const Engine::Vec2 reference = direction(deployer.mainObj->Position());
    const auto range = static_cast<float>(deployer.distanceRange);
    int shown = 0;
    for (std::size_t i = 0; i < deployer.childList.size(); ++i) {
        const Engine::Vec2 unit = direction(deployer.childList[i]->Position());
        // The straight distance between two unit vectors, from 0 for the same direction to 2 for
        // opposite ones. With range 1 the border is at 1, which is 60 degrees from the reference.
        const float distance = std::hypot(unit.x - reference.x, unit.y - reference.y);
        // At the border, distance times range is 1, and rounding may put the deployer's own result
        // on either side. Range 0 has no border, so nothing is skipped then and the returned count
        // is complete.
        if (range > 0 && std::fabs(distance * range - 1.0f) < 1e-4f) {
            continue;
        }
        // ScaleAt is used as the measure here; its own values are checked against fixed numbers in
        // the decor test above. What this adds is that the deployer feeds it the right distance
        // and applies the result.
        const float expected = deployer.ScaleAt(distance);
        const bool active = deployer.missionObjList[i]->mainRoot->ActiveSelf();
        EXPECT_EQ(active, expected > 0.0f) << "decor " << i << " at " << distance;
        if (active && expected > 0.0f) {
            EXPECT_NEAR(deployer.childList[i]->LocalScale().x, expected, 1e-4f) << "decor " << i;
        }
        shown += active ? 1 : 0;
    }
    return shown;
}

TEST_F(CurveLayoutTest, EveryDecorObjectTakesTheScaleOfItsOwnDistanceFromTheReference) {
    Show(StageMissions(20, 0), 0);
    auto* deployer = view->GetSceneObject()->GetComponentInChildren<CircleDeployer>();
    ASSERT_NE(deployer, nullptr);
    ASSERT_TRUE(deployer->mainObj);
    view->fixedScrollRect->SetEnabled(false);
    // The range is changed on a live deployer and must take effect with the next frame. The
    // positions include parts of a pitch and one on the far side of spot 0, so the ring is also
    // judged between steps and turned the other way.
    for (const std::int32_t range : {25, 3, 1, 0}) {
        deployer->distanceRange = range;
        for (const float x : {0.0f, -0.5f * kPitch, -kPitch, -2.25f * kPitch, -7.5f * kPitch, 3.0f * kPitch}) {
            SCOPED_TRACE(testing::Message() << "range " << range << ", content at " << x);
            layout->SetContentX(x);
            Frames(1);
            const int shown = expectScalesByDistance(*deployer);
            if (range == 0) {
                EXPECT_EQ(shown, MissionFieldTemplate::DecorCount) << "no range hides nothing";
            }
        }
    }
}

// A ring that stands still keeps its scales only while nothing they come from changes either.
TEST_F(CurveLayoutTest, AStillRingScalesItsDecorAgainWhenTheReferenceOrItsSettingsChange) {
    Show(StageMissions(20, 0), 0);
    auto* deployer = view->GetSceneObject()->GetComponentInChildren<CircleDeployer>();
    ASSERT_NE(deployer, nullptr);
    view->fixedScrollRect->SetEnabled(false);
    layout->SetContentX(-0.5f * kPitch);
    struct Case {
        const char* why;
        std::function<void(CircleDeployer&)> change;
    };
    // The changes add up, as all cases work on the same ring. Range 1 from the second case stays
    // on for the later ones, so reordering the cases changes what they test.
    const Case cases[] = {
        {"the reference moves", [](CircleDeployer& d) { d.mainObj->SetLocalPosition({180.0f, -60.0f, 0.0f}); }},
        {"a wider range", [](CircleDeployer& d) { d.distanceRange = 1; }},
        {"a nearer full size", [](CircleDeployer& d) { d.scaleDistance = 0.4f; }},
        {"a smaller far size", [](CircleDeployer& d) { d.originSize = 0.2f; }},
        {"the ring laid out wider", [](CircleDeployer& d) {
             // Directions are measured from the world origin, not from the ring's centre, so a new
             // radius can change an object's distance even though the ring has not turned.
             d._radius *= 1.5f;
             d.Deploy();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Lets the ring come to rest before the sizes are noted. The content does not move
        // afterwards, so a difference must come from the change itself.
        Frames(2);
        std::vector<float> before;
        for (const Engine::Transform* child : deployer->childList) {
            before.push_back(child->LocalScale().x);
        }
        c.change(*deployer);
        Frames(1);
        expectScalesByDistance(*deployer);
        std::vector<float> after;
        for (const Engine::Transform* child : deployer->childList) {
            after.push_back(child->LocalScale().x);
        }
        EXPECT_NE(after, before) << "the change must show on some decor object";
    }
}

TEST_F(CurveLayoutTest, TheTutorialStageOpensSpotsByTheServersClearCountOthersAreAllOpen) {
    Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
    // Two clears open spots 0 to 2 and leave spot 3 locked. The count and the tutorial flag are
    // set before Show, which builds the spots from them.
    counts.stage = {{.stageId = kStage, .clearNum = 2}};
    DataManager::Instance().ClearCountContainer = counts;
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = true;
    Show(StageMissions(10, 2), 0);
    // These are references into the list, so the checks after the second Show read what the
    // entries hold by then.
    const auto& spot3 = layout->missionFildList[2];
    const auto& spot4 = layout->missionFildList[3];
    EXPECT_TRUE(spot3->IsChallengeable());
    EXPECT_FALSE(spot3->lockedIcon->ActiveSelf());
    EXPECT_FALSE(spot4->IsChallengeable());
    EXPECT_TRUE(spot4->lockedIcon->ActiveSelf());
    EXPECT_EQ(spot4->spotImage->GetColor(), (Engine::Color{0.88f, 0.88f, 0.88f, 1.0f}));
    EXPECT_FALSE(layout->IsChallengeable(3));
    EXPECT_FALSE(layout->IsChallengeable(25)) << "past the shown spots";

    DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;
    // Shows the same missions with the clear count still in place; the tutorial flag alone makes
    // the difference for spot 3.
    Show(StageMissions(10, 2), 0);
    EXPECT_TRUE(spot4->IsChallengeable());
    EXPECT_FALSE(spot4->lockedIcon->ActiveSelf());
    EXPECT_TRUE(layout->missionFildList[1]->clearedIcon->ActiveSelf());
    EXPECT_TRUE(layout->IsComplete(1));
}

TEST_F(CurveLayoutTest, SecretSpotsOpenWhenOpenAndNotClearedExtraSpotsAlways) {
    controller->SetMissions({Secret(1, true, true), Secret(2, true, false), Secret(3, false, false)}, *PreGameArgs(),
                            true, 0);
    Frames(2);
    EXPECT_TRUE(layout->isSecretMode);
    // The three missions cover an open cleared one, an open one not yet cleared, and a closed one;
    // the middle one alone can be played.
    EXPECT_EQ((std::vector<bool>{layout->IsChallengeable(0), layout->IsChallengeable(1), layout->IsChallengeable(2)}),
              (std::vector<bool>{false, true, false}));
    layout->missionFildList[0]->OnClickPoint();
    EXPECT_EQ(sounds, std::vector<Preset>{Preset::SeCancel}) << "a cleared secret mission cannot be replayed";

    // Reuses the field that was just in secret mode, so this also checks that the mode is dropped
    // when other missions are set.
    controller->SetMissions({Extra(1, true), Extra(2, false)}, *PreGameArgs(), false, 0);
    Frames(2);
    EXPECT_FALSE(layout->isSecretMode);
    EXPECT_TRUE(layout->IsChallengeable(0));
    EXPECT_FALSE(layout->missionFildList[0]->lockedIcon->ActiveSelf());
}

TEST_F(CurveLayoutTest, TheListArrowsTreatAWholePageIndexAsItsFirstSpot) {
    Show(StageMissions(20, 0), 0);
    struct Case {
        std::int32_t index;
        bool left;
        bool right;
    };
    // Index 20 is taken as 20 % 20 = 0 and so has a right arrow and no left one, just like 0.
    // Index 19 is the last spot and has no right arrow.
    for (const Case& arrows : {Case{20, false, true}, Case{0, false, true}, Case{5, true, true}, Case{19, true, false}}) {
        SCOPED_TRACE(arrows.index);
        view->SetActiveListArrow(arrows.index);
        EXPECT_EQ(view->objListArrowLeft->ActiveSelf(), arrows.left);
        EXPECT_EQ(view->objListArrowRight->ActiveSelf(), arrows.right);
    }
}

TEST_F(CurveLayoutTest, TheBackgroundTurnsWithTheScrollAndTheSecretBackgroundHidesTheRewardPanel) {
    EXPECT_NEAR(MissionFieldView::LayerTurn(1000, 0.04f), -40.0f, 1e-4f);
    // -10000 * 0.04 is -400, the remainder by 360 is -40, and the turn has the opposite sign, so
    // 40. A remainder that is never negative would give another angle here.
    EXPECT_NEAR(MissionFieldView::LayerTurn(-10000, 0.04f), 40.0f, 1e-3f) << "remainder keeps the dividend's sign";
    auto* front = Engine::SceneObject::Create("Front");
    // Set before Show, so the layer is in place when the content moves to spot 5 and the turn is
    // worked out.
    view->bgFront = front->GetTransform();
    Show(StageMissions(20, 0), 5);
    EXPECT_NEAR(front->GetTransform()->LocalEulerAngles().z, std::fmod(5 * kPitch * 0.04f, 360.0f), 0.01f);

    std::vector<std::string> switched;
    // Replaces the real switch and ends at once, which puts "ended" right after "secret" in the
    // record. The check on onEnd is needed because the second change passes no callback.
    view->switchStageBg = [&switched](bool secret, std::function<void()> onEnd) {
        switched.push_back(secret ? "secret" : "normal");
        if (onEnd) {
            onEnd();
        }
    };
    controller->ChangeMissionBg(true, [&switched] { switched.push_back("ended"); });
    EXPECT_FALSE(view->rewardInfo->ActiveSelf());
    controller->ChangeMissionBg(false, nullptr);
    EXPECT_TRUE(view->rewardInfo->ActiveSelf());
    EXPECT_EQ(switched, (std::vector<std::string>{"secret", "ended", "normal"}));
}

}  // namespace CurveLayoutTests
}  // namespace

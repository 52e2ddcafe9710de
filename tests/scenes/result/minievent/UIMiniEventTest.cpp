/*
 * Checks the mini event score gauge, first as a model on a bare view and then as a page driven by
 * touches. The model starts at the total before the play, fills towards the next threshold, pauses
 * in GotItem when it gets there and goes on with the next segment until the new total ends it.
 * Model tests advance it by hand through step() and fill(); page tests open the controller and
 * tap. Both hand thresholds to Init themselves, since a fill needs them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "scenes/result/ResultSceneFixture.h"
#include "scenes/result/events/EventWidgetsFixture.h"
#include "scenes/result/minievent/UIMiniEventController.h"

namespace ResultSceneTests {
namespace {

using Brevant::Scenes::GameResult::MiniEvent::UIMiniEventController;
using Brevant::Scenes::GameResult::MiniEvent::UIMiniEventModel;
using Brevant::Scenes::GameResult::MiniEvent::UIMiniEventView;
using State = UIMiniEventModel::State;
using Row = UIMiniEventModel::ScoreRow;

constexpr std::int32_t kEvent = 7;

Row threshold(std::int32_t id, std::int64_t score, std::int32_t eventId = kEvent) {
    Row row;
    row.miniEventTotalScoreMstId = id;
    row.eventId = eventId;
    row.arrivalTotalScore = score;
    // Derived from the id, so that rows differ in their reward too.
    row.rewardId = 500 + id;
    return row;
}

// The gauge on a bare view whose got animation ends the frame after it starts; every call of
// step() is one frame of the page.
class UIMiniEventModelTest : public ResultSceneFixture {
protected:
    void start(std::uint64_t play, std::uint64_t after, std::vector<Row> rows) {
        view = Engine::SceneObject::Create("MiniEventView")->AddComponent<UIMiniEventView>();
        Engine::SceneObject* gauge = Engine::SceneObject::Create("Gauge", view->GetTransform());
        view->sliderScore = gauge->AddComponent<Engine::SliderWidget>();
        // With a range of 0 to 1, the slider value is the filled fraction of the current segment.
        view->sliderScore->SetRange(0.0f, 1.0f);
        model.Init(Engine::Ref<UIMiniEventView>(view), kEvent, play, after, std::move(rows));
        // Init leaves the model idle and the move-in needs frames to finish. A failed ASSERT here
        // leaves only start(), not the calling test.
        ASSERT_EQ(model.state, State::Idle);
        Frames(2);
        ASSERT_EQ(model.state, State::GaugeUp) << "the view has moved in";
    }
    void step() {
        // The frame comes first so that the view's animations advance before the model reads their
        // outcome. Frames() alone can change the state, but the gauge value moves in Update().
        Frames(1);
        model.Update(nullptr);
    }
    // The gauge's values, one per frame, while it fills.
    std::vector<std::uint64_t> fill(int frames) {
        std::vector<std::uint64_t> seen;
        // Filling stops when the state changes, so the result can be shorter than asked for. The
        // value of the frame that changed the state is included.
        for (int i = 0; i < frames && model.state == State::GaugeUp; ++i) {
            step();
            seen.push_back(model.currentValue);
        }
        return seen;
    }
    std::uint64_t remaining() const {
        // The comparison guards the unsigned subtraction: a value past the threshold would wrap to
        // a huge number instead of giving 0.
        return model.nextScoreMst && model.currentValue < model.nextScoreMst->ArrivaltotalScore()
                   ? model.nextScoreMst->ArrivaltotalScore() - model.currentValue
                   : 0;
    }

    UIMiniEventModel model;
    UIMiniEventView* view = nullptr;
};

TEST_F(UIMiniEventModelTest, TheGaugeFillsTenAFrameToTheThresholdThenFortyAFrameAndStopsAtTheTotal) {
    // The gauge starts at 1200 - 400 = 800. A frame adds a hundredth of the segment: 1000 / 100 =
    // 10 up to the first threshold, then (5000 - 1000) / 100 = 40. From 800 that takes 20 frames
    // to reach 1,000.
    start(400, 1200, {threshold(1, 1000), threshold(2, 5000)});
    EXPECT_EQ(model.currentValue, 800u);
    EXPECT_EQ(model.increasePerFrame, 10u);
    EXPECT_FLOAT_EQ(view->sliderScore->Value(), 0.8f);
    std::vector<std::uint64_t> first = fill(20);
    ASSERT_EQ(first.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], 810 + 10 * i) << "frame " << i;
    }
    EXPECT_EQ(model.state, State::GotItem) << "the threshold of 1,000 is reached";
    EXPECT_FLOAT_EQ(view->sliderScore->Value(), 1.0f);
    model.Update(nullptr);
    EXPECT_EQ(model.currentValue, 1000u) << "nothing moves during the got animation";
    Frames(2);
    ASSERT_EQ(model.state, State::GaugeUp);
    EXPECT_EQ(model.nearMin, 1000u);
    EXPECT_EQ(model.increasePerFrame, 40u);
    // The last step lands on the total at 1,200, and one more frame at the same value notices it
    // and ends the fill. That is why 1,200 appears twice and six values come back out of ten.
    EXPECT_EQ(fill(10), (std::vector<std::uint64_t>{1040, 1080, 1120, 1160, 1200, 1200}));
    EXPECT_EQ(model.state, State::End);
    EXPECT_EQ(remaining(), 3800u);
    // The fraction is measured inside the segment: (1200 - 1000) / (5000 - 1000) = 0.05.
    EXPECT_FLOAT_EQ(view->sliderScore->Value(), 200.0f / 4000.0f);
}

TEST_F(UIMiniEventModelTest, ATotalPastTheLastThresholdEndsFullWithNothingRemaining) {
    start(600, 1600, {threshold(1, 1200)});
    fill(100);
    ASSERT_EQ(model.state, State::GotItem);
    // The value is not pulled back to the threshold: 17 steps of 12 make 1000 + 204.
    EXPECT_EQ(model.currentValue, 1204u) << "steps of 12 from 1,000 pass the threshold of 1,200";
    Frames(2);
    EXPECT_EQ(model.state, State::End) << "no reward is left to fill towards";
    EXPECT_FALSE(model.nextScoreMst.has_value());
    EXPECT_EQ(remaining(), 0u);
    EXPECT_FLOAT_EQ(view->sliderScore->Value(), 1.0f);
}

TEST_F(UIMiniEventModelTest, ASkipJumpsToTheTotalWithoutGotAnimations) {
    struct Case {
        std::uint64_t after;
        std::uint64_t nearMin;
        std::int64_t next;
        float ratio;
    };
    // After a skip to 6,000, past both thresholds, the last row stays as the next one and the
    // gauge is full. This differs from a fill that runs through the last threshold, which leaves
    // no next row.
    for (const Case& c : {Case{1200, 1000, 5000, 0.05f}, Case{6000, 5000, 5000, 1.0f}}) {
        // Init runs again on the same model for the second case, so it has to reset the state left
        // by the first.
        start(1000, c.after, {threshold(1, 1000), threshold(2, 5000)});
        step();
        model.Skip();
        EXPECT_EQ(model.state, State::End) << c.after;
        EXPECT_EQ(model.nearMin, c.nearMin) << c.after;
        ASSERT_TRUE(model.nextScoreMst.has_value());
        EXPECT_EQ(model.nextScoreMst->arrivalTotalScore, c.next) << c.after;
        EXPECT_FLOAT_EQ(view->sliderScore->Value(), c.ratio) << c.after;
        Frames(3);
        EXPECT_EQ(model.state, State::End) << "no got animation follows";
    }
}

TEST_F(UIMiniEventModelTest, ASegmentUnderOneHundredPointsStillMoves) {
    start(30, 80, {threshold(1, 60)});
    // 60 / 100 is 0 in whole numbers, which would leave the gauge standing still; the step is
    // raised to at least 1. The start is 80 - 30 = 50.
    EXPECT_EQ(model.increasePerFrame, 1u);
    EXPECT_EQ(fill(3), (std::vector<std::uint64_t>{51, 52, 53}));
}

TEST_F(UIMiniEventModelTest, OnlyTheEventsOwnRowsCountInAscendingOrder) {
    // The rows come in descending order with a foreign one between them, so both the filter and
    // the sort have to work.
    const auto rows = UIMiniEventModel::RowsOf(
        kEvent, {threshold(1, 5000), threshold(2, 300, kEvent + 1), threshold(3, 1000)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].arrivalTotalScore, 1000);
    EXPECT_EQ(rows[1].arrivalTotalScore, 5000);
    start(400, 1200, {threshold(1, 5000), threshold(2, 300, kEvent + 1), threshold(3, 1000)});
    EXPECT_EQ(model.nextScoreMst->arrivalTotalScore, 1000) << "another event's 300 is not a threshold here";
}

TEST_F(UIMiniEventModelTest, APlayScoreAboveTheTotalStartsTheGaugeAtNothing) {
    // 500 - 900 would wrap in unsigned arithmetic, so the start is held at 0.
    start(900, 500, {threshold(1, 1000)});
    EXPECT_EQ(model.currentValue, 0u);
}

// The page from its template, driven by touches anywhere on the screen.
class UIMiniEventPageTest : public EventWidgetsFixture {
protected:
    // A click is delivered once the button's release has played.
    static void tap() {
        Engine::Input::InjectTouchDown(0, 540.0f, 960.0f);
        Frames(1);
        Engine::Input::InjectTouchUp(0, 540.0f, 960.0f);
        Frames(30);
    }
    static std::vector<UIMiniEventController::Record> records() {
        UIMiniEventController::Record first;
        first.eventId = kEvent;
        first.playScore = 400;
        first.beforeScore = 800;
        first.afterScore = 1200;
        UIMiniEventController::Record second = first;
        // This score would give a different start value, so the 800 expected after opening shows
        // that the second record is not used.
        second.playScore = 90000;
        return {first, second};
    }
};

TEST_F(UIMiniEventPageTest, ATapDuringTheFillSkipsAndTheNextTapClosesThePage) {
    auto* page = UIMiniEventController::Open(records());
    ASSERT_NE(page, nullptr);
    bool ended = false;
    page->EventOnEnd = [&ended] { ended = true; };
    EXPECT_EQ(page->context().currentValue, 800u) << "the first record only";
    // The total-score table of this run is empty: the page again over thresholds of its own.
    page->context().Init(page->view, kEvent, 400, 1200, {threshold(1, 1000), threshold(2, 5000)});
    Frames(3);
    ASSERT_EQ(page->context().state, State::GaugeUp);
    tap();
    EXPECT_EQ(page->context().state, State::End);
    EXPECT_EQ(page->context().currentValue, 1200u);
    // The first tap only ends the fill; closing takes a tap that arrives in the End state.
    EXPECT_FALSE(ended);
    tap();
    EXPECT_TRUE(until([&ended] { return ended; })) << "the page moved out";
}

TEST_F(UIMiniEventPageTest, ATapDuringTheGotAnimationDoesNothing) {
    auto* page = UIMiniEventController::Open(records());
    ASSERT_NE(page, nullptr);
    // An animator that never comes back to its idle state holds the got animation.
    page->view->gotAnim = page->view->GetSceneObject()->AddComponent<Engine::StateAnimator>();
    page->context().Init(page->view, kEvent, 400, 1200, {threshold(1, 1000), threshold(2, 5000)});
    ASSERT_TRUE(until([page] { return page->context().state == State::GotItem; }));
    tap();
    EXPECT_EQ(page->context().state, State::GotItem);
    // The tap neither jumps to the total of 1,200 nor closes the page.
    EXPECT_EQ(page->context().currentValue, 1000u);
}

TEST_F(UIMiniEventPageTest, NoRecordOpensNoPage) {
    EXPECT_EQ(UIMiniEventController::Open({}), nullptr);
}

}  // namespace
}  // namespace ResultSceneTests

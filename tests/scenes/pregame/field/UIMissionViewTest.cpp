/*
 * Builds a mission card and a page strip by hand from bare scene objects and checks what each
 * shows after its setters run. A mission goes from a table row through cardMission into
 * SetMission, and shown() then boils the card down to four flags that the case table compares. The
 * strip is driven by index and read back through the active state of each point's three children.
 * Every test gets a new card and strip, but the cases inside a test reuse them, so a case also
 * checks that what the one before it showed is switched off again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/DataManager.h"
#include "player/missions/MusicMission.h"
#include "scenes/pregame/field/ScrollPointView.h"
#include "scenes/pregame/field/UIMissionView.h"
#include "scenes/pregame/field/UIScrollBarView.h"
#include "support/EngineFixture.h"

namespace {
namespace UIMissionViewTests {

using Brevant::App::ClientData::Mission::MusicMission;
using Brevant::App::PreGame::ScrollPointView;
using Brevant::App::PreGame::UIMissionView;
using Brevant::App::PreGame::UIScrollBarView;
using Brevant::Core::Manager::DataManager;

// A mission of the period type with a goal, played to `progress` unless it is a first play.
std::shared_ptr<MusicMission> cardMission(std::int32_t periodType, std::int64_t goal, const std::string& progress,
                                          std::int32_t releaseLevel = 0) {
    // Only the columns set here differ from the row's defaults. The release level stays 0 unless a
    // case raises it, and the case with 99 is the one that keeps an otherwise half played mission
    // off the card.
    Brevant::Data::TypeMap::MasterData::MissionStageMst row;
    row.missionStageMstId = 1;
    row.stageId = 20001001;
    row.missionId = 1;
    row.periodCount = periodType;
    row.releaseUserLevel = releaseLevel;
    row.contents = "スコアをためる";
    // The goal is spliced into the JSON as a bare number: 3000 gives {"value":{"score":3000}}. The
    // raw literal supplies the opening braces and the plain one after the number closes both.
    row.actionTarget = R"({"value":{"score":)" + std::to_string(goal) + "}}";
    auto mission = MusicMission::FromMst(row);
    // Progress text of "0" still goes through the call and so counts as played at zero, which the
    // test of the zero goal relies on.
    if (!progress.empty()) {
        mission->SetProgressFromAction(progress);
    }
    return mission;
}

Engine::TextWidget* cardText(Engine::SceneObject* parent, const std::string& name) {
    return Engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<Engine::TextWidget>();
}

Engine::SceneObject* cardPart(Engine::SceneObject* parent, const std::string& name) {
    return Engine::SceneObject::Create(name, parent->GetTransform());
}

// The mission card's parts, made by hand, and a page strip of twenty points.
class UIMissionViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Card");
        card = root->AddComponent<UIMissionView>();
        card->description = cardText(root, "Description");
        card->progressPeriod.slider = cardPart(root, "Slider")->AddComponent<Engine::SliderWidget>();
        // The braces fill the labels by position, progress first and goal second. Swapped, the
        // text checks on TextProgress and TextGoal would fail.
        card->progressPeriod.labels = {cardText(root, "Progress"), cardText(root, "Goal")};
        card->progressOneShot.root = cardPart(root, "OneShot");
        // These labels hang under the one-shot root and so go on and off with it. The period
        // labels sit directly on the card, so they and the slider have to be switched one by one.
        card->progressOneShot.labels = {cardText(card->progressOneShot.root.Get(), "Progress"),
                                        cardText(card->progressOneShot.root.Get(), "Goal")};
        card->clearTextObject = cardPart(root, "Cleared");
        card->completeImage = cardPart(root, "Complete");

        Engine::SceneObject* stripRoot = Engine::SceneObject::Create("Strip");
        strip = stripRoot->AddComponent<UIScrollBarView>();
        // The indices run from 0 to 19. That makes 0 and 19 the end points and 20 the first index
        // past the strip.
        for (int i = 0; i < 20; ++i) {
            Engine::SceneObject* point = cardPart(stripRoot, "Point" + std::to_string(i));
            auto* view = point->AddComponent<ScrollPointView>();
            view->sidePoint = cardPart(point, "Side");
            view->openPoint = cardPart(point, "Open");
            view->clearPoint = cardPart(point, "Clear");
            strip->scrollPointList.emplace_back(view);
        }
        // Spread over twenty points this is 40 for each, so the mark for point 5 belongs at 200.
        strip->positionArea = 800;
        strip->myPosition = cardPart(stripRoot, "Mark")->GetTransform();
    }

    // The case table fills this by position and all four members are bool, so a new order here
    // would still compile while the expectations changed their meaning.
    struct Shown {
        bool periodLabels;
        bool slider;
        bool oneShot;
        bool cleared;
    };
    // The period labels are judged by whether the text component is enabled, the other three by
    // whether their object is active. The progress label stands for the pair.
    Shown shown() const {
        return {card->progressPeriod.labels.TextProgress->Enabled(), card->progressPeriod.slider->GetSceneObject()->ActiveSelf(),
                card->progressOneShot.root->ActiveSelf(), card->clearTextObject->ActiveSelf()};
    }

    UIMissionView* card = nullptr;
    UIScrollBarView* strip = nullptr;
};

// With a goal of 3000 the period type picks the display: 2 the labels and slider, 1 the one-shot
// part, 0 neither. Reaching the goal puts the cleared mark in their place, and a locked or
// unplayed mission shows none of the four.
TEST_F(UIMissionViewTest, EachKindOfProgressShowsItsOwnDisplayWhileTheMissionIsOpenAndPlayed) {
    struct Case {
        const char* why;
        std::int32_t period;
        std::int64_t goal;
        std::string progress;
        std::int32_t release;
        Shown expected;
    };
    for (const Case& mission : {
             Case{"a total count, half way", 2, 3000, "1500", 0, {true, true, false, false}},
             Case{"one play", 1, 3000, "1500", 0, {false, false, true, false}},
             Case{"complete", 2, 3000, "3000", 0, {false, false, false, true}},
             Case{"above the player's stars", 2, 3000, "1500", 99, {false, false, false, false}},
             Case{"never played", 2, 3000, "", 0, {false, false, false, false}},
             Case{"another period type", 0, 3000, "1500", 0, {false, false, false, false}},
         }) {
        SCOPED_TRACE(mission.why);
        card->SetMission(cardMission(mission.period, mission.goal, mission.progress, mission.release));
        const Shown now = shown();
        EXPECT_EQ(now.periodLabels, mission.expected.periodLabels);
        EXPECT_EQ(now.slider, mission.expected.slider);
        EXPECT_EQ(now.oneShot, mission.expected.oneShot);
        EXPECT_EQ(now.cleared, mission.expected.cleared);
        // Reaching the goal is not enough for this image. It stays hidden in all six cases and
        // appears below only after SetCompletedMission.
        EXPECT_FALSE(card->completeImage->ActiveSelf());
    }
    // 1500 of 3000 puts the slider at 0.5. The texts group thousands with a comma, and the slash
    // belongs to the goal's own label.
    card->SetMission(cardMission(2, 3000, "1500"));
    EXPECT_EQ(card->progressPeriod.labels.TextProgress->Text(), "1,500");
    EXPECT_EQ(card->progressPeriod.labels.TextGoal->Text(), "/3,000");
    EXPECT_FLOAT_EQ(card->progressPeriod.slider->Value(), 0.5f);
    EXPECT_EQ(card->description->Text(), "スコアをためる");

    card->SetMission(nullptr);
    EXPECT_EQ(card->description->Text(), "スコアをためる") << "no mission leaves the card";
    card->SetCompletedMission();
    EXPECT_EQ(shown().slider, false);
    EXPECT_TRUE(card->completeImage->ActiveSelf());
}

TEST_F(UIMissionViewTest, AGoalOfNothingShowsAFullGauge) {
    // 0 of 0 has no ratio, and a plain floating-point division would give NaN, so the gauge needs
    // a fixed answer here: full.
    card->SetMission(cardMission(2, 0, "0"));
    EXPECT_FLOAT_EQ(card->progressPeriod.slider->Value(), 1.0f);
}

TEST_F(UIMissionViewTest, TheStripsEndsShowTheSidePointAndAPointPastTheStripIsIgnored) {
    struct Case {
        std::int32_t index;
        bool clear;
        bool side;
        bool open;
    };
    // Point 5 comes up twice, first open and then cleared, so its open mark has to go off again.
    // At an end the side point shows whether cleared or not, and the clear mark can light up
    // together with it.
    for (const Case& point : {Case{0, false, true, false}, Case{19, false, true, false}, Case{5, false, false, true},
                              Case{5, true, false, false}, Case{0, true, true, false}}) {
        SCOPED_TRACE(point.index);
        strip->SetScrollPoint(point.index, point.clear, true);
        const auto& view = strip->scrollPointList[static_cast<std::size_t>(point.index)];
        EXPECT_EQ(view->sidePoint->ActiveSelf(), point.side);
        EXPECT_EQ(view->openPoint->ActiveSelf(), point.open) << "an open end point never shows open";
        EXPECT_EQ(view->clearPoint->ActiveSelf(), point.clear);
    }
    // One past the last index and one before the first. Neither may reach into the list of twenty.
    strip->SetScrollPoint(20, true, true);
    strip->SetScrollPoint(-1, true, true);
    // 800 / 20 * 5 = 200, measured in the mark's local position.
    strip->SetPositionIcon(5);
    EXPECT_FLOAT_EQ(strip->myPosition->LocalPosition().x, 200.0f);
}

}  // namespace UIMissionViewTests
}  // namespace

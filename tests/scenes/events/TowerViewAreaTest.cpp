/*
 * Drives a tower area in the test engine: spots are laid out from data, a marker moves between
 * them, and taps and jump buttons are reported through the view's callbacks. SetUp wires the view,
 * the position lists and the treasure sprites; a test then calls SetUISpot before it touches spots
 * or marker. Marker moves take time, so tests run Frames before checking where it landed. The
 * callbacks fill vectors and a counter, which the tests compare in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/tower/TowerView.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "scenes/events/shared/tower/UIEventTowerSpotPrefab.h"
#include "scenes/events/shared/tower/UIEventTowerSpotTemplate.h"
#include "support/EngineFixture.h"

namespace {
namespace TowerViewAreaTests {

using Brevant::Scenes::PreGame::Event::Tower::TowerView;
using Brevant::Scenes::PreGame::Event::Tower::TowerViewArea;
using Brevant::Scenes::PreGame::Event::Tower::UIEventTowerSpotPrefab;
using Brevant::Scenes::PreGame::Event::Tower::UIEventTowerSpotTemplate;
using Spot = UIEventTowerSpotPrefab::ClassData;

// Sprites are compared by pointer, so two calls give pictures that can be told apart although
// their content is the same.
std::shared_ptr<Engine::Sprite> picture() { return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 1, 1}); }

// A tower of the page's own spot template and marker: area 1 places 50 spots, area 2 30, each a spot a
// step up and to the side of the one before; the view records what the tower asks of the page.
class TowerViewAreaTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("TowerView");
        view = root->AddComponent<TowerView>();
        view->onTapCover = [this](bool shown) { covers.push_back(shown); };
        view->onChallenge = [this] { ++challenges; };
        view->onSelectMission = [this](const Spot& spot) { selected.push_back(spot.SpotPosNo); };
        tower = root->AddComponent<TowerViewArea>();
        tower->towerView = view;
        tower->transSpotParent = Engine::SceneObject::Create("Spots", root->GetTransform());
        // The positions zigzag upwards: spot 1 at (-120, 100), spot 2 at (120, 260), spot 50 at a
        // height of 100 + 160 * 49 = 7940. The road checks rely on the first two.
        for (const int count : {50, 30}) {
            std::vector<Engine::Vec2> positions;
            for (int k = 0; k < count; ++k) {
                positions.push_back({k % 2 == 0 ? -120.0f : 120.0f, 100.0f + 160.0f * static_cast<float>(k)});
            }
            tower->listSpotPosArea.push_back(positions);
        }
        tower->spriteTreasure = closed;
        tower->spriteTreasureClear = opened;
    }

    // An area of `count` missions at these steps (the rest at 0), the first `playable` of them playable.
    static TowerViewArea::ClassData area(std::int32_t areaNo, int count, const std::vector<std::int32_t>& steps,
                                         int playable) {
        // isTreasureGet follows from the step, but isTreasure is left alone, so a test that wants
        // a treasure box sets it itself.
        TowerViewArea::ClassData data;
        data.AreaNo = areaNo;
        data.objSpotPrefab = UIEventTowerSpotTemplate::Make();
        data.objMember = UIEventTowerSpotTemplate::MakeMarker();
        for (int k = 0; k < count; ++k) {
            Spot spot;
            spot.SpotPosNo = k + 1;
            spot.MissionId = k + 1;
            spot.Step = k < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(k)] : 0;
            spot.isCanPlay = k < playable;
            spot.isTreasureGet = spot.Step > 2;
            data.listData.push_back(spot);
        }
        return data;
    }
    // Gives the x scale of the spot objects in order: 1 for a drawn spot, 0 for one left over from
    // a longer area.
    std::vector<float> scales() const {
        std::vector<float> each;
        for (const auto& spot : tower->Spots()) {
            each.push_back(spot->GetSceneObject()->GetTransform()->LocalScale().x);
        }
        return each;
    }

    Engine::Ref<TowerView> view;
    Engine::Ref<TowerViewArea> tower;
    std::shared_ptr<Engine::Sprite> closed = picture();
    std::shared_ptr<Engine::Sprite> opened = picture();
    std::vector<bool> covers;
    int challenges = 0;
    std::vector<std::int32_t> selected;
};

// Leftover spots are hidden by scale and not removed, so Spots() can be longer than the area
// drawn, and its size does not tell how many spots are in use.
TEST_F(TowerViewAreaTest, ALongerAreasSpotsStayScaledToNothingUnderAShorterOneAndComeBack) {
    tower->SetUISpot(area(1, 50, {}, 1));
    ASSERT_EQ(tower->Spots().size(), 50u);
    EXPECT_EQ(scales(), std::vector<float>(50, 1.0f));
    tower->SetUISpot(area(2, 30, {}, 1));
    ASSERT_EQ(tower->Spots().size(), 50u) << "spot objects are kept";
    std::vector<float> shorter(30, 1.0f);
    shorter.resize(50, 0.0f);
    EXPECT_EQ(scales(), shorter);
    EXPECT_EQ(tower->Spots()[29]->GetData().SpotPosNo, 30);
    tower->SetUISpot(area(1, 50, {}, 1));
    EXPECT_EQ(scales(), std::vector<float>(50, 1.0f));
}

TEST_F(TowerViewAreaTest, SpotsShowNumbersEveryTenthTheirStepsLocksTreasuresAndRoads) {
    auto data = area(1, 50, {3, 2, 0}, 3);
    // Spot 1 has three steps and spot 3 none, so one box has to show the opened sprite and the
    // other the closed one.
    data.listData[0].isTreasure = true;
    data.listData[2].isTreasure = true;
    tower->SetUISpot(data);
    const auto& spots = tower->Spots();
    std::vector<std::int32_t> numbered;
    for (const auto& spot : spots) {
        if (spot->textPosition->IsActiveAndEnabled()) {
            numbered.push_back(std::stoi(spot->textPosition->Text()));
        }
    }
    EXPECT_EQ(numbered, (std::vector<std::int32_t>{10, 20, 30, 40, 50}));

    EXPECT_EQ(spots[0]->imageTreasureBox->GetSprite(), opened) << "all three steps open the box";
    EXPECT_EQ(spots[2]->imageTreasureBox->GetSprite(), closed);
    EXPECT_FALSE(spots[1]->imageTreasureBox->GetSceneObject()->ActiveSelf()) << "no treasure";
    EXPECT_TRUE(spots[0]->objClearEff->ActiveSelf());

    std::vector<bool> shownIcons;
    for (const auto& icon : spots[1]->imageProgressIcon) {
        shownIcons.push_back(icon->IsActiveAndEnabled());
    }
    EXPECT_EQ(shownIcons, (std::vector<bool>{true, true, false})) << "two steps cleared";
    // Spot 3 is unplayed but within the limit of 3, so the lock follows isCanPlay and not the
    // step.
    EXPECT_FALSE(spots[2]->objLockIcon->ActiveSelf());
    EXPECT_TRUE(spots[3]->objLockIcon->ActiveSelf()) << "past the playable limit";
    EXPECT_EQ(spots[3]->imageBase->GetColor(), spots[3]->colorLock);

    // Spot 1's road leads up to spot 2: (-120, 100) to (120, 260).
    const auto* road = spots[0]->rectLoad.Get();
    // The road is as long as the distance between the two spots, about 288.4, and turned by a rise
    // of 160 over 240, about 33.7 degrees.
    EXPECT_NEAR(road->SizeDelta().x, std::hypot(240.0f, 160.0f), 1e-3f);
    EXPECT_NEAR(road->GetSceneObject()->GetTransform()->LocalEulerAngles().z,
                std::atan2(160.0f, 240.0f) * 57.29578f, 1e-2f);
    EXPECT_TRUE(road->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(spots[49]->rectLoad->GetSceneObject()->ActiveSelf()) << "the last spot has no road";
}

TEST_F(TowerViewAreaTest, ATapSelectsThenStartsALockedSpotDoesNothingAndAMovingMarkerTakesNoTap) {
    tower->SetUISpot(area(1, 10, {1, 0}, 2));
    // The move is under way when the call returns, before a frame has run, so the tap on spot 2 is
    // dropped although that spot is playable.
    tower->SetPosMemberIcon(1, nullptr, nullptr, false);
    EXPECT_TRUE(tower->IsMoving());
    tower->Spots()[1]->OnClick();
    EXPECT_TRUE(selected.empty()) << "the marker is still rising";
    Frames(60);
    ASSERT_FALSE(tower->IsMoving());
    EXPECT_EQ(covers, (std::vector<bool>{true, false})) << "the cover is up for the move alone";
    ASSERT_NE(tower->GetMemberIcon(), nullptr);
    // The marker hangs under the spot's unit position, so its parent tells where it landed.
    EXPECT_EQ(tower->GetMemberIcon()->GetTransform()->Parent(),
              tower->Spots()[0]->rectUnitPos->GetSceneObject()->GetTransform());

    tower->Spots()[5]->OnClick();
    EXPECT_TRUE(selected.empty()) << "a locked spot";
    tower->Spots()[1]->OnClick();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(challenges, 0);
    // No frame runs between the two taps: the first already makes spot 2 the current one, and the
    // second starts it.
    tower->Spots()[1]->OnClick();
    EXPECT_EQ(challenges, 1) << "the spot the marker is on starts";

    bool landed = false;
    tower->SetPosMemberIcon(2, [&landed] { landed = true; }, nullptr, true);
    Frames(90);
    EXPECT_TRUE(landed);
    EXPECT_EQ(tower->GetMemberIcon()->GetTransform()->Parent(),
              tower->Spots()[1]->rectUnitPos->GetSceneObject()->GetTransform());
}

TEST_F(TowerViewAreaTest, AMovePastTheDrawnSpotsLandsOnTheFirstAndAScrollWithoutASpotCallsBack) {
    tower->SetUISpot(area(1, 5, {}, 1));
    bool landed = false;
    // Five spots are drawn, so 40 has none. The marker still lands, on spot 1, and the callback
    // still comes, so a caller waiting for it is not left hanging.
    tower->SetPosMemberIcon(40, [&landed] { landed = true; }, nullptr, false);
    Frames(60);
    EXPECT_TRUE(landed);
    EXPECT_EQ(tower->GetMemberIcon()->GetTransform()->Parent(),
              tower->Spots()[0]->rectUnitPos->GetSceneObject()->GetTransform());
    bool scrolled = false;
    // No frames are run here: with no spot to scroll to, the callback has to come within the call
    // itself.
    tower->MovePosScroll(-1, [&scrolled] { scrolled = true; }, true);
    EXPECT_TRUE(scrolled) << "the tap cover never stays up";
}

TEST_F(TowerViewAreaTest, JumpButtonsSelectTheSpotTheRulesFind) {
    tower->SetUISpot(area(1, 8, {3, 1, 3, 2, 3}, 6));
    tower->SetPosMemberIcon(2, nullptr, nullptr, false);
    Frames(60);
    tower->OnClickSpotMax();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{6})) << "the furthest open spot";
    // Counted from spot 6, just selected, and past the finished 5, the answer is 4. Counted from
    // spot 2, where the marker was put, there would be none, as spot 1 is finished.
    tower->OnClickSpotPrev();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{6, 4})) << "behind the spot just selected";
    tower->OnClickSpotMin();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{6, 4, 2}));
    // With the event still on, Next from spot 2 would pass the finished 3 and select 4.
    tower->EndEvent();
    tower->OnClickSpotNext();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{6, 4, 2})) << "the event has ended";
}

}  // namespace TowerViewAreaTests
}  // namespace

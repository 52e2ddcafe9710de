#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/KeepAspect.h"
#include "engine/layout/LayoutPass.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/layout/SafeAreaFit.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {
namespace LayoutTests {

using Engine::Rect;
using Engine::Vec2;

void expectBox(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class LayoutTest : public UiTests::UiFixture {};

struct Placement {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;
};

struct ScreenCase {
    int width;
    int height;
    Engine::ScaleMode mode;
    float factor;  // what the scaler gives on this screen
};

// Each placement on each screen, under a constant scale of 2 and scaled from a 1000 x 2000 reference
// halfway between width and height: the expected box is worked out from the anchors by hand.
TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesUnderBothScalersOnTwoScreens) {
    const Placement placements[] = {
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
        {"upper right by its own corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}},
        {"a band across the middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 60}},
    };
    const ScreenCase screens[] = {
        {1000, 2000, Engine::ScaleMode::ConstantPixels, 2.0f},
        {500, 1000, Engine::ScaleMode::ConstantPixels, 2.0f},
        {1000, 2000, Engine::ScaleMode::ScaleWithScreen, 1.0f},
        {500, 1000, Engine::ScaleMode::ScaleWithScreen, 0.5f},
        {2000, 1000, Engine::ScaleMode::ScaleWithScreen, 1.0f},  // twice as wide, half as tall
    };
    for (const ScreenCase& screen : screens) {
        Engine::Screen::SetSize(screen.width, screen.height);
        Engine::Canvas* canvas = UiTests::AddOverlayCanvas();
        auto* scaler = canvas->GetSceneObject()->AddComponent<Engine::ScreenScaler>();
        scaler->SetMode(screen.mode);
        scaler->SetScaleFactor(2.0f);
        scaler->SetReferenceSize({1000, 2000});
        scaler->SetMatch(0.5f);
        for (const Placement& p : placements) {
            Engine::LayoutRect* rect = UiTests::AddRect(canvas, p.name);
            rect->SetAnchorMin(p.anchorMin);
            rect->SetAnchorMax(p.anchorMax);
            rect->SetPivot(p.pivot);
            rect->SetAnchoredPosition(p.position);
            rect->SetSizeDelta(p.sizeDelta);
        }
        Frames(1);
        const float f = screen.factor;
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), f);
        const Rect expected[] = {
            {10 * f, 20 * f, 100 * f, 50 * f},
            {20 * f, 20 * f, w - 40 * f, h - 40 * f},
            {w - 110 * f, h - 110 * f, 100 * f, 100 * f},
            {0, h / 2 + 30 * f, w, 60 * f},
        };
        auto children = canvas->GetTransform()->Children();
        ASSERT_EQ(children.size(), 4u);
        for (size_t i = 0; i < children.size(); ++i) {
            expectBox(UiTests::WorldBox(children[i]->GetLayoutRect()), expected[i],
                      std::string(placements[i].name) + " on " + std::to_string(screen.width) + "x" +
                          std::to_string(screen.height) + " scaled by " + std::to_string(f));
        }
        Engine::Destroy(canvas->GetSceneObject());
        Frames(1);
    }
}

// One scaler through a turned screen and changed settings: each change is taken up at the next frame,
// and a factor set on the canvas by hand is put back.
TEST_F(LayoutTest, AScalersFactorFollowsTheScreenAndItsSettingsFromFrameToFrame) {
    Engine::Screen::SetSize(1000, 2000);
    Engine::Canvas* canvas = UiTests::AddOverlayCanvas();
    auto* scaler = canvas->GetSceneObject()->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({500, 1000});
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);

    Engine::Screen::SetSize(2000, 1000);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4.0f) << "the screen turned, matched by width";
    scaler->SetMatch(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f) << "matched by height";
    scaler->SetReferenceSize({1000, 250});
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4.0f);
    canvas->SetScaleFactor(3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 4.0f);
    scaler->SetMode(Engine::ScaleMode::ConstantPixels);
    scaler->SetScaleFactor(1.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
}

TEST_F(LayoutTest, AParentsNewSizeMovesItsChildrenByTheirAnchorsAtTheNextPass) {
    Engine::LayoutRect* parent = UiTests::AddRect(UiTests::AddOverlayCanvas());
    parent->SetSize(200, 100);
    Engine::LayoutRect* child = UiTests::AddRect(parent);
    child->SetAnchorMin({1, 0});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 0.5f});
    child->SetSizeDelta({20, -10});
    Frames(1);
    EXPECT_EQ(child->Size(), (Vec2{20, 90}));
    EXPECT_EQ(child->GetTransform()->LocalPosition().x, 100);

    parent->SetSize(300, 50);
    EXPECT_EQ(child->Height(), 90) << "the child waits for the pass";
    child->GetTransform()->SetHasChanged(false);
    Frames(1);
    EXPECT_EQ(child->Size(), (Vec2{20, 40}));
    EXPECT_EQ(child->GetTransform()->LocalPosition().x, 150);
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(child->GetTransform()->HasChanged());

    child->GetTransform()->SetHasChanged(false);
    Frames(2);
    EXPECT_FALSE(child->GetTransform()->HasChanged()) << "frames without changes touch nothing";
    EXPECT_EQ(Engine::LayoutPass::QueuedCount(), 0);

    child->GetTransform()->SetLocalPosition({140, 5, 0});
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{-10, 5})) << "the transform's position is the truth";
    EXPECT_EQ(child->OffsetMin(), (Vec2{-30, 10}));
    EXPECT_EQ(child->OffsetMax(), (Vec2{-10, 0}));
    child->SetOffsetMin({-40, 10});
    EXPECT_EQ(child->OffsetMax(), (Vec2{-10, 0})) << "the other corner stays";
    EXPECT_EQ(child->Width(), 30);
}

struct GridCase {
    Engine::GridCorner corner;
    Engine::GridAxis axis;
    int index;
    int column;
    int row;
};

// Seven cells of 10 x 10, 2 apart, at most three to a row, inside a padding of 1 on the left and 3 on top.
TEST_F(LayoutTest, AGridWithAColumnLimitFillsItsCellsFromItsStartCorner) {
    const GridCase cases[] = {
        {Engine::GridCorner::UpperLeft, Engine::GridAxis::Horizontal, 0, 0, 0},
        {Engine::GridCorner::UpperLeft, Engine::GridAxis::Horizontal, 4, 1, 1},
        {Engine::GridCorner::UpperLeft, Engine::GridAxis::Horizontal, 6, 0, 2},
        {Engine::GridCorner::LowerRight, Engine::GridAxis::Horizontal, 0, 2, 2},
        {Engine::GridCorner::LowerRight, Engine::GridAxis::Horizontal, 6, 2, 0},
        {Engine::GridCorner::UpperLeft, Engine::GridAxis::Vertical, 4, 1, 1},
        {Engine::GridCorner::UpperLeft, Engine::GridAxis::Vertical, 6, 2, 0},
    };
    for (const GridCase& c : cases) {
        Engine::LayoutRect* gridRect = UiTests::AddRect(UiTests::AddOverlayCanvas());
        gridRect->SetPivot({0, 1});
        auto* grid = gridRect->GetSceneObject()->AddComponent<Engine::GridLayout>();
        grid->SetCellSize({10, 10});
        grid->SetSpacing({2, 2});
        grid->SetPadding({1, 0, 3, 0});
        grid->SetConstraint(Engine::GridConstraint::FixedColumnCount, 3);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        gridRect->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(
            Engine::FitMode::PreferredSize, Engine::FitMode::PreferredSize);
        for (int i = 0; i < 7; ++i) {
            UiTests::AddRect(gridRect, "cell")->SetSize(3, 3);
        }
        Frames(1);
        EXPECT_EQ(gridRect->Size(), (Vec2{35, 37})) << "three columns and rows with their padding";
        Engine::LayoutRect* cell = gridRect->GetTransform()->GetChild(c.index)->GetLayoutRect();
        Engine::Vec3 p = cell->GetTransform()->LocalPosition();
        expectBox({p.x - 5, p.y - 5, 10, 10},
                  {1.0f + 12.0f * c.column, -3.0f - 12.0f * c.row - 10.0f, 10, 10},
                  "cell " + std::to_string(c.index) + " from corner " + std::to_string(int(c.corner)) +
                      " along axis " + std::to_string(int(c.axis)));
        Engine::Destroy(gridRect->GetTransform()->Root()->GetSceneObject());
        Frames(1);
    }
}

// A column fitted to its content holds a row fitted to its own and a fixed leaf; a change in the row's
// deepest leaf reaches the outer fitter in the same pass.
TEST_F(LayoutTest, NestedFittersFollowALeafThatChanges) {
    Engine::LayoutRect* outer = UiTests::AddRect(UiTests::AddOverlayCanvas(), "outer");
    auto* column = outer->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    column->SetPadding({5, 5, 5, 5});
    column->SetSpacing(4);
    column->SetForcesChildExpand(false, false);
    outer->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::PreferredSize,
                                                                          Engine::FitMode::PreferredSize);
    Engine::LayoutRect* inner = UiTests::AddRect(outer, "inner");
    auto* row = inner->GetSceneObject()->AddComponent<Engine::RowLayout>();
    row->SetSpacing(2);
    inner->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::PreferredSize,
                                                                          Engine::FitMode::PreferredSize);
    auto leaf = [](Engine::LayoutRect* parent, Vec2 preferred) {
        auto* sizes = UiTests::AddRect(parent, "leaf")->GetSceneObject()->AddComponent<Engine::LayoutSizes>();
        sizes->SetPreferredSize(preferred.x, preferred.y);
        return sizes;
    };
    Engine::LayoutSizes* wide = leaf(inner, {30, 10});
    leaf(inner, {20, 15});
    Engine::LayoutRect* fixed = leaf(outer, {40, 8})->GetTransform()->GetLayoutRect();
    Frames(1);
    EXPECT_EQ(inner->Size(), (Vec2{52, 15}));
    EXPECT_EQ(outer->Size(), (Vec2{62, 37}));
    EXPECT_EQ(fixed->GetTransform()->LocalPosition().y, outer->LocalRect().YMax() - 5 - 15 - 4 - 4);

    wide->SetPreferredSize(50, 30);
    Frames(1);
    EXPECT_EQ(inner->Size(), (Vec2{72, 30}));
    EXPECT_EQ(outer->Size(), (Vec2{82, 52}));
    EXPECT_EQ(Engine::LayoutPass::QueuedCount(), 0);
}

TEST_F(LayoutTest, KeepAspectFitsInsideOrCoversItsParent) {
    Engine::LayoutRect* parent = UiTests::AddRect(UiTests::AddOverlayCanvas());
    parent->SetSize(400, 100);
    Engine::LayoutRect* picture = UiTests::AddRect(parent);
    auto* aspect = picture->GetSceneObject()->AddComponent<Engine::KeepAspect>();
    aspect->SetAspectRatio(2.0f);
    aspect->SetMode(Engine::AspectMode::FitInParent);
    Frames(1);
    EXPECT_EQ(picture->Size(), (Vec2{200, 100}));
    aspect->SetMode(Engine::AspectMode::EnvelopeParent);
    Frames(1);
    EXPECT_EQ(picture->Size(), (Vec2{400, 200}));
    parent->SetSize(400, 400);
    Frames(1);
    EXPECT_EQ(picture->Size(), (Vec2{800, 400})) << "a new parent size is followed";
}

TEST_F(LayoutTest, ASafeAreaPanelFollowsTheSafeArea) {
    Engine::LayoutRect* panel = UiTests::AddRect(UiTests::AddOverlayCanvas());
    panel->GetSceneObject()->AddComponent<Engine::SafeAreaFit>();
    panel->SetSizeDelta({0, 0});
    Engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Frames(1);
    expectBox(UiTests::WorldBox(panel), {0, 100, 1000, 1800}, "portrait with a notch");
    Engine::Screen::SetSize(2000, 1000);
    Engine::Screen::SetSafeArea({80, 0, 1840, 1000});
    Frames(1);
    expectBox(UiTests::WorldBox(panel), {80, 0, 1840, 1000}, "turned to landscape");
}

TEST_F(LayoutTest, BadNumbersAreRefusedAndLoggedAndTheLastGoodValuesStay) {
    TestSupport::LogCapture log;
    Engine::LayoutRect* rect = UiTests::AddRect(UiTests::AddOverlayCanvas());
    rect->SetSize(50, 60);
    auto* row = rect->GetSceneObject()->AddComponent<Engine::RowLayout>();
    row->SetSpacing(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rect->SetSizeDelta({nan, 10});
    rect->SetSize(std::numeric_limits<float>::infinity(), 1);
    rect->SetAnchoredPosition({nan, nan});
    row->SetSpacing(-2);
    row->SetSpacing(nan);
    auto* sizes = UiTests::AddRect(rect)->GetSceneObject()->AddComponent<Engine::LayoutSizes>();
    sizes->SetPreferredSize(nan, 5);
    Frames(1);
    EXPECT_EQ(rect->Size(), (Vec2{50, 60}));
    EXPECT_EQ(row->Spacing(), 3);
    EXPECT_LT(sizes->Along(0).preferred, 0) << "nothing was taken";
    EXPECT_EQ(log.Errors().size(), 6u);
}

TEST_F(LayoutTest, ScreenPointsLandOnACameraCanvasThroughItsCamera) {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("camera");
    cameraObject->GetTransform()->SetPosition({3, 4, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(10);
    Engine::Canvas* canvas = UiTests::AddOverlayCanvas();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenCamera);
    canvas->SetWorldCamera(camera);
    Engine::LayoutRect* button = UiTests::AddRect(canvas);
    button->SetSize(200, 100);
    button->SetAnchoredPosition({100, 0});
    Frames(1);
    EXPECT_EQ(canvas->GetTransform()->GetLayoutRect()->Size(), (Vec2{1000, 2000}));
    auto local = button->ScreenPointToLocal({650, 1020}, camera);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 50, 0.01f);
    EXPECT_NEAR(local->y, 20, 0.01f);
    EXPECT_TRUE(button->Contains({650, 1020}, camera));
    EXPECT_FALSE(button->Contains({350, 1020}, camera));
    Engine::Vec3 center = canvas->GetTransform()->Position();
    EXPECT_NEAR(center.x, 3, 1e-4f);
    EXPECT_NEAR(center.z, 90, 1e-4f) << "at the plane distance in front of the camera";
}

}  // namespace LayoutTests
}  // namespace

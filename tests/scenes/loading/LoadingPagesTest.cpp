/*
 * Builds a row of eighteen cards in a scroll area and checks which arrows show as the centred card
 * changes. The centring component reports through onFinished, which the test routes to the
 * controller's OnScrollFinish, and the controller's arrow clicks in turn move that same component.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/loading/LoadingProfileController.h"
#include "support/EngineFixture.h"
#include "ui/widgets/CenterOnChild.h"

namespace {
namespace LoadingPagesTests {

using Brevant::Scenes::Loading::LoadingProfileController;

using LoadingPagesTest = TestSupport::EngineFixture;

TEST_F(LoadingPagesTest, TheArrowsHideAtTheEndsOfTheRow) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Profile");
    auto* controller = root->AddComponent<LoadingProfileController>();
    controller->context.Initialize();
    Engine::SceneObject* view = Engine::SceneObject::Create("View", root->GetTransform());
    auto* area = view->AddComponent<Engine::ScrollArea>();
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", view->GetTransform());
    area->SetContent(Engine::LayoutRect::Ensure(grid));
    grid->AddComponent<Engine::RowLayout>();
    // Equal widths keep the expected offsets simple: the middle of card n lies n * 100 + 50 from
    // the start of the row.
    for (int card = 0; card < 18; ++card) {
        Engine::SceneObject* face = Engine::SceneObject::Create("Card", grid->GetTransform());
        face->AddComponent<Engine::LayoutSizes>()->SetPreferredSize(100.0f, 100.0f);
    }
    auto* center = view->AddComponent<Brevant::UI::CenterOnChild>();
    center->scrollRect = area;
    center->Init();
    center->onFinished = [controller] { controller->OnScrollFinish(); };
    controller->center = center;
    Engine::SceneObject* left = Engine::SceneObject::Create("Left", root->GetTransform());
    Engine::SceneObject* right = Engine::SceneObject::Create("Right", root->GetTransform());
    controller->objArrowLeft = left;
    controller->objArrowRight = right;

    // The first card, one in the middle and the last. Card 17 must stay the final case, because
    // the clicks after the loop start from it.
    const struct {
        int index;
        bool left;
        bool right;
    } cases[] = {{0, false, true}, {5, true, true}, {17, true, false}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.index);
        center->CenterOnNoAnim(at.index);
        EXPECT_EQ(left->ActiveSelf(), at.left);
        EXPECT_EQ(right->ActiveSelf(), at.right);
        // The row moves left as the index grows: -50 for card 0, -550 for card 5, -1750 for card
        // 17.
        EXPECT_FLOAT_EQ(grid->GetComponent<Engine::LayoutRect>()->AnchoredPosition().x,
                        -50.0f - at.index * 100.0f);
    }
    controller->OnClickScrollRight();
    // Unlike CenterOnNoAnim, whose result is read at once, a click is given twenty frames before
    // the centre is read.
    Frames(20);
    EXPECT_EQ(center->GetCenterNo(), 17) << "no card beyond the last";
    controller->OnClickScrollLeft();
    Frames(20);
    EXPECT_EQ(center->GetCenterNo(), 16);
    EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());
}

}  // namespace LoadingPagesTests
}  // namespace

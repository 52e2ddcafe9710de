#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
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
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", root->GetTransform());
    for (int card = 0; card < 18; ++card) {
        Engine::SceneObject::Create("Card", grid->GetTransform())
            ->GetTransform()
            ->SetLocalPosition({card * 100.0f, 0, 0});
    }
    auto* center = root->AddComponent<Brevant::UI::CenterOnChild>();
    center->grid = grid->GetTransform();
    center->content = grid->GetTransform();
    center->onFinished = [controller] { controller->OnScrollFinish(); };
    controller->center = center;
    Engine::SceneObject* left = Engine::SceneObject::Create("Left", root->GetTransform());
    Engine::SceneObject* right = Engine::SceneObject::Create("Right", root->GetTransform());
    controller->objArrowLeft = left;
    controller->objArrowRight = right;

    const struct {
        int index;
        bool left;
        bool right;
    } cases[] = {{0, false, true}, {5, true, true}, {17, true, false}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.index);
        center->CenterOn(at.index);
        EXPECT_EQ(left->ActiveSelf(), at.left);
        EXPECT_EQ(right->ActiveSelf(), at.right);
        EXPECT_FLOAT_EQ(grid->GetTransform()->LocalPosition().x, -at.index * 100.0f);
    }
    controller->OnClickScrollRight();
    EXPECT_EQ(center->CenteredIndex(), 17) << "no card beyond the last";
    controller->OnClickScrollLeft();
    EXPECT_EQ(center->CenteredIndex(), 16);
}

}  // namespace LoadingPagesTests
}  // namespace

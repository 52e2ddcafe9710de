#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "scenes/loading/LoadingProfileController.h"
#include "scenes/loading/LoadingProfileLogic.h"
#include "scenes/loading/LoadingTumbleonLogic.h"
#include "storage/kvs/KvsManager.h"
#include "support/EngineFixture.h"
#include "ui/widgets/CenterOnChild.h"

namespace {
namespace LoadingPagesTests {

using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::Loading::LoadingProfileController;
using Brevant::Scenes::Loading::LoadingProfileLogic;
using Brevant::Scenes::Loading::LoadingTumbleonLogic;
using Personal = LoadingProfileLogic::Personal;

class LoadingPagesTest : public TestSupport::EngineFixture {
protected:
    static void store(Personal personal) {
        LoadingProfileLogic::DisplayedMember member(20001, personal, 2, 4);
        KvsManager::Instance().SetData(member);
    }
};

TEST_F(LoadingPagesTest, TheCardsRunThroughTheSecondGroupAndThenTheFirstWithTheirPictureKeys) {
    LoadingProfileLogic logic;
    logic.Initialize();
    ASSERT_EQ(logic.ListDisplayMember.size(), 18u);
    const struct {
        std::size_t index;
        std::int32_t memberId;
        std::int32_t group;
        std::int32_t unit;
    } cards[] = {{0, 20001201, 2, 4}, {8, 20001205, 2, 4}, {9, 10001101, 1, 1}, {17, 10001107, 1, 2}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.index);
        const auto& member = logic.ListDisplayMember[card.index];
        EXPECT_EQ(member.memberId, card.memberId);
        EXPECT_EQ(member.groupId, card.group);
        EXPECT_EQ(member.unitId, card.unit);
    }
}

TEST_F(LoadingPagesTest, TheRowCentresOnTheStoredCharacterAndOnTheFirstCardForAnyOther) {
    LoadingProfileLogic fresh;
    fresh.Initialize();
    EXPECT_EQ(fresh.GetPersonNo(), 0) << "nothing stored";
    EXPECT_FALSE(fresh.IsAssetsExist()) << "no member stored";

    const struct {
        Personal stored;
        int card;
    } cases[] = {
        {Personal::Cadwin, 8}, {Personal::Bexi, 13}, {Personal::Tamsel, 17}, {static_cast<Personal>(401), 0}};
    for (const auto& choice : cases) {
        SCOPED_TRACE(static_cast<int>(choice.stored));
        store(choice.stored);
        LoadingProfileLogic logic;
        logic.Initialize();
        EXPECT_EQ(logic.GetPersonNo(), choice.card);
    }
}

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

TEST_F(LoadingPagesTest, SmallCharactersShowOnlyWhenAllThreeWereDrawn) {
    LoadingTumbleonLogic fresh;
    fresh.Initialize();
    EXPECT_FALSE(fresh.IsAssetsExist()) << "a first run shows none";

    LoadingTumbleonLogic::DisplayedTumbleon drawn;
    drawn.leftMemberID = 20001201;
    drawn.centerMemberID = 0;
    drawn.rightMemberID = 10001101;
    KvsManager::Instance().SetData(drawn);
    LoadingTumbleonLogic stored;
    stored.Initialize();
    EXPECT_EQ(stored.GetDisplayedTumbleon().rightMemberID, 10001101);
    EXPECT_FALSE(stored.IsAssetsExist()) << "a character without a school member stored 0";
}

}  // namespace LoadingPagesTests
}  // namespace

/*
 * Checks that the event play guide opens as a close-only popup for one page and as a Next/Back
 * popup for several. SetUp registers a hand-built template in a scene's assets, which Open later
 * finds and builds. The tests then work the guide through the buttons of the surrounding frame and
 * read the page number back from the carousel. Callbacks made with Record leave their names in
 * calls, which shows whether the guide has reported its close.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollArea.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/PopupFixture.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/dialogs/UIDialogTutorialPage.h"
#include "ui/popup/UIPopupInner.h"

namespace UITests {
namespace {
namespace EventPlayGuideTests {

using Brevant::UI::UIDialogEventPlayGuide;
using ::testing::ElementsAre;

// Enough frames for a page move to end; the page number is compared only after they have run.
constexpr int kMoveFrames = 20;

// A scene whose assets hold the guide's template: a carousel of pages 300 wide.
class UIDialogEventPlayGuideTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto* assets =
            Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = "PreGameScene";
        auto page = std::make_shared<Engine::Template>("Page", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(300.0f, 200.0f);
            root.AddComponent<Brevant::UI::UIDialogTutorialPage>();
        });
        // The page template is captured by value, so the shared pointer keeps it alive after SetUp
        // has returned and the guide is built.
        assets->Assets.push_back(
            std::make_shared<Engine::Template>("UIDialogEventPlayGuide", [page](Engine::SceneObject& root) {
                root.AddComponent<Brevant::UI::UIPopupInner>();
                auto* guide = root.AddComponent<UIDialogEventPlayGuide>();
                auto* view = root.AddComponent<Brevant::UI::UIDialogEventPlayGuideView>();
                guide->view = view;
                Engine::SceneObject* area = Engine::SceneObject::Create("Scroll", root.GetTransform());
                // The scroll area has the size of one page, 300 by 200, so moving by one page
                // moves the content by the full width of the area.
                Engine::LayoutRect::Ensure(area)->SetSize(300.0f, 200.0f);
                auto* scroll = area->AddComponent<Engine::ScrollArea>();
                Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", area->GetTransform());
                scroll->SetContent(Engine::LayoutRect::Ensure(grid));
                grid->AddComponent<Engine::RowLayout>();
                view->transGrid = grid->GetTransform();
                view->pagePrefab = page;
                view->center = area->AddComponent<Brevant::UI::CenterOnChild>();
                view->center->scrollRect = scroll;
            }));
    }

    // Needs an open popup: the search result is dereferenced unchecked, so the tests first assert
    // that Open returned a guide.
    static UIPopupFramePrefab& frame() {
        return *Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    }
    static bool closeShown() { return frame().BottomClose().GetSceneObject()->ActiveSelf(); }
};

TEST_F(UIDialogEventPlayGuideTest, OnePageOpensCloseOnly) {
    UIDialogEventPlayGuide* guide = UIDialogEventPlayGuide::Open({1}, "遊び方", 501, Record("didOK"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(frame().GetData().popupMode, Mode::CloseOnly);
    EXPECT_EQ(frame().TitleText(), "遊び方");
    EXPECT_TRUE(closeShown());
    frame().BottomClose().Press();
    Frames(60);
    EXPECT_THAT(calls, ElementsAre("didOK"));
}

TEST_F(UIDialogEventPlayGuideTest, ThreePagesArePagedWithNextAndBackWhichFollowThePage) {
    UIDialogEventPlayGuide* guide = UIDialogEventPlayGuide::Open({1, 2, 3}, "遊び方", 501, Record("didOK"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(frame().GetData().popupMode, Mode::NormalAndYesNo);
    EXPECT_EQ(frame().ButtonYesText(), "次へ");
    EXPECT_EQ(guide->view->transGrid->ChildCount(), 3);
    const struct {
        int page;
        bool next;
        bool back;
    } steps[] = {{0, true, false}, {1, true, true}, {2, false, true}};
    // Each pass checks a page and then presses Next: page 0 leads to 1, and 1 to 2. The last pass
    // presses Next on page 2, where the button is disabled, so the guide has to stay there.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        EXPECT_EQ(guide->view->center->GetCenterNo(), step.page);
        EXPECT_EQ(frame().ButtonYes().Interactable(), step.next);
        EXPECT_EQ(frame().ButtonNo().Interactable(), step.back);
        frame().ButtonYes().Press();
        Frames(kMoveFrames);
    }
    EXPECT_TRUE(closeShown());
    EXPECT_TRUE(Layer()->GetIsPopupViewing()) << "Next never closes the guide";
    // Back from page 2 lands on 1, which also proves that the extra press of Next did not move the
    // carousel.
    frame().ButtonNo().Press();
    Frames(kMoveFrames);
    EXPECT_EQ(guide->view->center->GetCenterNo(), 1);
    EXPECT_TRUE(frame().ButtonYes().Interactable());
    EXPECT_TRUE(calls.empty()) << "Back pages, it does not close";
}

}  // namespace EventPlayGuideTests
}  // namespace
}  // namespace UITests

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/defines/GameDefine.h"
#include "framework/FrameworkFixture.h"
#include "framework/startup/PageSceneBootView.h"
#include "framework/startup/SceneBootController.h"

namespace FrameworkTests {
namespace {
namespace SceneBootTests {

using Brevant::Core::Scene::PageSceneBootView;
using Brevant::Core::Scene::SceneBootController;
using Brevant::Define::GameDefine;

constexpr float kFadeIn = 0.2f;
constexpr float kDisplay = 0.3f;
constexpr float kFadeOut = 0.2f;

// A boot scene of its own with `pages` logo pages, and an opening scene that counts its loads.
class SceneBootTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Engine::SceneManager::Register("SceneOpening", [this] {
            ++openings;
            Engine::SceneObject::Create("Opening");
        });
    }

    // The factory runs during the load, so views is still empty when this returns. Pages go to the
    // controller and to views in the same order, which makes a test's page index the order of
    // showing.
    void useBoot(int pages) {
        Engine::SceneManager::Register("SceneBoot", [this, pages] {
            Engine::SceneObject* root = Engine::SceneObject::Create("SceneBoot");
            auto* controller = root->AddComponent<SceneBootController>();
            for (int i = 0; i < pages; ++i) {
                Engine::SceneObject* page = Engine::SceneObject::Create("Page", root->GetTransform());
                auto* view = page->AddComponent<PageSceneBootView>();
                view->canvasGroup = page->AddComponent<Engine::OpacityGroup>();
                view->fadeInTime = kFadeIn;
                view->displayTime = kDisplay;
                view->fadeOutTime = kFadeOut;
                controller->pageView.emplace_back(view);
                views.push_back(view);
            }
        });
        Engine::SceneManager::LoadSceneAsync("SceneBoot");
    }

    bool shown(int page) const { return views[static_cast<size_t>(page)]->GetSceneObject()->ActiveSelf(); }
    float alpha(int page) const { return views[static_cast<size_t>(page)]->canvasGroup->Alpha(); }

    int openings = 0;
    std::vector<Engine::Ref<PageSceneBootView>> views;
};

TEST_F(SceneBootTest, ThreePagesShowOneAfterAnotherAndAskForTheOpeningOnceAfterTheLast) {
    Engine::Screen::SetSize(1080, 1920);
    useBoot(3);
    // The size is checked first because shown() indexes the vector. Waiting for the second page to
    // be hidden makes sure the controller has taken over, as new objects may still be active
    // before that.
    ASSERT_TRUE(FramesUntil([this] { return views.size() == 3 && shown(0) && !shown(1); }));
    EXPECT_EQ(GameDefine::GameScreenWidth(), 1080);
    EXPECT_EQ(GameDefine::GameScreenHeight(), 1920);
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));

    Frames(FramesFor(kFadeIn + kDisplay / 2));
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    ASSERT_TRUE(FramesUntil([this] { return shown(1); }));
    EXPECT_FALSE(shown(0));
    EXPECT_FLOAT_EQ(alpha(0), 0.0f);
    ASSERT_TRUE(FramesUntil([this] { return shown(2); }));
    EXPECT_EQ(openings, 0) << "not before the third page has ended";
    ASSERT_TRUE(FramesUntil([this] { return openings > 0; }));
    // A further second would reveal a second load of the opening.
    Frames(FramesFor(1.0));
    EXPECT_EQ(openings, 1);
}

TEST_F(SceneBootTest, ASkipDuringTheFadeInEndsThePageAtOnceAndItsWaitsNeverFire) {
    useBoot(2);
    ASSERT_TRUE(FramesUntil([this] { return views.size() == 2 && shown(0) && !shown(1); }));
    // Two frames bring the page into its fade, so the zero alpha after the skip comes from the
    // skip and not from a fade that never began.
    Frames(2);
    ASSERT_GT(alpha(0), 0.0f);
    views[0]->OnSkip();
    EXPECT_FALSE(shown(0));
    EXPECT_FLOAT_EQ(alpha(0), 0.0f);
    EXPECT_TRUE(shown(1)) << "the next page at once";
    // The skipped page's fade and waits are gone: the second page runs its own course alone.
    Frames(FramesFor(kFadeIn + kDisplay / 2));
    EXPECT_FALSE(shown(0));
    EXPECT_FLOAT_EQ(alpha(0), 0.0f);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(openings, 0);
    // With the first page skipped, the opening may come only once the second page has ended by
    // itself.
    ASSERT_TRUE(FramesUntil([this] { return openings > 0; }));
    EXPECT_EQ(openings, 1);
}

TEST_F(SceneBootTest, ABootSceneWithoutPagesGoesToTheOpeningAtOnce) {
    useBoot(0);
    // The limit of 60 frames keeps a scene without pages from passing after a long wait.
    ASSERT_TRUE(FramesUntil([this] { return openings > 0; }, 60));
    EXPECT_EQ(openings, 1);
}

}  // namespace SceneBootTests
}  // namespace
}  // namespace FrameworkTests

/*
 * Checks how the stage background view loads its two layers and passes animation states on to
 * them. The fixture replaces both loaders with functions that note the requested id and queue the
 * answer, and Arrive delivers the queue, so a test decides what happens before, between and after
 * the answers. State set before a layer has arrived is dropped, not remembered. The background
 * takes each state it is given, while the effect layer stays in its highest state once there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "player/stages/Music.h"
#include "puzzle/view/effects/StageBgView.h"
#include "support/EngineFixture.h"

namespace {
namespace StageBgViewTests {

using Brevant::App::ClientData::Music;
using Brevant::Scenes::Puzzle::StageBgView;
using Effect = StageBgView::AnimationStateEffect;

// A background template whose state machine, on a child, reads "bgAnim".
std::shared_ptr<Engine::Template> bgTemplate(const char* name) {
    // The function runs when the template is instantiated and builds the child then. The state has
    // no clip, because the tests read only the integer parameter.
    return std::make_shared<Engine::Template>(name, [](Engine::SceneObject& root) {
        Engine::AnimatorLayer layer;
        layer.states = {{"Normal", nullptr}};
        Engine::SceneObject::Create("look", root.GetTransform())
            ->AddComponent<Engine::StateAnimator>()
            ->SetGraph(std::make_shared<Engine::AnimationGraph>(
                std::vector<Engine::AnimatorParameter>{{"bgAnim", Engine::AnimatorParameterKind::Int}},
                std::vector<Engine::AnimatorLayer>{layer}));
    });
}

class StageBgViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = Engine::SceneObject::Create("StageBgView")->AddComponent<StageBgView>();
        view->stageBgRoot = Engine::SceneObject::Create("bg root")->GetTransform();
        view->stageBgEffectRoot = Engine::SceneObject::Create("effect root")->GetTransform();
        // Each loader answers when the test says so.
        view->loadStageBg = [this](int32_t id, auto onLoad) {
            // The id is noted at once but the answer is only queued, with its own copy of the
            // callback, so it can outlive this call and even the view.
            asked.push_back(id);
            pending.push_back([onLoad] { onLoad(bgTemplate("stagebg")); });
        };
        view->loadStageBgEffect = [this](int32_t id, auto onLoad) {
            // The sign tells the two loaders apart in one list: stage 7 is noted as 7 for the
            // background and -7 for the effect.
            asked.push_back(-id);
            pending.push_back([onLoad] { onLoad(bgTemplate("stagebgeffect")); });
        };
        Music::StageRow row;
        row.stageMstId = 7;
        music = std::make_unique<Music>(row);
    }
    // Runs the queued answers in the order they were asked for, then empties the queue so that
    // none is delivered twice. An answer must not start another load, as adding to the vector
    // would invalidate this loop.
    void Arrive() {
        for (auto& answer : pending) {
            answer();
        }
        pending.clear();
    }

    StageBgView* view = nullptr;
    std::unique_ptr<Music> music;
    std::vector<int32_t> asked;
    std::vector<std::function<void()>> pending;
};

TEST_F(StageBgViewTest, TheBackgroundFollowsShowtimeOnceItHasArrivedAndTheEffectLayerStaysAtGaugeFull) {
    view->Load(nullptr);
    view->LoadEffect(nullptr);
    EXPECT_TRUE(asked.empty()) << "no stage, nothing asked";
    view->Load(music.get());
    view->LoadEffect(music.get());
    EXPECT_EQ(asked, (std::vector<int32_t>{7, -7}));
    view->SetAnimation(1);
    view->SetAnimationEffect(2);
    EXPECT_EQ(view->AnimStateEffect(), Effect::Normal) << "ignored before the layer arrives";

    Arrive();
    ASSERT_NE(view->animator.Get(), nullptr);
    ASSERT_NE(view->animatorEffect.Get(), nullptr);
    // The animator sits on the template's child, so the instantiated background is its parent and
    // the view's root is one step further up.
    EXPECT_EQ(view->animator->GetSceneObject()->GetTransform()->Parent()->Parent(), view->stageBgRoot.Get());
    // The 1 set before arrival was not kept: the new layer starts at 0 until SetAnimation is
    // called again.
    EXPECT_EQ(view->animator->GetInteger("bgAnim"), 0);
    view->SetAnimation(1);
    EXPECT_EQ(view->animator->GetInteger("bgAnim"), 1);
    // The first three steps show that 1 and 0 can follow each other freely; after 2, asking for 1
    // or 0 still shows 2.
    for (const auto& [state, shown] : {std::pair{1, 1}, {0, 0}, {2, 2}, {1, 2}, {0, 2}}) {
        view->SetAnimationEffect(state);
        EXPECT_EQ(view->animatorEffect->GetInteger("bgAnim"), shown) << state;
    }
    EXPECT_EQ(view->AnimStateEffect(), Effect::GuageMax);
}

TEST_F(StageBgViewTest, AnAnswerAfterTheViewHasGoneOrWithNothingShowsNothing) {
    // This loader answers inside the call and with no template, so the view is left without an
    // animator and the SetAnimation below must cope with that.
    view->loadStageBg = [](int32_t, auto onLoad) { onLoad(nullptr); };
    view->Load(music.get());
    EXPECT_EQ(view->animator.Get(), nullptr);
    view->SetAnimation(1);

    view->LoadEffect(music.get());
    // The view is about to go, so the root is held separately to count its children after the late
    // answer.
    const Engine::Ref<Engine::Transform> root = view->stageBgEffectRoot;
    Engine::Destroy(view->GetSceneObject());
    Frames(1);
    Arrive();
    EXPECT_EQ(root->ChildCount(), 0);
}

}  // namespace StageBgViewTests
}  // namespace

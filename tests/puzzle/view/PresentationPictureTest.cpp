/*
 * Renders two animated moments of the puzzle view into a small window on a virtual display and
 * compares the captured frame with a stored picture. Each test builds its objects and clips by
 * hand, starts the effect through the view code, runs a fixed number of frames and captures. The
 * frame count decides the picture, since 12 frames stand for 0.2 s and 18 for 0.3 s. The fixture
 * opens display, window, camera and canvas in that order before a test adds objects, and closes
 * them in reverse dependency order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "SkillObjects.h"
#include "ViewFixture.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/effects/EffectSkillBasic.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace PresentationPictures {

using namespace Brevant::Scenes::Puzzle;

// Side of the window in pixels. The camera's size is derived from it, so changing it changes the
// framing and both reference pictures.
constexpr int kSize = 64;

// A straight line from `from` at 0 s to `to` at `seconds`. `path` names the animated child; an
// empty path means the animator's own object, as the line-up's icons use it.
Engine::ClipCurve curve(const char* path, Engine::ClipProperty property, float from, float to,
                        float seconds) {
    return {path, property, "", Engine::Curve::Linear({{0.0f, from}, {seconds, to}})};
}

// Wraps a single layer. The parameters must be declared here for controllers and transitions to
// address them by name.
std::shared_ptr<const Engine::AnimationGraph> graph(std::vector<Engine::AnimatorParameter> parameters,
                                                    Engine::AnimatorLayer layer) {
    return std::make_shared<Engine::AnimationGraph>(std::move(parameters),
                                                    std::vector<Engine::AnimatorLayer>{layer});
}

// Over a dark camera of one world unit per 100 pixels, an overlay canvas of one unit per pixel, on a
// window of 64 pixels square.
class PresentationPictureTest : public ::ViewTests::ViewFixture {
protected:
    // The skip returns before the base set-up and before `display` is filled, and TearDown relies
    // on that to know there is nothing to undo.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ViewFixture::SetUp();
        display.emplace(kSize * 2, kSize * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kSize, kSize));
        // The orthographic size is half the visible height: 64 * 0.01 / 2 = 0.32 units, so the
        // window spans 0.64 units and one pixel is 0.01.
        TestSupport::AddMainCamera({0.1f, 0.1f, 0.12f, 1.0f})->SetOrthographicSize(kSize * 0.01f / 2.0f);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // TearDown runs after a skip too, when the base was never set up; an empty `display` tells
        // that case. Otherwise the backend is detached first, and SDL's video quits before the
        // display goes, because its connection needs the X server alive.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            ViewFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    Engine::ImageWidget* Image(Engine::Transform* parent, const char* name, Engine::Vec2 at,
                               Engine::Vec2 size, Engine::Color color) const {
        auto* image = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::ImageWidget>();
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(image->GetSceneObject());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        image->SetColor(color);
        return image;
    }

    // The texture is plain white, so `color` alone decides the shade. The casts drop fractions
    // while the sprite's rectangle keeps them, so pass whole numbers of pixels.
    static Engine::WorldSprite* Plate(Engine::Transform* parent, const char* name, float width, float height,
                                      Engine::Color color) {
        auto* plate = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::WorldSprite>();
        auto white = std::make_shared<Engine::Texture>(static_cast<int>(width), static_cast<int>(height),
                                                       Engine::Color32{255, 255, 255, 255});
        plate->SetSprite(std::make_shared<Engine::Sprite>(white, Engine::Rect{0, 0, width, height}));
        plate->SetColor(color);
        return plate;
    }

    ::testing::AssertionResult Matches(const char* reference) const {
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no frame";
        }
        return TestSupport::MatchesReference(*picture, reference);
    }

    // Empty when the test was skipped; filled before anything that needs a screen is made.
    std::optional<TestSupport::VirtualDisplay> display;
    Engine::Canvas* canvas = nullptr;
};

// A band that sweeps across the screen in half a second with the skill's face above it: 0.2 s in, the
// band stands left of the middle.
TEST_F(PresentationPictureTest, ACutInMidAnimation) {
    auto clip = ::ViewTests::EventClip("CutIn", 0.5f, false, {{0.5f, "animEndFlag"}});
    // The visible range is -0.32 to 0.32, so the band's centre starts and ends outside the screen.
    // At 0.2 s it has covered 0.4 of the way: -0.64 + 1.28 * 0.4 = -0.128.
    clip->AddCurve(curve("Band", Engine::ClipProperty::PositionX, -0.64f, 0.64f, 0.5f));
    clip->AddCurve(curve("Face", Engine::ClipProperty::ScaleX, 0.5f, 1.5f, 0.5f));
    Engine::AnimatorLayer layer;
    layer.states = {{"CutIn", clip}};
    Engine::SceneObject* root = Engine::SceneObject::Create("cut-in");
    Engine::WorldSprite* band = Plate(root->GetTransform(), "Band", 32, 16, {0.95f, 0.55f, 0.2f, 1.0f});
    // Sorting order 1 puts the face over the band where they overlap. At 0.2 s its width scale is
    // 0.5 + 1.0 * 0.4 = 0.9.
    Plate(root->GetTransform(), "Face", 16, 16, {0.3f, 0.6f, 1.0f, 1.0f})->SetSortingOrder(1);
    auto* animator = root->AddComponent<Engine::StateAnimator>();
    // The two integers are declared but the layer has no transition, so the one state plays on
    // whatever they are set to.
    animator->SetGraph(graph({{"animPattern", Engine::AnimatorParameterKind::Int},
                              {"animState", Engine::AnimatorParameterKind::Int}},
                             layer));
    root->AddComponent<SkillAnimController>();
    auto* effect = root->AddComponent<EffectSkillBasic>();
    effect->SetDontDestroy(true);
    effect->Init(nullptr, {0.0f, 0.0f, 0.0f}, 1, false, nullptr);
    Frames(12);
    // The band moves about 0.043 per frame (1.28 in 30 frames), so a tolerance of 0.03 catches a
    // sweep that is a single frame early or late. Checking the number first also tells a timing
    // error from a drawing error.
    EXPECT_NEAR(band->GetTransform()->LocalPosition().x, -0.128f, 0.03f);
    EXPECT_TRUE(Matches("puzzle/view/references/skill_cutin.png"));
}

// The ready-go's banner growing at the top and the line-up's three icons below it, started 0.2 s
// apart and each growing in 0.3 s: 0.3 s in, the first is whole, the second half grown.
TEST_F(PresentationPictureTest, TheReadyGoWithTheLineUp) {
    auto ready = std::make_shared<Engine::KeyframeClip>("ready", 0.6f, false);
    // The banner reaches full width at 0.3 s, the moment of the picture, while the clip itself
    // lasts 0.6 s, so its state is still playing then.
    ready->AddCurve(curve("Banner", Engine::ClipProperty::ScaleX, 0.0f, 1.0f, 0.3f));
    Engine::AnimatorLayer directionLayer;
    directionLayer.states = {{"direction_ready", ready}};
    Engine::SceneObject* direction = Engine::SceneObject::Create("direction", canvas->GetTransform());
    Image(direction->GetTransform(), "Banner", {0, 18}, {52, 12}, {1.0f, 0.85f, 0.2f, 1.0f});
    direction->AddComponent<Engine::StateAnimator>()->SetGraph(
        graph({{"animSkip", Engine::AnimatorParameterKind::Bool},
               {"animSkipStart", Engine::AnimatorParameterKind::Bool}},
              directionLayer));
    direction->AddComponent<DirectionAnimController>();
    direction->SetActive(false);
    view->_DirectionAnimator = direction;

    auto* lineUp = Engine::SceneObject::Create("line-up", canvas->GetTransform())
                       ->AddComponent<AnimStartDirectionSupport>();
    const Engine::Color colours[] = {
        {0.9f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.85f, 0.4f, 1.0f}, {0.35f, 0.5f, 1.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        // The centres lie at x -18, 0 and 18; at 14 wide the icons leave gaps of 4, and their
        // colours differ so that a swapped order shows in the picture.
        Engine::ImageWidget* icon =
            Image(lineUp->GetTransform(), "icon", {-18.0f + 18.0f * static_cast<float>(i), -8.0f}, {14, 14},
                  colours[i]);
        auto grow = std::make_shared<Engine::KeyframeClip>("grow", 0.3f, false);
        grow->AddCurve(curve("", Engine::ClipProperty::ScaleY, 0.0f, 1.0f, 0.3f));
        // A constant scale of 0 keeps an icon invisible while it waits, so one that has not been
        // started leaves no trace in the picture.
        auto hidden = std::make_shared<Engine::KeyframeClip>("hidden", 0.1f, false);
        hidden->AddCurve(curve("", Engine::ClipProperty::ScaleY, 0.0f, 0.0f, 0.1f));
        Engine::AnimatorLayer iconLayer;
        iconLayer.states = {{"Wait", hidden}, {"AnimStartSup05Out", grow}};
        // An icon leaves its waiting state when `supStartAnim` equals 1, so the moment it is set
        // decides when that icon begins to grow.
        iconLayer.transitions = {{"Wait",
                                  "AnimStartSup05Out",
                                  {{"supStartAnim", Engine::ConditionMode::Equals, 1.0f}},
                                  false,
                                  1.0f,
                                  0.0f}};
        auto* animator = icon->GetSceneObject()->AddComponent<Engine::StateAnimator>();
        animator->SetGraph(graph({{"supStartAnim", Engine::AnimatorParameterKind::Int}}, iconLayer));
        // The list holds the icons from left to right, and their starts are spaced by
        // `startInterval`. With 0.2 s between them the third is due at 0.4 s and is still hidden
        // in the picture.
        lineUp->animator.emplace_back(animator);
    }
    lineUp->startInterval = 0.2f;
    lineUp->arrangeAnimDelay = 0.2f;
    lineUp->arrangeTime = 0.3f;
    view->_suportAnimator = lineUp;
    ScenePuzzleView::InitArgs args;
    // Both animators are handed to the view before Init and the start call, so the ready-go finds
    // them in place.
    view->Init(args);
    view->PlayDirectionAnimReadyGo(false, nullptr);
    Frames(18);
    EXPECT_TRUE(Matches("puzzle/view/references/ready_go_line_up.png"));
}

}  // namespace PresentationPictures
}  // namespace

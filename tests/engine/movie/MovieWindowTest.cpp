/*
 * Plays the sample movie through a real SDL window on a virtual X display and compares one
 * captured frame with a stored reference image. The controller writes into a material that the
 * quad also draws with, and the loop steps both by fixed frames, so the same picture is due on
 * each run. The display has to outlive the window, which sets the order of the teardown.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>

#include "MovieFixture.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/movie/MovieController.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"

namespace MovieTests {
namespace {

constexpr int kWindowWidth = 90;
constexpr int kWindowHeight = 160;

class MovieWindowTest : public RenderTests::RenderFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            // Skipping in SetUp keeps the test body from running, but TearDown still runs, with
            // display_ empty; resetting an empty optional does nothing.
            GTEST_SKIP() << "Xvfb is not installed";
        }
        RenderFixture::SetUp();
        display_.emplace(kWindowWidth * 2, kWindowHeight * 2);
        ASSERT_TRUE(display_->Started()) << display_->Failure();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        display_.reset();
    }

private:
    std::optional<TestSupport::VirtualDisplay> display_;
};

// The sample movie's picture a frame after one second, on a quad that fills a window of half its size.
TEST_F(MovieWindowTest, AFrameOfTheMovieFillsItsQuadInAWindow) {
    // SDL reads this hint when its video starts, so it has to be set before the window opens.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    Engine::Screen::SetSize(kWindowWidth, kWindowHeight);
    Engine::WindowBackend::Options options;
    options.softwareRenderer = true;
    auto window = Engine::WindowBackend::Open(options);
    // Checked before the move below, which gives the window to the loop.
    ASSERT_TRUE(window);
    Engine::Loop::SetBackend(std::move(window));

    RenderTests::AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    Engine::SceneObject* quad = Engine::SceneObject::Create("quad");
    quad->GetTransform()->SetLocalScale({kWindowWidth / 100.0f, kWindowHeight / 100.0f, 1.0f});
    auto material = std::make_shared<Engine::Material>();
    quad->AddComponent<Engine::QuadRenderer>()->SetSharedMaterial(material);
    auto* controller = quad->AddComponent<Engine::MovieController>();
    controller->SetMaterial(material);
    controller->SetFile(SampleMovie());
    controller->Play();
    // Eight steps of 0.125 make the second; the extra one comes on top of them. The movie lasts
    // two seconds, so it must still be playing.
    Engine::Loop::StepFrames(1 + 8, kStep);
    ASSERT_EQ(controller->Status(), Engine::MoviePlayStatus::Playing);

    auto picture = RenderTests::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "engine/movie/references/sample_at_1s.png"));
    Engine::Loop::SetBackend(nullptr);
}

}  // namespace
}  // namespace MovieTests

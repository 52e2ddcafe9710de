/*
 * Sets up what a test needs to draw into a real window: SDL video, a window backend handed to the
 * loop, and a tagged main camera. Each failure comes back as an assertion result with SDL's error
 * text, so the calling test can report it.
 */
#include "support/VirtualWindow.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/backend/sdl/WindowBackend.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TestSupport {

testing::AssertionResult OpenVirtualWindow(int width, int height) {
    // Must come before the video start below, which reads the hint and tries the drivers in this
    // order, X11 first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return testing::AssertionFailure() << SDL_GetError();
    }
    Engine::Screen::SetSize(width, height);
    Engine::WindowBackend::Options options;
    options.softwareRenderer = true;
    std::unique_ptr<Engine::WindowBackend> window = Engine::WindowBackend::Open(options);
    if (!window) {
        return testing::AssertionFailure() << "no window opened: " << SDL_GetError();
    }
    Engine::Loop::SetBackend(std::move(window));
    return testing::AssertionSuccess();
}

Engine::Camera* AddMainCamera(Engine::Color background) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
    eye->SetTag(Engine::Camera::kMainCameraTag);
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(background);
    return camera;
}

}  // namespace TestSupport

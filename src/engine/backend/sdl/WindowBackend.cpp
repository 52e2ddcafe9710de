#include "engine/backend/sdl/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/loop/Screen.h"

namespace Engine {
namespace {

constexpr const char* kDisplayDrivers = "x11,wayland";

[[gnu::cold]] void logSdlFailure(const char* what) {
    Log::Error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

WindowBackend::WindowBackend(SDL_Window* window, std::unique_ptr<SdlDrawDevice> device)
    : window_(window), device_(std::move(device)) {}

WindowBackend::~WindowBackend() {
    device_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<WindowBackend> WindowBackend::Open(const Options& options) {
    // Without a display SDL would fall back to its invisible drivers and report a window that nobody
    // sees; only the display drivers count, unless the environment names a driver itself.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kDisplayDrivers);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logSdlFailure("Cannot start SDL's video");
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Screen::Width(), Screen::Height(), SDL_WINDOW_RESIZABLE);
    if (!window) {
        logSdlFailure("Cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        logSdlFailure("Cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(
        new WindowBackend(window, std::make_unique<SdlDrawDevice>(renderer)));
}

void WindowBackend::PollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        translator_.Handle(event);
    }
}

void WindowBackend::Present() {
    SDL_RenderPresent(device_->Renderer());
}

}  // namespace Engine

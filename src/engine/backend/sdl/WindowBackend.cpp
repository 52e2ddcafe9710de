#include "engine/backend/sdl/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/loop/Screen.h"

namespace Engine {
namespace {

constexpr const char* kDisplayDrivers = "x11,wayland";

// Once no part of SDL is in use any more, SDL's own leftovers (its desktop bus connection among them)
// go too.
void quitVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

[[gnu::cold]] void logSdlFailure(const char* what) {
    Log::Error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

WindowBackend::WindowBackend(SDL_Window* window, std::unique_ptr<SdlDrawDevice> device)
    : window_(window), device_(std::move(device)) {}

WindowBackend::~WindowBackend() {
    device_.reset();
    SDL_DestroyWindow(window_);
    quitVideo();
}

std::unique_ptr<WindowBackend> WindowBackend::Open(const Options& options) {
    // Without a display SDL would fall back to its invisible drivers and report a window that nobody
    // sees; only the display drivers count, unless the environment names a driver itself.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kDisplayDrivers);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logSdlFailure("Cannot start SDL's video");
        quitVideo();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Screen::Width(), Screen::Height(), SDL_WINDOW_RESIZABLE);
    if (!window) {
        logSdlFailure("Cannot open a window");
        quitVideo();
        return nullptr;
    }
    // SDL would otherwise put the software renderer's picture on the screen through OpenGL.
    if (options.softwareRenderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        logSdlFailure("Cannot draw into the window");
        SDL_DestroyWindow(window);
        quitVideo();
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

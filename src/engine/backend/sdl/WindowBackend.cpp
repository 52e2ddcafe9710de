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

// A centred window opens on the first display.
constexpr int kDisplayOpenedOn = 0;

// The size asked for, else the screen's fitted into the usable part of the display (the screen's own
// when the display cannot tell its size).
WindowScale::Size windowSize(const WindowBackend::Options& options, WindowScale::Size screen) {
    if (options.size) {
        return *options.size;
    }
    SDL_Rect usable{};
    if (!options.fitDisplay || SDL_GetDisplayUsableBounds(kDisplayOpenedOn, &usable) != 0) {
        return screen;
    }
    return WindowScale::FitToDisplay(screen, usable.h);
}

}  // namespace

WindowBackend::WindowBackend(SDL_Window* window, std::unique_ptr<SdlDrawDevice> device, WindowScale scale)
    : window_(window), device_(std::move(device)), translator_(scale) {}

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
    const WindowScale::Size screen{Screen::Width(), Screen::Height()};
    const WindowScale::Size size = windowSize(options, screen);
    const WindowScale scale(screen, size);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(kDisplayOpenedOn),
                                          SDL_WINDOWPOS_CENTERED_DISPLAY(kDisplayOpenedOn), size.width,
                                          size.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        logSdlFailure("Cannot open a window");
        quitVideo();
        return nullptr;
    }
    // A window of another shape gives the screen its shape.
    const WindowScale::Size shown = scale.ScreenFor(size);
    Screen::SetSize(shown.width, shown.height);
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
        new WindowBackend(window, std::make_unique<SdlDrawDevice>(renderer), scale));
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

#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/WindowScale.h"
#include "engine/backend/sdl/SdlDrawDevice.h"
#include "engine/backend/sdl/SdlEventTranslator.h"

namespace Engine {

// A window on the display showing the screen, drawn into by an SDL renderer and presented at the end of
// each frame. It is the screen's size unless told another, or to fit the display: then the screen is
// drawn scaled (WindowScale), and a window of another shape gives the screen that shape. Its events
// become touches, the back key, typed text, screen sizes, the application's pause (minimised) and focus,
// and the quit request at the start of each frame.
class WindowBackend final : public Backend {
public:
    struct Options {
        std::string title = "Brevant";
        // SDL's software renderer draws the same pixels as the offscreen backend, whatever the display.
        bool softwareRenderer = false;
        // The window's size in the display's pixels.
        std::optional<WindowScale::Size> size;
        // Without a size: the screen's shape, as large as the display it opens on lets it be.
        bool fitDisplay = false;
    };

    // None when SDL's video cannot start or the window cannot be made; SDL's reason is logged.
    static std::unique_ptr<WindowBackend> Open(const Options& options);
    static std::unique_ptr<WindowBackend> Open() { return Open(Options{}); }
    ~WindowBackend() override;

    void PollInput() override;
    DrawDevice* Device() override { return device_.get(); }
    void Present() override;

    SDL_Window* Window() const { return window_; }

private:
    WindowBackend(SDL_Window* window, std::unique_ptr<SdlDrawDevice> device, WindowScale scale);

    SDL_Window* window_;
    std::unique_ptr<SdlDrawDevice> device_;
    SdlEventTranslator translator_;
};

}  // namespace Engine

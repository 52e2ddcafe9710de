#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlDrawDevice.h"

namespace Engine {

// Draws each frame into a picture in memory with SDL's software renderer; needs no display. Tests read
// the frames back through ScreenCapture. There is no input but what is injected.
class OffscreenBackend final : public Backend {
public:
    // A picture of the screen's size, or of the size given. None when SDL cannot make one; SDL's
    // reason is logged.
    static std::unique_ptr<OffscreenBackend> Create();
    static std::unique_ptr<OffscreenBackend> Create(int width, int height);
    ~OffscreenBackend() override;

    DrawDevice* Device() override { return device_.get(); }
    SdlDrawDevice& SdlDevice() { return *device_; }

private:
    OffscreenBackend(SDL_Surface* surface, std::unique_ptr<SdlDrawDevice> device);

    SDL_Surface* surface_;
    std::unique_ptr<SdlDrawDevice> device_;
};

}  // namespace Engine

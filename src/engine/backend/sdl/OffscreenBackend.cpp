/*
 * Makes a surface in memory and a software renderer drawing into it, and gives both to one
 * backend, which holds the renderer through its draw device.
 */
#include "engine/backend/sdl/OffscreenBackend.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Screen.h"

namespace Engine {

OffscreenBackend::OffscreenBackend(SDL_Surface* surface, std::unique_ptr<SdlDrawDevice> device)
    : surface_(surface), device_(std::move(device)) {}

OffscreenBackend::~OffscreenBackend() {
    // The renderer draws into the surface, so it has to end first; left to the member's own
    // destructor, it would end after the surface was freed.
    device_.reset();
    SDL_FreeSurface(surface_);
}

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create() {
    return Create(Screen::Width(), Screen::Height());
}

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        // No backend owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<OffscreenBackend>(
        new OffscreenBackend(surface, std::make_unique<SdlDrawDevice>(renderer)));
}

}  // namespace Engine

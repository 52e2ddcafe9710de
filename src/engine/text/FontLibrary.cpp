/*
 * Starts SDL_ttf on first request and shares it through a counted pointer, held by the session's
 * state and by each Font. TTF_Quit runs when the last holder lets go.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace Engine {
namespace {

struct FontLibraryState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::shared_ptr<FontLibrary> library;
    bool failed = false;
};

}  // namespace

std::shared_ptr<FontLibrary> FontLibrary::Acquire() {
    auto& state = Session::Current().Get<FontLibraryState>();
    if (!state.library && !state.failed) {
        // SDL_ttf counts its starts, so each session's start is matched by one shut-down.
        if (TTF_Init() == 0) {
            state.library = std::shared_ptr<FontLibrary>(new FontLibrary());
        } else {
            // The failure is remembered, so later calls return null without another attempt or log
            // line.
            state.failed = true;
            Log::Error(std::string("The font library cannot start: ") + TTF_GetError());
        }
    }
    return state.library;
}

FontLibrary::~FontLibrary() {
    TTF_Quit();
}

}  // namespace Engine

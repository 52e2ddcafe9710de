#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

namespace Brevant::UI {

// A picture from an address the server or the social network hands out (a player's icon). Only an
// https address is fetched, and only an answer that stayed on https is used: the engine follows a
// redirect from https to http, so an answer that ends on http is dropped. A body over MaxBytes is cut
// off while it streams in; a body that is no picture gives none.
class WebPicture {
public:
    static constexpr std::uint64_t MaxBytes = 1024 * 1024;
    // None when the picture could not be had.
    using OnPicture = std::function<void(std::shared_ptr<Engine::Texture>)>;

    // Calls onPicture once when the fetch ends, or never when the routine is stopped before.
    static Engine::Routine Fetch(std::string url, OnPicture onPicture);
    // The whole picture as a sprite with its pivot at the lower left corner.
    static std::shared_ptr<Engine::Sprite> WholeFromLowerLeft(std::shared_ptr<Engine::Texture> texture);
};

}  // namespace Brevant::UI

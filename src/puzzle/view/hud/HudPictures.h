#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Brevant::Scenes::Puzzle {

// The pictures the heads-up display asks the asset manager for; each calls back once, with the
// picture or with none, and not at all without an asset manager.
class HudPictures {
public:
    using Callback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
    // Asks for the picture of an id.
    using Loader = std::function<void(int32_t id, Callback)>;

    // A member's face, as the pieces show it.
    static void LoadFace(int32_t memberId, Callback onLoad);
    // An event's picture.
    static void LoadEvent(int32_t eventId, Callback onLoad);
};

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events {

// The macaron event page laid over the pre-game's view, as big as the screen it scales to: so far the
// chance-time button beside the pre-game's centre button.
class UIEventMacaronTemplate {
public:
    static constexpr const char* Directory = "Event";
    static constexpr const char* Name = "UIEvent";
    static constexpr const char* ChanceTimeText = "チャンスタイム";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Events

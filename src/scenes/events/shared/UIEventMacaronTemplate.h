#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events {

// The macaron event page laid over the pre-game's view, as big as the screen it scales to: its mission
// panel with the gauge and count-up over the pre-game's upper half, and the chance-time button beside the
// pre-game's centre button.
class UIEventMacaronTemplate {
public:
    static constexpr const char* Directory = "Event";
    static constexpr const char* Name = "UIEvent";
    static constexpr const char* ChanceTimeText = "チャンスタイム";
    static constexpr const char* MissionLabel = "ミッション";
    static constexpr const char* NextText = "次へ";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Events

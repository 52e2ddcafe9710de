#pragma once

#include <cstdint>

namespace Brevant::Define {

class UIDefine {
public:
    // The drag distance from which scrolling lists take a touch as a drag.
    static constexpr float DefaultEnableDragAmount = 50.0f;

    // Ordering numbers of the screen layers.
    enum class Priority : int32_t {
        GachaConfirm = 7951,
        Dialog = 8191,
        Fade = 24575,
        Connencting = 28671,
        DebugPanel = 2120,
        DebugMenu = 999,
        HelpPopup = 9,
    };
};

}  // namespace Brevant::Define

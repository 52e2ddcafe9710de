/*
 * Gives the popup frames one set of modes with explicit 32-bit values, 0 to 7; a frame's data
 * starts out as Normal.
 */
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Brevant::UI {

// Base of the popup frames.
class UIPopupFramePrefabBase : public Engine::Component {
public:
    enum class EnumPopupMode : int32_t {
        Normal = 0,
        BottomHide = 1,
        CloseOnly = 2,
        YesNo = 3,
        NormalBottomBlockHide = 4,
        NormalLineMini = 5,
        TopBottomLineMini = 6,
        NormalAndYesNo = 7,
    };
};

}  // namespace Brevant::UI

#pragma once

#include <optional>

#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

// Which parts of a frame a mode shows: on, off, or as the template has them (none).
struct PopupModeLayout {
    using Shown = std::optional<bool>;

    Shown bottomBlock;
    Shown yesAndNo;
    Shown bottomClose;
    Shown bottomLine;

    // None for a value outside the modes, which changes nothing.
    static std::optional<PopupModeLayout> Of(UIPopupFramePrefabBase::EnumPopupMode mode);
};

}  // namespace Brevant::UI

/*
 * Maps a popup mode to the parts it switches, as a plain table without state.
 */
#include "ui/popup/PopupModeLayout.h"

namespace Brevant::UI {

std::optional<PopupModeLayout> PopupModeLayout::Of(UIPopupFramePrefabBase::EnumPopupMode mode) {
    using Mode = UIPopupFramePrefabBase::EnumPopupMode;
    constexpr Shown On = true;
    constexpr Shown Off = false;
    constexpr Shown Kept = std::nullopt;
    switch (mode) {
        case Mode::Normal:
            // The order is bottom block, yes and no, bottom close, bottom line: Normal shows the
            // block and the close, hides the buttons and leaves the line alone.
            return PopupModeLayout{On, Off, On, Kept};
        case Mode::BottomHide:
            return PopupModeLayout{Kept, Off, Off, On};
        case Mode::CloseOnly:
            return PopupModeLayout{Off, Kept, On, On};
        case Mode::YesNo:
            return PopupModeLayout{On, On, Off, Kept};
        case Mode::NormalBottomBlockHide:
            return PopupModeLayout{Off, Kept, On, Kept};
        case Mode::NormalLineMini:
            return PopupModeLayout{Kept, Off, Kept, Kept};
        case Mode::TopBottomLineMini:
            return PopupModeLayout{Off, Kept, Kept, On};
        case Mode::NormalAndYesNo:
            return PopupModeLayout{On, On, On, Off};
    }
    // Reached by a number cast to the enum that matches no case.
    return std::nullopt;
}

}  // namespace Brevant::UI

#pragma once

namespace Brevant::Scenes::Puzzle {

// The pause popup, as the skills see it: whether it is open, which holds the first wait of a timed
// skill.
class UIPopupPause {
public:
    static bool IsOpened();
    static void SetIsOpened(bool opened);
    // Held while the application is in the background with the popup up.
    static bool IsSuspend();
    static void SetIsSuspend(bool suspend);
};

}  // namespace Brevant::Scenes::Puzzle

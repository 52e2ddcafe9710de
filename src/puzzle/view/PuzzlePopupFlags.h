#pragma once

namespace Brevant::Scenes::Puzzle {

// What the skills, the board and the display need to know of the puzzle's popups: whether the pause
// popup is open (which holds a timed skill's first wait and refuses the help and special-skill buttons),
// whether the player chose to leave from it, and whether the encore offer is up. The popups themselves
// (`UIPopupPause`, `UIPopupEncoreConfirm`) set them.
class PuzzlePopupFlags {
public:
    static bool IsPauseOpened();
    static void SetPauseOpened(bool opened);
    // Held from a confirmed stop until the next stage start.
    static bool IsPauseSuspend();
    static void SetPauseSuspend(bool suspend);
    static bool IsEncoreOpened();
    static void SetEncoreOpened(bool opened);
};

}  // namespace Brevant::Scenes::Puzzle

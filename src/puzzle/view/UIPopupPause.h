#pragma once

namespace Brevant::Scenes::Puzzle {

// The pause popup, as the skills see it: whether it is open, which holds the first wait of a timed
// skill.
class UIPopupPause {
public:
    static bool IsOpened();
    static void SetIsOpened(bool opened);
};

}  // namespace Brevant::Scenes::Puzzle

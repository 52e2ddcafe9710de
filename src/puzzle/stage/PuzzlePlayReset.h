#pragma once

namespace Brevant::Scenes::Puzzle {

// What every play's set-up puts back before the play's first draw, so that nothing a play left
// behind (a skill's rates, a closed gate, a held timer) reaches the next one.
class PuzzlePlayReset {
public:
    // Reseeds the play's generator from the server clock, then resets the play modifiers, the smallest
    // erasable chain, the timer hold and the touch gate, in that order.
    static void ResetForPlay();
};

}  // namespace Brevant::Scenes::Puzzle

#pragma once

namespace Brevant::Scenes::Puzzle {

// Builds the "ScenePuzzle" scene: the controller with its view, the heads-up display, the block stopper,
// the card-skill readouts, the marks the light spheres fly to, the effects' layers, the camera and canvas
// the board is seen through, and the puzzle's popup contents where the popups look for them.
class ScenePuzzleBuilder {
public:
    static void Build();
};

}  // namespace Brevant::Scenes::Puzzle

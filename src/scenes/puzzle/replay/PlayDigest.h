#pragma once

#include <string>

namespace Brevant::Scenes::Puzzle {

class ScenePuzzle;

// A short fingerprint of where a play stands: the game state, the model's counters and clock, the
// play's generator, and every piece of the board with its member, kind, group and exact position. Two
// plays that share it every 60 frames ran alike.
class PlayDigest {
public:
    static std::string Of(ScenePuzzle& scene);
};

}  // namespace Brevant::Scenes::Puzzle

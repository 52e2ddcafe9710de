#pragma once

#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::Scenes::Puzzle {

// The tint behind the board. Until it is drawn it keeps the showtime switches it is given.
class UIPuzzle : public Engine::Component {
public:
    void SetFeverMode(bool isFever) { calls_.Add("SetFeverMode", isFever); }

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle

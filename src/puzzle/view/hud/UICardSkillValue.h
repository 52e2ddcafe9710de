#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::Scenes::Puzzle {

// The pop-up of a card skill's bonus score. Until it is drawn it keeps the bonuses it is given.
class UICardSkillValue : public Engine::Component {
public:
    void PlayValue(uint64_t bonus) { calls_.Add("PlayValue", bonus); }

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle

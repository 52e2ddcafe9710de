#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// The small-character animations of the presentation. So far only the speech kinds the stage sends.
class AnimStateReset {
public:
    enum class EMessageType : int32_t {
        eStart = 0,
        eFin = 1,
        eShowTime = 2,
        eClear = 3,
        eChain = 4,
        eCombo = 5,
        eScore = 6,
        eGold = 7,
        eCount = 8,
        eNon = 99,
    };
};

}  // namespace Brevant::Scenes::Puzzle

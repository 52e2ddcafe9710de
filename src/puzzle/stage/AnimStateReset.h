#pragma once

#include <cstdint>

namespace Brevant::Puzzle {

// The small-character animations of the presentation. So far only the message kinds that the stage's
// counters send them.
class AnimStateReset {
public:
    enum class EMessageType : int32_t { eShowTime = 2 };
};

}  // namespace Brevant::Puzzle

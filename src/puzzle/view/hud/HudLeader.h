#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleView;

// The leader of the player's current team as the counters of the heads-up display see it: whose level
// opens their milestone voices and whose voice bank speaks them.
class HudLeader {
public:
    // Whether the leader's level is above `level`; never in the skill viewer or without a team.
    static bool OpensVoicesAbove(int32_t level);
    // The leader's milestone voice through the view, which may drop it while another voice plays.
    static void PlayVoice(const Engine::Ref<ScenePuzzleView>& view, Define::SoundDefine::VoiceCuePreset cue,
                          AnimStateReset::EMessageType message);
    // The voice bank of the leader's member id; empty without a team.
    static std::string VoiceBank();
};

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"

namespace Brevant::Scenes::Puzzle {

// The puzzle's view, a component of the puzzle scene, as the board reaches it: a member's voice with the
// small character's animation. Until the presentation plays them it keeps what it was asked to play, so
// the board's wiring shows.
class ScenePuzzleView : public Engine::Component {
public:
    struct VoicePlay {
        std::string voiceBank;
        Define::SoundDefine::VoiceCuePreset cue{};
        AnimStateReset::EMessageType message{};
        int32_t memberId = 0;
    };

    void PlayVoiceAndAnimation(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                               AnimStateReset::EMessageType message, int32_t memberId) {
        played_.push_back({voiceBank, cue, message, memberId});
    }

    const std::vector<VoicePlay>& Played() const { return played_; }

private:
    std::vector<VoicePlay> played_;
};

}  // namespace Brevant::Scenes::Puzzle

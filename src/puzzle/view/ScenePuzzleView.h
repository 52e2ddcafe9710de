#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Puzzle {

class BlockGroupContainer;

// The puzzle's view, a component of the puzzle scene, as the board reaches it: a member's voice with the
// small character's animation, and the links between linked pieces. Until the presentation plays them it
// keeps the voices it was asked to play, so the board's wiring shows; the links it lays as lines with
// their tap triggers, so taps on links work without the presentation.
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

    // Each frame: every visible link of a group of two or more pieces as a line of the option's width
    // between its pieces, with a trigger of the line's size tagged "BlockLine" on the "Line" layer, so a
    // tap on a line reaches the board. Lines no link needs this frame are put away and take no tap.
    void DrawChainLine(const BlockGroupContainer& groups);
    // Every line object made so far, in use or put away; they are the view's children.
    const std::vector<Engine::SceneObject*>& ChainLines() const { return chainLines_; }

private:
    Engine::SceneObject* chainLine(size_t index);

    std::vector<VoicePlay> played_;
    std::vector<Engine::SceneObject*> chainLines_;
};

}  // namespace Brevant::Scenes::Puzzle

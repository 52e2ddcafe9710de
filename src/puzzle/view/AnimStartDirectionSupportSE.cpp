/*
 * Turns named animation events into panel sounds, with the leader check made at the moment of
 * playing.
 */
#include "puzzle/view/AnimStartDirectionSupportSE.h"

#include <string_view>

#include "puzzle/stage/StageServices.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Define::SoundDefine;

void playIfLeader(bool isLeader, SoundDefine::MainPuzzle cue) {
    if (isLeader) {
        StageServices::PlayPreset(cue);
    }
}

}  // namespace

void AnimStartDirectionSupportSE::PlatSeComaA() const {
    playIfLeader(isLeader, SoundDefine::MainPuzzle::SeGameStartComaA);
}

void AnimStartDirectionSupportSE::PlatSeComaB() const {
    playIfLeader(isLeader, SoundDefine::MainPuzzle::SeGameStartComaB);
}

void AnimStartDirectionSupportSE::PlatSeComaC() const {
    playIfLeader(isLeader, SoundDefine::MainPuzzle::SeGameStartComaC);
}

void AnimStartDirectionSupportSE::PlatSeComaD() const {
    playIfLeader(isLeader, SoundDefine::MainPuzzle::SeGameStartComaD);
}

// The names must match the animation's event names exactly, spelling included. A known name
// returns true even on an icon that is not the leader's, where nothing sounds; an unknown one
// returns false.
bool AnimStartDirectionSupportSE::OnAnimationEvent(const Engine::AnimationEvent& event) {
    const std::string_view name = event.name;
    if (name == "PlatSeComaA") {
        PlatSeComaA();
    } else if (name == "PlatSeComaB") {
        PlatSeComaB();
    } else if (name == "PlatSeComaC") {
        PlatSeComaC();
    } else if (name == "PlatSeComaD") {
        PlatSeComaD();
    } else {
        return false;
    }
    return true;
}

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <cstdint>

#include "engine/core/Session.h"
#include "player/TutorialStep.h"

namespace Brevant::App::ClientData {

// Where the player stands in the beginner tutorial, for the screens that show it differently.
class Tutorial {
public:
    // The gold the tutorial's first draw costs, shown as already owned until the draw is behind.
    static constexpr std::uint64_t GachaPrice = 30000;

    static bool IsTutorialEnd() { return state().ended; }
    static TutorialStep Tutorialstep() { return state().step; }
    static void Set(TutorialStep step, bool ended) {
        state().step = step;
        state().ended = ended;
    }

private:
    struct State {
        TutorialStep step = TutorialStep::End;
        bool ended = true;
    };
    static State& state() { return Engine::Session::Current().Get<State>(); }
};

}  // namespace Brevant::App::ClientData

#pragma once

namespace Brevant::App::ClientData {

// The beginner tutorial's progress as far as the boost items read it; the step machine joins it with
// the tutorial.
class Tutorial {
public:
    // The tutorial mission stage is cleared (the server's isStageClear).
    bool IsTutorialStageEnd = false;
};

}  // namespace Brevant::App::ClientData

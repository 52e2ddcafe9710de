#pragma once

namespace Solvane::Common {

// Stands in for the editor's play-mode facts outside the editor: the game is always playing.
class EditorApplicationVariables {
public:
    static constexpr bool isPlayingOrWillChangePlaymode = true;
    static void Initialize() {}
};

}  // namespace Solvane::Common

#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Puzzle {

// The puzzle's popup templates, as the scene's asset set under "Puzzle/Popup" holds them: the pause
// popup, the encore offer and the jewel-use confirmation.
class PuzzlePopupTemplates {
public:
    static constexpr const char* DirectoryName = "Puzzle/Popup";

    static std::vector<std::shared_ptr<Engine::Asset>> Make();
};

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Puzzle {

// The object templates of the encore offer ("Puzzle/Popup/UIPopupEncore": its four groups, high score
// or mission progress by ticket or by jewels, each with its texts) and of the jewel-use confirmation
// ("Puzzle/Popup/UIPopupEncoreConfirmation": the price, the jewels held, the free and paid rows, and the
// currency-history and transaction-terms links bound to their handlers).
class UIPopupEncoreTemplate {
public:
    static constexpr float Width = 560.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeConfirmation();
};

}  // namespace Brevant::Scenes::Puzzle

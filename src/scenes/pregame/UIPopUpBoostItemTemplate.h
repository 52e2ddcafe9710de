#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The contents of the item-use confirmation: five item rows, six spending rows (all hidden until
// filled, more made when needed), the comment and the links to the gold history and the terms.
class UIPopUpBoostItemTemplate {
public:
    static constexpr int ItemRows = 5;
    static constexpr int SpendingRows = 6;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeItemRow();
    static std::shared_ptr<Engine::Template> MakeSpendingRow();
};

}  // namespace Brevant::App::PreGame

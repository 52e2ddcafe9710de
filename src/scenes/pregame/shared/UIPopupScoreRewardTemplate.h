#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The contents of the score reward popup: the week's best and total, the tab pair and ranking button,
// the time left, and the two ladders of four rows in view, with their row templates. The pre-game and
// the result screen each register their own copy under their own path.
class UIPopupScoreRewardTemplate {
public:
    static constexpr float Width = 620.0f;
    static constexpr float RowHeight = 110.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeWeeklyRow();
    static std::shared_ptr<Engine::Template> MakeHighScoreRow();
    static std::shared_ptr<Engine::Template> MakeHighScoreItem();
};

}  // namespace Brevant::App::PreGame

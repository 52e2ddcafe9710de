#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Cards {

// The card skill list's contents ("Card/UIPopupCardSkillList": a column of rows, each the skill's icon
// beside its name, requirement and effect, and the empty-list mark), for the reference portrait screen;
// the screens that open the list put it in their "Card" set.
class UIPopupCardSkillListTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 104.0f;
    static constexpr const char* NoSkillKey = "Card_0015";

    static std::shared_ptr<Engine::Asset> Make();
};

}  // namespace Brevant::Scenes::Cards

#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Cards {

// The contents of the card sort and filter popup ("Card/UIPopupCardSort"): the top view with the sort
// key's list, the order pair, the seven rarity stars, the state filters and the buttons to the skill
// view and to the reset, and the skill view with the six passive-skill kinds and its reset; laid out for
// the reference portrait screen. The screens with a card list put it in their "Card" set.
class UIPopupCardSortTemplate {
public:
    static constexpr const char* Name = "UIPopupCardSort";
    static constexpr float Width = 640.0f;
    static constexpr float Height = 540.0f;
    static constexpr const char* SortTitleKey = "MemberList_SortTitle";
    static constexpr const char* RareTitleKey = "Card_0001";
    static constexpr const char* StarKey = "CardFilter_Star";
    static constexpr const char* StateTitleKey = "CardFilter_StateTitle";
    static constexpr const char* SkillTitleKey = "CardFilter_SkillTitle";
    static constexpr const char* ToSkillKey = "CardFilter_ToSkill";
    static constexpr const char* ResetKey = "MemberList_Reset";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Cards

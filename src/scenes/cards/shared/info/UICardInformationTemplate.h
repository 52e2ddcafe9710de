#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Card {

// "Common/CardInformation/UICardInformationMain", the card information popup over the screen: the big
// face (a tap enlarges it), name, level, score and growth bar, the seven rarity stars, the level-cap
// note, the passive and finishing skill blocks, the fitting characters, the rights notice, the
// favourite, version and close buttons, and the enlarged view with its frame switch; laid out for the
// reference portrait screen. The screens that open it put it in their "Common/CardInformation" set.
class UICardInformationTemplate {
public:
    static constexpr const char* Directory = "Common/CardInformation";
    static constexpr int StarSlots = 7;
    static constexpr int MemberSlots = 6;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Card

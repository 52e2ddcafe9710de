#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/cards/UserCard.h"

namespace Brevant::Scenes::Cards {

class UIPopupCardSkillListView;

// The passive skills of a team's cards, in a popup of the normal frame.
class UIPopupCardSkillListController : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Card/UIPopupCardSkillList";
    static constexpr const char* TitleKey = "Card_0014";

    // None when the template or the popup layer is missing.
    static UIPopupCardSkillListController* Create(const App::ClientData::UserCardList& cards);

    Engine::Ref<UIPopupCardSkillListView> view;
};

}  // namespace Brevant::Scenes::Cards

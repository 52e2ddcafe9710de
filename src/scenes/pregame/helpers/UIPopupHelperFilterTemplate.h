#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The helper filter popup: the two tabs, the member tab with a row of character toggles per idol group,
// the skill tab's grid, and the confirm, reset and close buttons. Also the templates of its toggles.
class UIPopupHelperFilterTemplate {
public:
    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MemberToggle();
    static std::shared_ptr<Engine::Template> SkillToggle();
};

}  // namespace Brevant::App::PreGame

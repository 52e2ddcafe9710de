#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::TeamEdit {

// The contents of the team decision popup ("TeamEdit/Popup/UIPopUpTeamDecision"): three member pictures
// in a row with the middle one raised for the leader, the message under them and the other-teams line.
class UIPopupTeamDecisionTemplate {
public:
    static constexpr const char* Directory = "TeamEdit/Popup";
    static constexpr float Width = 620.0f;
    static constexpr float Height = 440.0f;
    // The wording of the line shown when other teams are saved with the one on screen.
    static constexpr const char* OtherTeamsLine = "※他のチームの編成も保存されます";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::TeamEdit

#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::TeamEdit {

class PageTeamEditController;

// The team edit page as its templates lay it out on the 750 by 1334 reference screen: the heading with
// the back or home control and the save button; the team view (title, three member slots between the
// paging arrows, center and special skill, team bonus, the team icons); member editing's three large
// slots with its way back to the team list; the card page; the member list at the foot; the floating
// member over everything; and the popups the page opens.
class PageTeamEditTemplate {
public:
    static constexpr float Width = 750.0f;
    static constexpr float Height = 1334.0f;
    static constexpr const char* SaveKey = "UnitEdit_Save";
    // Paths below the page's root.
    static constexpr const char* BackPath = "TeamEditBackButton";
    static constexpr const char* HomePath = "TeamEditHomeButton";
    static constexpr const char* SavePath = "Team/SaveButton";
    static constexpr const char* TeamListPath = "MemberEdit/TeamListButton";
    static constexpr const char* SlotsPath = "Team/Slide/Slots";
    static constexpr const char* MemberListPath = "MemberScrollList";
    // Below a member slot: its drop area, which also takes its press.
    static constexpr const char* DropAreaName = "DropArea";

    static void Build(Engine::SceneObject& root, PageTeamEditController& page);
    // One member slot, for the team view and member editing.
    static std::shared_ptr<Engine::Template> MakeMember();
};

}  // namespace Brevant::Scenes::TeamEdit

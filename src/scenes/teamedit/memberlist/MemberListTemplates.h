#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Brevant::UI {
class UITweenerOutIn;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

// The member list's object templates: the list ("TeamEdit/MemberScrollList": its touch area, the row of
// ten cells five by two with the costume picture at the head of a costume page, the arrows, the page
// slider, the filter button, the all/owned switch and the mission-filter switch), its cell and costume
// cell, and the filter-and-sort popup ("TeamEdit/Popup/UIPopupMemberFilter") with its four pages. Laid
// out for the reference portrait screen, 720 wide.
class MemberListTemplates {
public:
    static constexpr const char* Directory = "TeamEdit";
    static constexpr const char* ListName = "MemberScrollList";
    static constexpr const char* PopupDirectory = "TeamEdit/Popup";
    static constexpr const char* PopupName = "UIPopupMemberFilter";
    static constexpr float Width = 720.0f;
    static constexpr float Height = 430.0f;
    // The slide of a page turn, each way.
    static constexpr float SlideSeconds = 0.15f;

    static std::shared_ptr<Engine::Template> MakeCell();
    static std::shared_ptr<Engine::Template> MakeCostumeCell();
    static std::shared_ptr<Engine::Template> MakeList();
    static std::shared_ptr<Engine::Template> MakePopup();
    // A page turn's slide on the tweener's object: group 0 out to the left and in from the right (the
    // next page), group 1 the other way, width far.
    static void SlideAnimation(UI::UITweenerOutIn& tweener, float width);
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList

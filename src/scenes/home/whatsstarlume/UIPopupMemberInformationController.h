#pragma once

#include "engine/core/Ref.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Engine {
class Canvas;
}

namespace Brevant::Scenes::Home {

// The member information popup of the character introduction. It lives on the page from the start and
// serves every opening: closing only hides it.
class UIPopupMemberInformationController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupMemberInformationView> {
public:
    // Shows the group's characters, the chosen one first, and plays the opening.
    void Open(const UIPopupMemberInformationView::PersonalMst& chosen,
              UIPopupMemberInformationView::PersonalList groupList);
    void OnCloseClicked();
    // Hides the popup, kept for the next opening.
    void Dispose() override;

    Engine::Ref<Engine::Canvas> informationCanvas;
};

}  // namespace Brevant::Scenes::Home

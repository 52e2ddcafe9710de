#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/home/shared/present/PresentBoxSkillTicketView.h"

namespace Brevant::UI::PresentBox {

// The popup that tells a received member became a skill ticket, in a close-only frame.
class PresentBoxSkillTicketController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "PresentBox/UIPopUpPresentBoxSkillTicket";
    static constexpr const char* TitleKey = "受け取り";

    // None, logged, without the template or the popup layer.
    static PresentBoxSkillTicketController* Open(const PresentBoxSkillTicketView::ClassData& classData);

    Engine::Ref<PresentBoxSkillTicketView> view;
};

}  // namespace Brevant::UI::PresentBox

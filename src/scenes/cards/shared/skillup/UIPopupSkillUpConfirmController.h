#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmView.h"
#include "scenes/cards/shared/skillup/UISkillupResultController.h"
#include "services/team/MemberMessages.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// The center-skill level-up: a yes/no frame previewing one skill-up ticket on the member's center skill;
// Yes spends it and shows the result over the caller, whose canvas is off until the result closes. The
// exchange booth's form previews the same step for an exchange ticket and leaves the request to the booth.
class UIPopupSkillUpConfirmController : public Engine::Component {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UIPopupSkillUp";
    using Logic = UIMemberInfomationLogic;
    using Action = std::function<void()>;
    using Answer = Data::Record::Member::UpdateCenterSkillDataRecord;

    // None, with a warning, without the template or the popup layer. onUpdate runs once the result has
    // closed; onCancel when the frame is closed without Yes, or when the request fails.
    static UIPopupSkillUpConfirmController* Create(std::shared_ptr<Logic> logic, Engine::Canvas* callerCanvas,
                                                   Action onUpdate, Action onCancel);
    // Yes runs onUpdate at once: the booth sends its exchange and opens the result itself.
    static UIPopupSkillUpConfirmController* CreateFromChange(std::shared_ptr<Logic> logic, Action onUpdate,
                                                             std::int32_t exchangeTicketId);

    // The exchange's request once the booth has exchanged: the result opens over the caller as it is,
    // and the skill-up ticket stock is left alone.
    void OnClickOKFromChange();

    Engine::Ref<UIPopupSkillUpConfirmView> view;

    // The request and its result, kept apart from the frame, which goes at Yes.
    struct Flow;

private:
    static UIPopupSkillUpConfirmController* open(std::shared_ptr<Flow> flow, const char* title, Action onYes,
                                                 Action onClose);

    std::shared_ptr<Flow> flow;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup

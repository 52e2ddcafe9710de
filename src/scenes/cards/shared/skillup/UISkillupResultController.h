#pragma once

#include <cstdint>
#include <functional>

#include "player/skills/CenterSkill.h"
#include "scenes/cards/shared/skillup/UISkillupResultLogic.h"
#include "scenes/cards/shared/skillup/UISkillupResultView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// The center-skill result over the whole screen: the member's skill counts up from where the owned
// member had it to the new skill, which the owned member takes at once; its close button comes with
// the end of the count.
class UISkillupResultController : public UIController<UITouchCheck::Context, UISkillupResultView> {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UISkillUpResult";
    static constexpr int Priority = 7951;
    using Action = std::function<void()>;

    // None without the template or an owned member of the id.
    static UISkillupResultController* Open(Action onClose, std::int32_t memberId,
                                           const App::ClientData::CenterSkill& newSkill);

    void OnClickClose();

    Engine::Ref<UISkillupResultLogic> logic;
    // When the result's object goes.
    Action WhenDestroy;

protected:
    void OnDestroy() override;

private:
    Action onClose;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup

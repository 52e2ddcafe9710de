#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "scenes/cards/shared/skill/UICenterSkill.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::MemberInfomation {

// The member information panel's face: the member's small picture, its character and costume names in
// the character's colour, its level, score and growth, its two skills by name, and with buttons allowed
// the growth its state offers: the level-up below the cap, the cap break at a full cap, none at the top,
// and the center skill's level-up below its top while a center-skill-up ticket is held.
class UIInfomationMainView : public UIDialogView {
public:
    // Fills the panel and starts loading the small picture, which stays hidden until it arrives.
    void Init(const UIMemberInfomationLogic& logic);
    void UpdateMemberInfo(const UIMemberInfomationLogic& logic);

    Engine::Ref<Engine::ImageWidget> sdChara;
    Engine::Ref<Engine::TextWidget> textName;
    Engine::Ref<Engine::TextWidget> textClothesName;
    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::TextWidget> textExpPercent;
    Engine::Ref<Engine::TextWidget> textCenterSkill;
    Engine::Ref<Engine::TextWidget> textSupportSkill;
    // Its level-up node holds the center-skill level-up.
    Engine::Ref<Skill::UICenterSkill> centerSkill;
    Engine::Ref<UIButton> btnClose;
    // Holds the level-up button.
    Engine::Ref<Engine::SceneObject> nodeNormal;
    Engine::Ref<Engine::SceneObject> nodeLevelMax;
    // Holds the cap-break button.
    Engine::Ref<Engine::SceneObject> nodeLevelLimitBreak;
};

}  // namespace Brevant::UI::MemberInfomation

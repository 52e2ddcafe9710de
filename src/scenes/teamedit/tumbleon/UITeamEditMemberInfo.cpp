#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::TeamEdit {

void UITeamEditMemberInfo::SetActiveNodata(bool isActive) {
    if (nodataNode) {
        nodataNode->SetActive(isActive);
    }
    if (memberNode) {
        memberNode->SetActive(!isActive);
    }
    if (isActive) {
        shownMemberId = 0;
    }
}

void UITeamEditMemberInfo::UiSetting(const Member& member) {
    shownMemberId = member.MemberId();
    if (textName) {
        textName->SetText(member.PersonalName());
    }
    if (textCostume) {
        textCostume->SetText(member.CostumeName());
    }
    if (textLevel) {
        textLevel->SetText(Localizer::LocalizeUtil::GetString(LevelLabel) + " " +
                           std::to_string(member.Source()->Level()));
    }
}

}  // namespace Brevant::Scenes::TeamEdit

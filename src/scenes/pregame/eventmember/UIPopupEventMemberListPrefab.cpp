/*
 * Shows one member's data in a list row. SetUI first has makeIcon build or reuse the member icon,
 * then writes the names, the pick-up marks, the bonus and the date. Widgets that are not assigned
 * are passed over, so a row lacking some parts still shows the rest.
 */
#include "scenes/pregame/eventmember/UIPopupEventMemberListPrefab.h"

#include <string>

#include "engine/scene/Transform.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/widgets/LongPressEventTrigger.h"
#include "ui/widgets/UIButtonLongPress.h"

namespace Brevant::Scenes::PreGame {
void UIPopupEventMemberListPrefab::makeIcon(const ClassData& data) {
    // Instantiated on the first call and kept in charaIcon; later calls only change what it shows.
    if (!charaIcon && CharaIconPrefab && transIconRoot) {
        Engine::SceneObject* icon = CharaIconPrefab->Instantiate(transIconRoot->GetTransform());
        charaIcon = icon->GetComponent<Brevant::UI::CharaIcon>();
        icon->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The icon only shows the member: it takes no touch.
        if (charaIcon) {
            charaIcon->SetButtonEnabled(false);
        }
        // Switched off at once, gone at the end of the frame.
        for (auto* trigger : icon->GetComponentsInChildren<Brevant::UI::LongPressEventTrigger>(true)) {
            trigger->SetEnabled(false);
            Engine::Destroy(trigger);
        }
        for (auto* press : icon->GetComponentsInChildren<Brevant::UI::UIButtonLongPress>(true)) {
            press->SetEnabled(false);
            Engine::Destroy(press);
        }
    }
    // Without an icon only this method ends; SetUI goes on to fill the texts.
    if (!charaIcon) {
        return;
    }
    charaIcon->SetStatus(Brevant::UI::CharaIcon::CharaStatus::AllNone);
    if (data.Member) {
        if (const auto row = data.Member->MemberMst()) {
            charaIcon->ReplaceTexture(row.get());
        }
    }
    // The two flags are always opposite, so pick-up and ordinary members get different boost
    // marks.
    charaIcon->ActivityEventBoost(data.IsPickUp, !data.IsPickUp);
}

void UIPopupEventMemberListPrefab::SetUI(const ClassData& data) {
    makeIcon(data);
    // With no member, both name texts keep what they had.
    if (data.Member) {
        Brevant::UI::SetTextIfPresent(
            textMemberName, Localizer::LocalizeUtil::GetString("PersonalName_" +
                                                               std::to_string(data.Member->PersonalMstId())));
        Brevant::UI::SetTextIfPresent(textCostumeName, data.Member->CostumeName());
    }
    if (imageBg) {
        imageBg->SetEnabled(data.IsPickUp);
    }
    if (textPickUp) {
        textPickUp->SetEnabled(data.IsPickUp);
    }
    // A Bonus of 20 reads "+20%".
    Brevant::UI::SetTextIfPresent(textBonus, Solvane::CompositeFormat::Format("+{0}%", data.Bonus));
    Brevant::UI::SetTextIfPresent(
        textLimitDate, Solvane::CompositeFormat::Format("{0}までボーナス効果さらにUP!!", data.LimitDate));
    // A tower row gets its date text like the others, but the widget is switched off.
    if (textLimitDate && data.EventType == Define::GameDefine::GameEventType::Tower) {
        textLimitDate->SetEnabled(false);
    }
}

}  // namespace Brevant::Scenes::PreGame

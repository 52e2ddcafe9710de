/*
 * Fills one card place and passes on its presses. SetUI is the main path: it keeps the data,
 * resets the place through SetActive, then writes the face, score, number and skill name.
 * SetActive writes "---" as the score whether showing or hiding, so it has to run before the real
 * score is set.
 */
#include "scenes/teamedit/shared/UITeamEditMemberCard.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "scenes/teamedit/memberlist/DragTapEventSender.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"

namespace Brevant::Scenes::TeamEdit {

void UITeamEditMemberCard::SetSender(Action tap, Action drag) {
    onTapCard = std::move(tap);
    if (!cardDragSender) {
        return;
    }
    // The tap is read from onTapCard when it happens, so clearing that member in OnDestroy also
    // empties what this handler calls. The drag is owned by its handler instead.
    cardDragSender->Init([self = Engine::Ref<UITeamEditMemberCard>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->onTapCard);
        }
    },
                         [drag = std::move(drag)](const Engine::PointerEventData&) {
                             Extensions::ActionExtension::SafeCall(drag);
                         });
}

void UITeamEditMemberCard::SetUISkill(const std::string& text) {
    if (textSkill) {
        textSkill->SetText(text);
    }
}

void UITeamEditMemberCard::SetActiveSkill(bool isActive) {
    if (objSkill) {
        objSkill->SetActive(isActive);
    }
}

void UITeamEditMemberCard::SetActive(bool isActive) {
    if (transCardParent) {
        transCardParent->GetSceneObject()->SetActive(isActive);
    }
    if (objSelect) {
        objSelect->SetActive(isActive);
    }
    if (textScoreUp) {
        textScoreUp->GetSceneObject()->SetActive(false);
    }
    if (textScore) {
        textScore->GetSceneObject()->SetActive(true);
        textScore->SetText(UITeamEditMember::NoCardText);
    }
}

void UITeamEditMemberCard::SetActiveSS(bool isActive) {
    if (objSpecialSkill) {
        objSpecialSkill->SetActive(isActive);
    }
}

void UITeamEditMemberCard::SetUI(const ClassData& data) {
    classData = data;
    if (!data.hasCard) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (transCardParent) {
        // The face is created at the first fill and reused afterwards.
        if (baseCard) {
            baseCard->SetUI(data.CardData);
        } else {
            baseCard = Engine::Ref<UI::CardBasePrefab>(UI::CardBasePrefab::Make(data.CardData, transCardParent.Get()));
        }
    }
    // Only one of the two scores is active. Score 300 with ScoreUp 360 shows "+360"; with ScoreUp
    // 300 or less the plain "+300" stays.
    const bool raised = data.Score < data.ScoreUp;
    if (textScore) {
        textScore->SetText("+" + std::to_string(data.Score));
        textScore->GetSceneObject()->SetActive(!raised);
    }
    if (textScoreUp) {
        textScoreUp->SetText("+" + std::to_string(data.ScoreUp));
        textScoreUp->GetSceneObject()->SetActive(raised);
    }
    if (textSelectNo) {
        textSelectNo->SetText(std::to_string(data.SelectNo));
    }
    // A card can lack a passive skill, and the data can lack a card; both end as "---".
    const auto& skill = data.CardData.UserCard ? data.CardData.UserCard->cardPassiveSkillMst : nullptr;
    SetUISkill(skill ? skill->name : std::string(UITeamEditMember::NoCardText));
}

void UITeamEditMemberCard::OnDestroy() {
    onTapCard = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit

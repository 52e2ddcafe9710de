/*
 * Swaps each picture to the member's puzzle character texture and leaves out a picture or text
 * that is not set.
 */
#include "scenes/teamedit/shared/UIPopupTeamDecisionView.h"

#include "engine/scene/SceneObject.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

void showMember(const Engine::Ref<UI::UIImageRootObject>& picture, std::int32_t memberId) {
    if (picture) {
        picture->ReplaceTexture(UI::TextureType::PuzzleChara, memberId);
    }
}

}  // namespace

void UIPopupTeamDecisionView::SetUI(std::int32_t leaderId, std::int32_t support1Id, std::int32_t support2Id,
                                    const std::string& message, bool isOtherTeamEditted) {
    // The arguments start with the leader, the pictures with a support: leader 5 and supports 7
    // and 9 appear as 7, 5, 9.
    showMember(memberImage1, support1Id);
    showMember(memberImage2, leaderId);
    showMember(memberImage3, support2Id);
    if (text) {
        text->SetText(message);
    }
    if (otherTeamEditted) {
        otherTeamEditted->GetSceneObject()->SetActive(isOtherTeamEditted);
    }
}

}  // namespace Brevant::Scenes::TeamEdit

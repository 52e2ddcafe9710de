/*
 * Shows the list picture of the given member's costume, when there is a widget for it, and on
 * disposal destroys the whole scene object rather than this component alone.
 */
#include "scenes/teamedit/memberlist/UIMemberElementCostume.h"

#include "engine/scene/SceneObject.h"
#include "player/Member.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

void UIMemberElementCostume::SetUI(const App::ClientData::Member& member) {
    if (clothesImageRootObj) {
        clothesImageRootObj->ReplaceTexture(UI::TextureType::CostumeListImage, member.CostumeId());
    }
}

void UIMemberElementCostume::Dispose() {
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList

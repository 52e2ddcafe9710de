/*
 * Shows one title picture, switching the whole scene object by whether a title is given, so a
 * reused cell can go empty and come back.
 */
#include "scenes/friends/shared/ProfileGetTitleIcon.h"

#include "engine/scene/SceneObject.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Friends {

void ProfileGetTitleIcon::Init(const Data::TypeMap::MasterData::TitleMst* title) {
    GetSceneObject()->SetActive(title != nullptr);
    if (title && icon) {
        icon->ReplaceTexture(UI::TextureType::TitleIcon, title->titleMstId);
    }
}

}  // namespace Brevant::Scenes::Friends

/*
 * Fills one grid cell from a title and passes taps on its toggle to the callback given to Init.
 * Setting the toggle in code also reaches OnClickIcon, so Init raises isIntended around that call
 * to tell it from a tap.
 */
#include "scenes/friends/profile/ProfileUserTitleIcon.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {
namespace {

void userTitleIconShow(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void ProfileUserTitleIcon::Init(ProfileUserTitleModel::TiTleData* cell, int position, OnSelected callback) {
    index = position;
    onSelected = std::move(callback);
    // An empty cell hides the whole object and leaves its parts as they were; index and callback
    // are already replaced by then.
    GetSceneObject()->SetActive(cell != nullptr);
    if (!cell) {
        return;
    }
    userTitleIconShow(newImage, cell->IsGot() && !cell->IsConfirmed);
    if (selectToggle && selectToggle->IsOn() != cell->IsCursorOn) {
        // A toggle set from here reports nothing.
        isIntended = true;
        selectToggle->SetIsOn(cell->IsCursorOn);
        isIntended = false;
    }
    userTitleIconShow(lockRoot, !cell->IsGot());
    userTitleIconShow(iconRoot, cell->IsGot());
    // The picture is requested only for an owned title, since a locked one shows lockRoot instead.
    if (cell->IsGot() && icon) {
        icon->ReplaceTexture(UI::TextureType::TitleIcon, cell->MstId());
    }
}

void ProfileUserTitleIcon::OnClickIcon(bool on) {
    userTitleIconShow(newImage, false);
    if (!isIntended) {
        Extensions::ActionExtension::SafeCall(onSelected, index, on, std::function<void()>{});
    }
}

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle

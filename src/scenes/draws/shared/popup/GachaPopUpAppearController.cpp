/*
 * Shows a draw's rates by copying a template, handing the copy its rates source and opening a
 * frame around it. The scroll list calls back through OnInitializedScroll, which hooks the rows up
 * so that each number they are given comes back to bindRow. Closing passes through the frame's
 * close action to OnCloseClick, which hands control to the caller.
 */
#include "scenes/draws/shared/popup/GachaPopUpAppearController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/shared/popup/GachaPopupFrame.h"
#include "scenes/draws/shared/popup/ScrollListItemGachaAppear.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Gacha::Popup {

GachaPopUpAppearController* GachaPopUpAppearController::Open(Action onClose,
                                                             std::shared_ptr<const IGachaAppearance> appearance) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* popup = copy->GetComponent<GachaPopUpAppearController>();
    // Without a rates source there is nothing to list, so the copy is refused just as when the
    // controller is missing.
    if (!popup || !appearance) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    popup->appearance = std::move(appearance);
    // Copied here and moved into the frame's action below: the popup's copy runs while the popup
    // lives, the frame's only when it is gone.
    popup->onClose = onClose;
    if (popup->view) {
        UI::SetTextIfPresent(popup->view->totalNumText, std::to_string(popup->appearance->ObtainableCharaCount()));
    }
    const std::string title = Localizer::LocalizeUtil::GetString("Gacha_0004");
    if (!OpenGachaPopupFrame(copy, title, GachaPopupCloseAction(popup, std::move(onClose)), nullptr)) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return popup;
}

void GachaPopUpAppearController::OnInitializedScroll(UI::CommonUIList& scroll) {
    // The row callbacks hold a Ref, so a row numbered after the popup is gone does nothing.
    const Engine::Ref<GachaPopUpAppearController> self(this);
    for (ScrollListItemGachaAppear* row :
         scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemGachaAppear>(true)) {
        row->OnUpdateNumber = [self](int number, ScrollListItemGachaAppear& shown) {
            if (self) {
                self->bindRow(number, shown);
            }
        };
    }
    scroll.StartList(0);
    scroll.ResetList(appearance ? appearance->CharaCount() : 0);
}

// Numbers outside the list leave the row as it was: with 3 members, 0 to 2 are bound, while -1 and
// 3 are ignored.
void GachaPopUpAppearController::bindRow(int number, ScrollListItemGachaAppear& row) const {
    if (appearance && number >= 0 && number < appearance->CharaCount()) {
        row.UpdateDisplay(appearance->GetMember(number));
    }
}

void GachaPopUpAppearController::OnCloseClick() {
    context().SetTouchEnable(false);
    // Moved to a local and cleared before the call, so a second close finds nothing to run and the
    // action outlives the popup if it destroys it.
    if (Action close = std::move(onClose)) {
        onClose = nullptr;
        close();
    }
}

void GachaPopUpAppearController::OnDestroy() {
    onClose = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::Gacha::Popup

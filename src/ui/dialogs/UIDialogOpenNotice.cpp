/*
 * Shows a notice straight from its template, without a popup frame, and reports the toggle's state
 * once the exit is over.
 */
#include "ui/dialogs/UIDialogOpenNotice.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

UIDialogOpenNotice* UIDialogOpenNotice::Open(const std::string& assetBundleName, OnClosed onClosed) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* notice = copy->GetComponent<UIDialogOpenNotice>();
    if (!notice || !notice->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    notice->view->Show(assetBundleName);
    notice->onClosed = std::move(onClosed);
    return notice;
}

void UIDialogOpenNotice::OnClose() {
    if (isClosing) {
        return;
    }
    // Set before Hide, which may run its callback before it returns.
    isClosing = true;
    view->Hide([self = Engine::Ref<UIDialogOpenNotice>(this)] {
        if (!self) {
            return;
        }
        // The callback and the toggle's state are taken into locals before the object is
        // destroyed, because OnDestroy clears onClosed and the view goes with the object.
        OnClosed closed = std::move(self->onClosed);
        self->onClosed = nullptr;
        const bool showHide = self->view && self->view->ShowHide();
        Engine::Destroy(self->GetSceneObject());
        Extensions::ActionExtension::SafeCall(closed, showHide);
    });
}

void UIDialogOpenNotice::OnDestroy() {
    onClosed = nullptr;
}

}  // namespace Brevant::UI

/*
 * Keeps one close callback, handed over in Init, run by OnClickClose and dropped when the
 * component is destroyed.
 */
#include "scenes/teamedit/shared/PageCardEditController.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::TeamEdit {

void PageCardEditController::Init(OnClose close) {
    onClose = std::move(close);
}

void PageCardEditController::OnClickClose() {
    Extensions::ActionExtension::SafeCall(onClose);
}

void PageCardEditController::OnDestroy() {
    onClose = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit

/*
 * Opens the present box for the page and passes its quit on as OnClose. If the box can't be
 * opened, popup stays null and nothing is hooked up.
 */
#include "scenes/home/presentbox/PageMainScenePresentBoxView.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::PresentBox {

void PageMainScenePresentBoxView::Open(std::shared_ptr<App::ClientData::PresentRecordModel> source) {
    popup = UI::PresentBox::PresentBoxMainController::Open(std::move(source), nullptr);
    if (!popup) {
        return;
    }
    // The Ref is tested first, as the box may quit after the page's view is gone.
    popup->OnQuit = [self = Engine::Ref<PageMainScenePresentBoxView>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->OnClose);
            // The frame takes the box down as it closes.
            self->popup = nullptr;
        }
    };
}

void PageMainScenePresentBoxView::Destroy() {
    OnClose = nullptr;
    OnHistory = nullptr;
}

}  // namespace Brevant::Scenes::PresentBox

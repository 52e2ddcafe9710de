#include "scenes/events/shared/UIEventMacaronView.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Events {

void UIEventMacaronView::SetEventFinishedImageEnabled(const std::function<void()>& onFinished) {
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    const bool running =
        event && Common::Utility::DateUtil::IsRange(event->eventStartTime, event->eventEndTime);
    if (buttonChanceTime) {
        buttonChanceTime->SetInteractable(running);
    }
    Extensions::ActionExtension::SafeCall(onFinished);
}

}  // namespace Brevant::Scenes::Events

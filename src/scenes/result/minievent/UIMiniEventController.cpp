/*
 * Runs the mini-event page: opening it hands the first record to the view and the model, each
 * frame advances the model while it is in GaugeUp, and the close button acts by the model's state.
 */
#include "scenes/result/minievent/UIMiniEventController.h"

#include <algorithm>
#include <cstdint>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::GameResult::MiniEvent {
namespace {

std::uint64_t unsignedScore(std::int64_t score) {
    // A score of -5 becomes 0; the cast alone would wrap it to a huge total.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(score, 0));
}

}  // namespace

UIMiniEventController* UIMiniEventController::Open(const std::vector<Record>& records) {
    if (records.empty()) {
        return nullptr;
    }
    auto* controller = instantiate<UIMiniEventController>(PrefabPath, SortingPriority);
    if (controller) {
        controller->init(records);
    }
    return controller;
}

void UIMiniEventController::init(const std::vector<Record>& records) {
    // front() needs a record; Open has checked for one.
    const Record& first = records.front();
    view->Init(first.eventId, unsignedScore(first.playScore));
    context().Init(view, first.eventId, unsignedScore(first.playScore), unsignedScore(first.afterScore));
}

void UIMiniEventController::OnUpdate() {
    if (context().state == UIMiniEventModel::State::GaugeUp) {
        context().UpdateGaugeUp(nullptr);
    }
}

void UIMiniEventController::OnClickClose() {
    switch (context().state) {
        case UIMiniEventModel::State::GaugeUp:
            context().Skip();
            return;
        case UIMiniEventModel::State::End:
            // MoveOut sets IsMoving, so a second click during the exit cannot run EventOnEnd
            // twice.
            if (!view || view->IsMoving) {
                return;
            }
            view->MoveOut([self = Engine::Ref<UIMiniEventController>(this)] {
                if (self) {
                    Extensions::ActionExtension::SafeCall(self->EventOnEnd);
                }
            });
            return;
        // Idle and GotItem ignore the click, leaving the running animation to finish.
        default:
            return;
    }
}

}  // namespace Brevant::Scenes::GameResult::MiniEvent

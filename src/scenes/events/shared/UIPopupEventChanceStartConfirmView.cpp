/*
 * Puts one chance-time state on the confirmation: SetUI activates the group of that state, writes
 * the comment and the count, and lets Yes be pressed only when the state is Open. The piece's name
 * comes from the data manager's event record, the other values from the caller.
 */
#include "scenes/events/shared/UIPopupEventChanceStartConfirmView.h"

#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Events {
namespace {

void showIf(const Engine::Ref<Engine::SceneObject>& group, bool shown) {
    if (group) {
        group->SetActive(shown);
    }
}

}  // namespace

std::string UIPopupEventChanceStartConfirmView::CommentText(const std::string& komaName,
                                                            std::int32_t upRate) {
    // Dividing by 100.0 keeps the fraction: 150 becomes 1.5, where an integer division would give
    // 1.
    return Solvane::CompositeFormat::Format(CommentFormat, komaName, static_cast<double>(upRate) / 100.0);
}

void UIPopupEventChanceStartConfirmView::SetUI(ChanceTimeType chance, std::int32_t chanceNum,
                                               std::int32_t upRate) {
    popupinner = GetSceneObject()->GetComponent<UI::UIPopupInner>();
    showIf(objChanceOpen, chance == ChanceTimeType::Open);
    showIf(objChanceNow, chance == ChanceTimeType::Now);
    showIf(objChanceClose, chance == ChanceTimeType::Close);
    // Without an event record the comment is still written, with an empty piece name.
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    UI::SetTextIfPresent(textComment, CommentText(event ? event->komaName : std::string(), upRate));
    UI::SetTextIfPresent(textChanceNum, Solvane::CompositeFormat::Format(ChanceNumFormat, chanceNum));
    if (popupinner) {
        popupinner->SetActiveButtonYesInteractable(chance == ChanceTimeType::Open);
    }
}

}  // namespace Brevant::Scenes::Events

/*
 * Shows the mission line and passes data between the helper rows and the controller.
 * CreateHelperElements publishes the helpers through a routine, and SelectHelper sends a choice
 * back through a callback that lasts until OnDestroy.
 */
#include "scenes/pregame/helpers/UIPopupHelperListView.h"

#include <utility>

#include "scenes/pregame/helpers/UIPopupHelperListModel.h"

namespace Brevant::App::PreGame {

void UIPopupHelperListView::InitDisplay(UI::UITouchCheck::Context& context) {
    UIDialogView::InitDisplay(context);
    // Null when the context is of another type.
    model = dynamic_cast<UIPopupHelperListModel*>(&context);
}

void UIPopupHelperListView::CreateHelperElements(std::vector<HelperPtr> helpers) {
    StartRoutine(handOver(Engine::Ref<UIPopupHelperListView>(this), std::move(helpers)));
}

Engine::Routine UIPopupHelperListView::handOver(Engine::Ref<UIPopupHelperListView> self,
                                                std::vector<HelperPtr> helpers) {
    co_yield nullptr;
    // The view may be destroyed during the wait, hence the Ref; the helpers were taken by value,
    // so the routine owns them meanwhile.
    if (self) {
        self->HelperList = std::move(helpers);
    }
}

void UIPopupHelperListView::SetMissionDescription(const std::string& text) {
    if (textMissionDescription) {
        textMissionDescription->SetText(text);
    }
}

void UIPopupHelperListView::ActivityMissionInfo(bool isActive) {
    if (missionInfo) {
        missionInfo->SetActive(isActive);
    }
}

void UIPopupHelperListView::SelectHelper(const HelperPtr& helper) {
    if (OnSelectHelper) {
        OnSelectHelper(helper);
    }
}

void UIPopupHelperListView::OnDestroy() {
    OnSelectHelper = nullptr;
    UIDialogView::OnDestroy();
}

}  // namespace Brevant::App::PreGame

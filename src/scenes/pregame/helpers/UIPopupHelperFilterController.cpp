/*
 * Opens the filter popup and keeps the choices in its own model until they are confirmed. The view
 * reads that model through a pointer and reports toggle taps through two callbacks, which write
 * back to it. The opener gets the result only when OnClickFilter runs.
 */
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"

namespace Brevant::App::PreGame {

UIPopupHelperFilterController* UIPopupHelperFilterController::Create() {
    auto* popup = instantiate<UIPopupHelperFilterController>(ContentPath, SortingPriority);
    if (popup) {
        popup->GetTransform()->SetParent(nullptr, false);
        popup->init();
        // Its view is bound by init: the copy's sorting found none to sort.
        if (popup->filterView) {
            popup->filterView->SetSortingOrder(SortingPriority);
        }
    }
    return popup;
}

void UIPopupHelperFilterController::init() {
    if (!filterView) {
        filterView = GetSceneObject()->GetComponent<UIPopupHelperFilterView>();
    }
    if (filterView && !view) {
        view = filterView.Get();
    }
    UIPopupBaseController::init();
    // Renewed before the view gets its address below, since the view's Init shows these values at
    // once.
    model = HelperFiler();
    if (!filterView) {
        return;
    }
    const Engine::Ref<UIPopupHelperFilterController> self(this);
    filterView->EventOnClickMemberElement = [self](std::int32_t id, bool on) {
        if (self) {
            self->OnClickMemberElement(id, on);
        }
    };
    filterView->EventOnClickSkillElement = [self](HelperFiler::SkillType type, bool on) {
        if (self) {
            self->OnClickSkillElement(type, on);
        }
    };
    filterView->Init(&model);
}

void UIPopupHelperFilterController::OnClickMemberElement(std::int32_t personalMstId, bool on) {
    model.SetSelectMember(personalMstId, on);
}

void UIPopupHelperFilterController::OnClickSkillElement(HelperFiler::SkillType type, bool on) {
    model.ToggleSkill(type, on);
}

void UIPopupHelperFilterController::OnClickFilter() {
    if (EventOnClickFilter) {
        // The opener gets a reference to this popup's own model, so it is called before Close and
        // has to copy what it wants to keep.
        EventOnClickFilter(model);
    }
    Close();
}

void UIPopupHelperFilterController::OnClickReset() {
    model.Reset();
    // Reset changes only the model; the toggles follow when Sync reads it again.
    if (filterView) {
        filterView->Sync();
    }
}

void UIPopupHelperFilterController::OnClickTabMember() {
    if (filterView) {
        filterView->ChangeTab(UIPopupHelperFilterView::Tab::Skill);
    }
}

void UIPopupHelperFilterController::OnClickTabSkill() {
    if (filterView) {
        filterView->ChangeTab(UIPopupHelperFilterView::Tab::Member);
    }
}

void UIPopupHelperFilterController::OnDestroy() {
    EventOnClickFilter = nullptr;
    UIPopupBaseController::OnDestroy();
}

}  // namespace Brevant::App::PreGame

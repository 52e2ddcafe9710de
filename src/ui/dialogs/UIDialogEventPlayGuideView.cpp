/*
 * Fills a carousel with one page per record and keeps the frame's buttons in step with the centred
 * page. SetUI stores the records, makes the pages and centres the first; OnFinishedScroll compares
 * the centre number with the size of listData.
 */
#include "ui/dialogs/UIDialogEventPlayGuideView.h"

#include "engine/scene/SceneObject.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

void UIDialogEventPlayGuideView::SetUI(const std::vector<UIDialogTutorialPage::ClassData>& records) {
    if (records.empty()) {
        return;
    }
    listData = records;
    if (pagePrefab && transGrid) {
        for (const auto& record : listData) {
            Engine::SceneObject* page = pagePrefab->Instantiate(transGrid);
            if (auto* tutorialPage = page->GetComponent<UIDialogTutorialPage>()) {
                tutorialPage->SetUIEventGuid(record, record.PageIndex);
            }
        }
    }
    if (CenterOnChild* carousel = center.Get()) {
        carousel->ReInit();
        carousel->onFinished = [self = Engine::Ref<UIDialogEventPlayGuideView>(this)] {
            if (self) {
                self->OnFinishedScroll();
            }
        };
        carousel->CenterOnNoAnim(0);
    }
    // Called directly as well, so the buttons are set for the first page without waiting for a
    // scroll, even when there is no carousel.
    OnFinishedScroll();
}

void UIDialogEventPlayGuideView::OnFinishedScroll() {
    UIPopupInner* inner = controller ? controller->popupInner.Get() : nullptr;
    if (!inner) {
        return;
    }
    const int centred = center ? center->GetCenterNo() : 0;
    // With 3 pages, centre 0 leaves Next on, 1 leaves both on and 2 leaves Back on; a single page
    // is first and last, so both are off.
    const bool last = centred + 1 == static_cast<int>(listData.size());
    inner->SetActiveButtonYesInteractable(!last);
    if (last) {
        inner->SetActiveBottomCloaseButton(true);
    }
    inner->SetActiveButtonNoInteractable(centred != 0);
}

}  // namespace Brevant::UI

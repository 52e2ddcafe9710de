/*
 * Builds one page object per entry from the subject or content prefab, then holds back the
 * carousel until the content pages have reported their pictures. The loading flag joins the two
 * halves: Init clears it, mostly through the counter, and the routine begun in OnStart polls it.
 * From then on each finished scroll updates the frame's buttons, tells the page it is centred and
 * reports its index.
 */
#include "ui/popup/UIPopupHelpView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void UIPopupHelpView::Init(const std::vector<PageData>& pageDataList, bool forceLook,
                           std::function<void()> didLoad) {
    if (pageDataList.empty()) {
        return;
    }
    const int loadNum =
        static_cast<int>(std::count_if(pageDataList.begin(), pageDataList.end(), [](const PageData& page) {
            return page.PageType != UIPopupHelpContent::PageType::Subject;
        }));
    auto loadCount = std::make_shared<int>(0);
    // Copies of this function go to the pages, so the count sits behind a shared pointer and they
    // add to one number. With five pages of which two are subjects, loadNum is 3 and the third
    // answer clears the flag. A picture may answer after the view is gone, hence the check of
    // self.
    auto counter = [self = Engine::Ref<UIPopupHelpView>(this), loadCount, loadNum, didLoad] {
        if (!self || ++*loadCount != loadNum) {
            return;
        }
        self->isLoadTexture = false;
        Extensions::ActionExtension::SafeCall(didLoad);
    };
    isForceLook = forceLook;
    for (const PageData& data : pageDataList) {
        const bool subject = data.PageType == UIPopupHelpContent::PageType::Subject;
        const std::shared_ptr<Engine::Template>& made = subject ? subjectPrefab : contentPrefab;
        if (!made || !transGrid) {
            continue;
        }
        Engine::SceneObject* page = made->Instantiate(transGrid);
        lastPage = page;
        if (auto* content = page->GetComponent<UIPopupHelpContent>()) {
            helpPageList.emplace_back(content);
            content->Init(data, counter);
        }
    }
    // Only subject pages: nothing is awaited, so the frame opens now.
    if (loadNum == 0) {
        isLoadTexture = false;
        Extensions::ActionExtension::SafeCall(didLoad);
    }
}

void UIPopupHelpView::OnStart() {
    StartRoutine(startPaging(Engine::Ref<UIPopupHelpView>(this)));
}

Engine::Routine UIPopupHelpView::startPaging(Engine::Ref<UIPopupHelpView> self) {
    // The routine holds its own Ref rather than this, as the view can be destroyed between two
    // frames; self is therefore tested again on each resumption.
    while (self && self->isLoadTexture) {
        co_yield nullptr;
    }
    if (!self || !self->center) {
        co_return;
    }
    self->center->Init();
    self->center->CenterOnNoAnim(0);
    // Hidden before the OnFinishedScroll call below, which shows it again at once when there is
    // just one page: index 0 gives 0 + 1 >= 1, so the first page is also the last.
    if (self->isForceLook && self->popupInner) {
        self->popupInner->SetActiveBottomCloaseButton(false);
    }
    self->center->onFinished = [view = self] {
        if (view) {
            view->OnFinishedScroll();
        }
    };
    self->OnFinishedScroll();
    if (self->popupInner) {
        self->popupInner->SetUIContentsSize();
    }
}

void UIPopupHelpView::OnFinishedScroll() {
    const int index = center ? center->GetCenterNo() : 0;
    const bool last = index + 1 >= static_cast<int>(helpPageList.size());
    if (popupInner) {
        popupInner->SetActiveButtonYesInteractable(!last);
        // Clearing the flag makes this a one-time step: paging back later leaves the close button
        // on.
        if (last && isForceLook) {
            isForceLook = false;
            popupInner->SetActiveBottomCloaseButton(true);
        }
        popupInner->SetActiveButtonNoInteractable(index != 0);
    }
    if (index >= 0 && index < static_cast<int>(helpPageList.size()) &&
        helpPageList[static_cast<std::size_t>(index)]) {
        helpPageList[static_cast<std::size_t>(index)]->OnCenter();
    }
    changePage(index);
}

void UIPopupHelpView::OnClickNext() {
    if (center) {
        center->CenterOnNext();
        // Reports the index without waiting for the scroll to end; OnFinishedScroll reports again
        // then, so a handler can hear the same index twice.
        changePage(center->GetCenterNo());
    }
}

void UIPopupHelpView::OnClickBack() {
    if (center) {
        center->CenterOnBack();
        changePage(center->GetCenterNo());
    }
}

void UIPopupHelpView::changePage(int index) {
    // A copy, so that the handler may replace itself.
    const std::function<void(int)> changed = OnChangePage;
    Extensions::ActionExtension::SafeCall(changed, index);
}

void UIPopupHelpView::SetTitle(const std::string& title) {
    if (popupInner) {
        popupInner->SetUITitle(title);
    }
}

void UIPopupHelpView::OnDestroy() {
    OnChangePage = nullptr;
    if (lastPage) {
        Engine::Destroy(lastPage.Get());
    }
}

}  // namespace Brevant::UI

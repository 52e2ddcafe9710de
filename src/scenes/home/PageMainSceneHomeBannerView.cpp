/*
 * Fills the home page's banner strip and its row of dots once, then moves the strip on by a timer
 * that runs while it is at rest. The carousel reports each finished scroll back through a
 * callback, which puts the highlighted dot at the place of the centred banner. A tap on a banner
 * goes on to the home view with the banner's data.
 */
#include "scenes/home/PageMainSceneHomeBannerView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/PageMainSceneHomeView.h"

namespace Brevant::Scenes::Home {

void PageMainSceneHomeBannerView::SetUIBanner(const std::vector<PageHomeBannerListPrefab::ClassData>& cells) {
    if (transGridBanner && objListPrefabBanner) {
        for (const auto& cell : cells) {
            Engine::SceneObject* made = objListPrefabBanner->Instantiate(transGridBanner.Get());
            if (auto* banner = made->GetComponent<PageHomeBannerListPrefab>()) {
                banner->SetUI(cell, this);
            }
        }
    }
    if (centerBanner) {
        // The Ref is tested when the call comes, because a scroll can end after this view has
        // gone.
        centerBanner->onFinished = [self = Engine::Ref<PageMainSceneHomeBannerView>(this)] {
            if (self) {
                self->OnFinishedScroll();
            }
        };
        centerBanner->Init();
    }
    isBanner = true;
    MakeIcon(static_cast<int>(cells.size()));
}

void PageMainSceneHomeBannerView::MakeIcon(int count) {
    if (!transGridIcon) {
        return;
    }
    transGridIcon->GetSceneObject()->SetActive(count > 0);
    // Starts at 1 since the highlighted dot already fills one place: 3 banners make 2 dots here.
    for (int i = 1; i < count && objIconPrefab; ++i) {
        objIconPrefab->Instantiate(transGridIcon.Get());
    }
}

void PageMainSceneHomeBannerView::OnUpdate() {
    UpdateBanner();
}

void PageMainSceneHomeBannerView::UpdateBanner() {
    UI::CenterOnChild* center = centerBanner.Get();
    // Nothing to centre before the banners are there, nor without any.
    if (!center || !center->IsInit()) {
        return;
    }
    if (center->GetIsCentering()) {
        isBanner = false;
        // Centring restarts the wait, so a banner just swiped to gets its full time span.
        fCalcTimeBanner = 0.0f;
        return;
    }
    isBanner = true;
    fCalcTimeBanner += Engine::Time::DeltaTime();
    if (fCalcTimeBanner > fBannerChangeTimeSpan) {
        advance();
        fCalcTimeBanner = 0.0f;
    }
}

void PageMainSceneHomeBannerView::advance() {
    const int last = transGridBanner ? transGridBanner->ChildCount() - 1 : 0;
    // With 4 banners the last index is 3, and from there the strip returns to 0.
    if (centerBanner->GetCenterNo() == last) {
        centerBanner->CenterOn(0);
    } else {
        centerBanner->CenterOnNext();
    }
}

void PageMainSceneHomeBannerView::OnFinishedScroll() {
    if (transIconOn && centerBanner) {
        transIconOn->SetSiblingIndex(centerBanner->GetCenterNo());
    }
}

void PageMainSceneHomeBannerView::OnClickBanner(const PageHomeBannerListPrefab& cell) {
    if (view) {
        view->OnClickBanner(cell.Data());
    }
}

}  // namespace Brevant::Scenes::Home

/*
 * Fills a banner cell from its record and hands a tap, with the cell itself, to the carousel.
 */
#include "scenes/home/PageHomeBannerListPrefab.h"

#include <utility>

#include "scenes/home/PageMainSceneHomeBannerView.h"

namespace Brevant::Scenes::Home {

void PageHomeBannerListPrefab::SetUI(ClassData data, PageMainSceneHomeBannerView* carousel) {
    classData = std::move(data);
    view = carousel;
    if (imageBanner) {
        // Off first, so that a reused cell does not keep showing its former picture.
        imageBanner->Image()->SetEnabled(false);
        imageBanner->ReplaceTexture(UI::TextureType::Banner, classData.BannerFileName);
    }
}

void PageHomeBannerListPrefab::OnClick() {
    if (view) {
        view->OnClickBanner(*this);
    }
}

}  // namespace Brevant::Scenes::Home

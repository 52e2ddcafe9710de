/*
 * Fills the popup's header: the banner picture, a localized label and the player's point total.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerRewardView.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventTowerRewardView::SetHeader(std::int32_t eventItemCount, std::int32_t bannerAssetBundleId) {
    if (imageBanner) {
        imageBanner->ReplaceTexture(UI::TextureType::EventBanner, bannerAssetBundleId);
    }
    // This widget holds a fixed label ending in a colon; no event name is passed in.
    if (textEventName) {
        textEventName->SetText(Localizer::LocalizeUtil::GetString("PreGame_0074") + ":");
    }
    if (textEventNum) {
        // The count is widened to 64 bits for the formatter.
        textEventNum->SetText(Extensions::LongExtension::ToCammaSeparated(std::int64_t{eventItemCount}));
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower

/*
 * Fills a copy of the popup's contents with the helped count and the gold from the record, then
 * has HomeNoticeFrame put it in a frame. Create returns null as soon as the copy or the frame
 * fails, so the pointer it gives is to a popup that is on show.
 */
#include "scenes/home/popups/UIPopupHelperRewardController.h"

#include <utility>

#include "foundation/extensions/IntExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "scenes/home/popups/HomeNoticeFrame.h"

namespace Brevant::Scenes::Home {

UIPopupHelperRewardController* UIPopupHelperRewardController::Create(
    const Data::TypeMap::Basic::HelperThanks& helperThanks, std::function<void()> onClose) {
    using Extensions::IntExtension;
    // onClose is passed by copy here, to Over and to Open, because each of them needs its own.
    // Moving it into an earlier call would leave the later ones with a function in an unspecified
    // state.
    auto* popup = HomeNoticeFrame::Copy<UIPopupHelperRewardController>(
        PrefabPath, &UIPopupHelperRewardController::popupView, onClose);
    if (!popup) {
        return nullptr;
    }
    popup->init();
    popup->popupView->helperCountText->SetText(
        Solvane::CompositeFormat::Format(CountFormat, helperThanks.count));
    popup->popupView->goldValue->SetText(IntExtension::ToCammaSeparated(helperThanks.gold));
    // Untitled: a catalog lookup of the empty label would find the catalog's own header.
    auto frame = HomeNoticeFrame::Over(*popup->GetSceneObject(), std::string(),
                                       UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly, onClose, true);
    if (!HomeNoticeFrame::Open(std::move(frame),
                               "the helper's thanks: " + IntExtension::ToCammaSeparated(helperThanks.count) +
                                   " times, " + IntExtension::ToCammaSeparated(helperThanks.gold) + " gold",
                               onClose)) {
        return nullptr;
    }
    return popup;
}

}  // namespace Brevant::Scenes::Home

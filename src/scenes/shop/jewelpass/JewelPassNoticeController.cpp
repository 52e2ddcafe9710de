/*
 * Shows the notice that precedes a jewel pass order and runs the caller's action on Yes. Open
 * creates the popup first and then stores the action, which Yes uses up and closing or destruction
 * discards.
 */
#include "scenes/shop/jewelpass/JewelPassNoticeController.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/order/ShopPopupFrame.h"

namespace Brevant::Scenes::Shop {

using Localizer::LocalizeUtil;

void JewelPassNoticeController::Open(std::function<void()> onClickOk) {
    auto* notice = ShopPopupFrame::OpenYesNo<JewelPassNoticeController>(
        PrefabPath, TitleKey, &JewelPassNoticeController::OnYesClick, &JewelPassNoticeController::OnCloseClick);
    // If the popup does not open, the action is dropped without being called.
    if (!notice) {
        return;
    }
    notice->onClickOk = std::move(onClickOk);
    if (notice->view && notice->view->comment) {
        notice->view->comment->SetText(LocalizeUtil::GetString(CommentKey));
    }
}

void JewelPassNoticeController::OnYesClick() {
    // The member is emptied before the call, so a repeated Yes finds nothing and cannot order
    // twice.
    Extensions::ActionExtension::SafeCall(std::exchange(onClickOk, nullptr));
}

void JewelPassNoticeController::OnCloseClick() {
    onClickOk = nullptr;
}

void JewelPassNoticeController::OnDestroy() {
    onClickOk = nullptr;
}

}  // namespace Brevant::Scenes::Shop

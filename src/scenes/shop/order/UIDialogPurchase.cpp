/*
 * Shows the paid and free jewel counts before and after a purchase in a frame that can only be
 * closed. Open writes the counts once, and the first close runs OnEnd.
 */
#include "scenes/shop/order/UIDialogPurchase.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "scenes/shop/order/ShopPopupFrame.h"

namespace Brevant::UI::Dialog {
namespace {

void writeCount(const Engine::Ref<Engine::TextWidget>& text, std::uint64_t count) {
    if (text) {
        text->SetText(Extensions::LongExtension::ToCammaSeparated(count));
    }
}

}  // namespace

UIDialogPurchase* UIDialogPurchase::Open(std::uint64_t prevCharge, std::uint64_t nextCharge,
                                         std::uint64_t prevFree, std::uint64_t nextFree, bool hasBonus,
                                         std::function<void()> OnEnd) {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.strTitle = "";
    data.strInnerText = "";
    // No Yes handler is given, so ShopPopupFrame leaves actionYes unset and connects only the
    // close.
    UIDialogPurchase* dialog = Scenes::Shop::ShopPopupFrame::Open<UIDialogPurchase>(
        PrefabPath, std::move(data), nullptr, &UIDialogPurchase::OnCloseClick);
    if (!dialog) {
        // OnEnd is dropped without being run here, so a caller that must continue has to check for
        // null.
        return nullptr;
    }
    dialog->OnEnd = std::move(OnEnd);
    if (dialog->view) {
        writeCount(dialog->view->prevChargeText, prevCharge);
        writeCount(dialog->view->nextChargeText, nextCharge);
        writeCount(dialog->view->prevFreeText, prevFree);
        writeCount(dialog->view->nextFreeText, nextFree);
        if (dialog->view->hasBonusText) {
            dialog->view->hasBonusText->SetActive(hasBonus);
        }
    }
    return dialog;
}

void UIDialogPurchase::OnCloseClick() {
    // OnEnd is emptied before it runs, so a repeated close cannot run it twice.
    Extensions::ActionExtension::SafeCall(std::exchange(OnEnd, nullptr));
}

void UIDialogPurchase::OnDestroy() {
    // Destruction without a close releases the callback and what it captured, without running it.
    OnEnd = nullptr;
}

}  // namespace Brevant::UI::Dialog

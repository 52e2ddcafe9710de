/*
 * Puts the amounts, the information line and the currency picture on the confirm popup, skipping
 * parts that are not set.
 */
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmView.h"

#include "player/User.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Gacha::Popup {

using App::ClientData::User;

// Meant to be called again when the amounts change, since Yes is set both ways: 100 held against
// 100 needed enables it, 99 disables it.
void GachaPopUpBuyConfirmView::Init(std::uint64_t need, std::uint64_t held, const std::string& information) {
    if (textNeedValue) {
        textNeedValue->SetText(User::GoldStringFormat(need));
    }
    if (textHoldValue) {
        textHoldValue->SetText(User::GoldStringFormat(held));
    }
    if (informationText) {
        informationText->SetText(information);
    }
    if (popup) {
        popup->SetActiveButtonYesInteractable(held >= need);
    }
}

void GachaPopUpBuyConfirmView::SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    for (const Engine::Ref<UI::UIImageRootObject>& icon : itemIcons) {
        // Both the icon's Ref and the image inside it may be empty, and either one skips just that
        // icon.
        if (Engine::ImageWidget* image = icon ? icon->Image() : nullptr) {
            image->SetSprite(sprite);
            // The colour is set along with the sprite, so a tint left from before does not carry
            // over to it.
            image->SetColor(Engine::Color::White());
        }
    }
}

void GachaPopUpBuyConfirmView::SetIconItem(std::int32_t itemId) {
    for (const Engine::Ref<UI::UIImageRootObject>& icon : itemIcons) {
        if (icon) {
            icon->ReplaceTexture(UI::TextureType::ItemIcon, itemId);
        }
    }
}

}  // namespace Brevant::Scenes::Gacha::Popup

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Gacha::Popup {

// The buy confirm popup's face: what one play needs against what the player holds, a line on what
// is paid, and the currency's picture beside both amounts.
class GachaPopUpBuyConfirmView : public UI::UIDialogView {
public:
    // Both amounts as the shop writes gold; Yes is offered exactly when the holdings cover the need.
    void Init(std::uint64_t need, std::uint64_t held, const std::string& information);
    // Gold and medals show a sprite of their own on every currency picture.
    void SetIconSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    // Tickets and draw points show their item's icon.
    void SetIconItem(std::int32_t itemId);

    Engine::Ref<Engine::TextWidget> textNeedValue;
    Engine::Ref<Engine::TextWidget> textHoldValue;
    Engine::Ref<UI::UIPopupInner> popup;
    std::vector<Engine::Ref<UI::UIImageRootObject>> itemIcons;
    Engine::Ref<Engine::TextWidget> informationText;
    std::shared_ptr<Engine::Sprite> goldSprite;
    std::shared_ptr<Engine::Sprite> medalSprite;
};

}  // namespace Brevant::Scenes::Gacha::Popup

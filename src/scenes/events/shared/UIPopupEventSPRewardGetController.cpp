/*
 * Opens the popup of a single extra reward. Open makes the popup, lets init fill it from the
 * reward, and only then shows it; when it cannot be made the caller gets null.
 */
#include "scenes/events/shared/UIPopupEventSPRewardGetController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/events/shared/tower/TowerPopup.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Events {

UIPopupEventSPRewardGetController* UIPopupEventSPRewardGetController::Open(const ClassData& viewData,
                                                                           std::function<void()> onFinish) {
    using PopupParts = PreGame::Event::Tower::TowerPopup;
    // Make takes a copy of onFinish, which leaves the callback intact for the move into Show.
    auto* popup = PopupParts::Make<UIPopupEventSPRewardGetController>(ContentPath, onFinish);
    if (!popup) {
        return nullptr;
    }
    popup->init(viewData);
    PopupParts::Show(*popup, " ", std::move(onFinish));
    return popup;
}

void UIPopupEventSPRewardGetController::init(const ClassData& data) {
    // A card id above 0 decides for the card, and the item id is then not used.
    const bool isCard = data.CardId > 0;
    if (transCard) {
        transCard->GetSceneObject()->SetActive(isCard);
    }
    if (imageItem) {
        imageItem->GetSceneObject()->SetActive(!isCard);
        if (!isCard) {
            imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.ItemId);
        }
    }
    if (isCard) {
        UI::CardBasePrefab::MakeOrRefill(cardBase, data.CardId, transCard);
    }
    // Name and count are written the same way for both kinds, so a card's name has to come with
    // the data.
    UI::SetTextIfPresent(textItemName, Localizer::LocalizeUtil::GetString("EventResult_0001", data.ItemName,
                                                                          data.ItemNum));
}

}  // namespace Brevant::Scenes::Events

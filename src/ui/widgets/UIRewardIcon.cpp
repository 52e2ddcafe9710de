/*
 * Switches one icon between two looks: setting an item shows the texture's object and hides the
 * card holder, setting a card does the reverse, and both finish by writing the quantity. The
 * cleared mark is independent of either look. Widget references are checked before use, so an icon
 * may leave them unset.
 */
#include "ui/widgets/UIRewardIcon.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "storage/master/ItemMasters.h"
#include "ui/display/FormatedText.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::UI {

void UIRewardIcon::SetIsCleared(bool isCleared) {
    if (markCleared) {
        markCleared->SetActive(isCleared);
    }
}

void UIRewardIcon::SetItem(const Data::TypeMap::MasterData::ItemMst& item, std::int32_t itemQuentity) {
    SetItem(item.itemMstId, itemQuentity);
}

void UIRewardIcon::SetItem(std::int32_t itemMstId, std::int32_t itemQuentity) {
    if (texture) {
        texture->GetSceneObject()->SetActive(true);
        texture->ReplaceTexture(TextureType::ItemIcon, itemMstId);
    }
    // An icon reused after SetCard would otherwise keep its card holder showing beside the item's
    // picture.
    showCardHolder(false);
    showQuantity(itemQuentity);
}

void UIRewardIcon::SetCard(std::int64_t cardMstId, std::int32_t itemQuentity) {
    if (texture) {
        texture->GetSceneObject()->SetActive(false);
    }
    showCardHolder(true);
    if (CardBasePrefab* face = CardBasePrefab::MakeOrRefill(cardbase, cardMstId, transCard)) {
        face->SetActiveLv(false);
    }
    showQuantity(itemQuentity);
}

void UIRewardIcon::OnDestroy() {
    // Two checks are needed, as the texture may be unset and its Image() may be null.
    if (texture && texture->Image()) {
        texture->Image()->SetSprite(nullptr);
    }
}

void UIRewardIcon::showQuantity(std::int32_t itemQuentity) {
    if (quentity) {
        quentity->SetText(std::to_string(itemQuentity));
    }
}

void UIRewardIcon::showCardHolder(bool shown) {
    if (transCard) {
        transCard->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace Brevant::UI

#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionCategoryPictures.h"

namespace Brevant::Scenes::BrightwingShop {

void CollectionMiniCategoryListPrefab::SetUI(const ClassData& data, CollectionBigCategoryListPrefab* owner) {
    classData = data;
    view = Engine::Ref<CollectionBigCategoryListPrefab>(owner);
    if (textTitle) {
        textTitle->SetText(data.Title);
    }
    if (textNum) {
        textNum->SetText(std::to_string(data.Num));
    }
    if (textNumMax) {
        textNumMax->SetText("/" + std::to_string(data.Max));
    }
    checkGqoup();
}

void CollectionMiniCategoryListPrefab::OnClick() {
    if (view) {
        view->OnClickCategoryMini(classData);
    }
}

void CollectionMiniCategoryListPrefab::checkGqoup() {
    const auto pictures = CollectionCategoryPictures::Of(classData.CategoryBigId);
    if (imageBg && pictures.background && *pictures.background < static_cast<int>(spriteBg.size())) {
        imageBg->SetSprite(spriteBg[*pictures.background]);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

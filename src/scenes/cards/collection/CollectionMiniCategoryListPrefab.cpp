#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"

#include <string>

#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"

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

void CollectionMiniCategoryListPrefab::checkGqoup() {
    const int ground = CollectionBigCategoryListPrefab::GroupOf(classData.CategoryBigId);
    if (imageBg && ground >= 0 && ground < static_cast<int>(spriteBg.size())) {
        imageBg->SetSprite(spriteBg[ground]);
    }
}

void CollectionMiniCategoryListPrefab::OnClick() {
    if (view) {
        view->OnClickCategoryMini(classData);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

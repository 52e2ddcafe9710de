#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"

#include <algorithm>
#include <string>

#include "engine/layout/LayoutSizes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/cards/collection/CollectionCategoryPictures.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookView.h"

namespace Brevant::Scenes::BrightwingShop {

void CollectionBigCategoryListPrefab::SetUI(const ClassData& data, PageCollectionBookView* owner) {
    if (textTitle) {
        textTitle->SetText(data.CategoryName);
    }
    view = Engine::Ref<PageCollectionBookView>(owner);
    classData = data;
    makeList();
    if (textNum) {
        textNum->SetText(std::to_string(data.Num));
    }
    if (textMax) {
        textMax->SetText("/" + std::to_string(data.Max));
    }
    checkGqoup();
    if (tweenPosition) {
        tweenPosition->Finished.Connect([self = Engine::Ref<CollectionBigCategoryListPrefab>(this)] {
            if (self) {
                self->EndAnim();
            }
        });
    }
}

void CollectionBigCategoryListPrefab::makeList() {
    if (!objListPrefab || !transGrid) {
        return;
    }
    for (const auto& mini : classData.listDataMiniCategory) {
        Engine::SceneObject* row = objListPrefab->Instantiate(transGrid->GetTransform());
        if (auto* prefab = row->GetComponent<CollectionMiniCategoryListPrefab>()) {
            prefab->SetUI(mini, this);
        }
    }
}

void CollectionBigCategoryListPrefab::checkGqoup() {
    const auto pictures = CollectionCategoryPictures::Of(classData.CategoryBigId);
    if (imageBg && pictures.background && *pictures.background < static_cast<int>(spriteBg.size())) {
        imageBg->SetSprite(spriteBg[*pictures.background]);
    }
    if (imageIcon && pictures.icon && *pictures.icon < static_cast<int>(spriteIcon.size())) {
        imageIcon->SetSprite(spriteIcon[*pictures.icon]);
    }
}

void CollectionBigCategoryListPrefab::OnClick() {
    if (!tweenPosition) {
        return;
    }
    const float target = isToOpenMiniCategory ? 0.0f : gridHeight();
    tweenPosition->SetRange(Engine::TweenPlayerProperty::LocalPosition, {0.0f, maskHeight(), 0.0f},
                            {0.0f, target, 0.0f});
    tweenPosition->Reset();
    tweenPosition->PlayForward();
    isOpenAnim = true;
    isToOpenMiniCategory = !isToOpenMiniCategory;
}

void CollectionBigCategoryListPrefab::OnUpdate() {
    if (isOpenAnim && rectTweenPosition) {
        setMaskHeight(rectTweenPosition->LocalPosition().y);
    }
}

void CollectionBigCategoryListPrefab::EndAnim() {
    isOpenAnim = false;
    setMaskHeight(isToOpenMiniCategory ? gridHeight() : 0.0f);
}

void CollectionBigCategoryListPrefab::OnClickCategoryMini(const PageCollectionBookModel::MiniCategory& mini) {
    if (view) {
        view->OnClickCategoryMini(mini);
    }
}

void CollectionBigCategoryListPrefab::setMaskHeight(float height) {
    if (layoutMask) {
        Engine::AxisSizes sizes = layoutMask->Along(1);
        sizes.preferred = std::max(height, 0.0f);
        layoutMask->SetAlong(1, sizes);
    }
}

float CollectionBigCategoryListPrefab::maskHeight() const {
    return layoutMask ? std::max(layoutMask->Along(1).preferred, 0.0f) : 0.0f;
}

float CollectionBigCategoryListPrefab::gridHeight() const {
    return transGrid ? transGrid->Height() : 0.0f;
}

}  // namespace Brevant::Scenes::BrightwingShop

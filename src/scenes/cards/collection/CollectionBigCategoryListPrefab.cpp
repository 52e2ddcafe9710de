/*
 * Fills one category row with its texts, pictures and mini rows, and runs its fold. SetUI stores
 * the data and then builds from it; OnClick starts the tween whose position OnUpdate copies into
 * the mask's height until EndAnim settles it. Clicks on a mini row pass through here to the view.
 */
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"

#include <algorithm>
#include <string>

#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookView.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Big = Define::GameDefine::CardColaboCategoryBig;

constexpr bool is(std::int32_t code, Big big) { return code == static_cast<std::int32_t>(big); }

// An index out of range or an empty widget leaves the picture as it was, which is how group -1
// keeps the template's own.
void show(Engine::ImageWidget* image, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int index) {
    if (image && index >= 0 && index < static_cast<int>(sprites.size())) {
        image->SetSprite(sprites[index]);
    }
}

}  // namespace

int CollectionBigCategoryListPrefab::GroupOf(std::int32_t categoryBig) {
    if (categoryBig <= static_cast<std::int32_t>(Big::MaxOrbetta)) {
        return 0;
    }
    return categoryBig <= static_cast<std::int32_t>(Big::MaxSelvrara) ? 1 : -1;
}

void CollectionBigCategoryListPrefab::SetUI(const ClassData& data, PageCollectionBookView* owner) {
    if (textTitle) {
        textTitle->SetText(data.CategoryName);
    }
    // Owner and data are set before makeList and checkGqoup, since both read classData.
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
}

void CollectionBigCategoryListPrefab::makeList() {
    if (!objListPrefab || !transGrid) {
        return;
    }
    for (const MiniData& mini : classData.listDataMiniCategory) {
        Engine::SceneObject* row = objListPrefab->Instantiate(transGrid->GetSceneObject()->GetTransform());
        if (auto* prefab = row ? row->GetComponent<CollectionMiniCategoryListPrefab>() : nullptr) {
            prefab->SetUI(mini, this);
        }
    }
}

void CollectionBigCategoryListPrefab::checkGqoup() {
    const int group = GroupOf(classData.CategoryBigId);
    show(imageBg.Get(), spriteBg, group);
    show(imageIcon.Get(), spriteIcon, group);
    // These codes put an icon of their own over the group's one, while the background stays the
    // group's.
    const std::int32_t code = classData.CategoryBigId;
    if (is(code, Big::TolvarOrbetta) || is(code, Big::TolvarSelvrara)) {
        show(imageIcon.Get(), spriteIcon, 2);
    } else if (is(code, Big::MovieSelvarra)) {
        show(imageIcon.Get(), spriteIcon, 3);
    }
}

void CollectionBigCategoryListPrefab::OnClick() {
    // With three mini rows of 76 and gaps of 4 the grid is 3 * 76 + 2 * 4 = 236 high, so the first
    // tap runs from 0 to 236. A second tap with the mask at 120 runs from 120 back to 0.
    const float target = isToOpenMiniCategory ? 0.0f : gridHeight();
    if (tweenPosition) {
        tweenPosition->SetRange(Engine::TweenPlayerProperty::LocalPosition, {0.0f, maskHeight(), 0.0f},
                                {0.0f, target, 0.0f});
        tweenPosition->Reset();
        tweenPosition->PlayForward();
    }
    isOpenAnim = true;
    // Flipped as the fold starts, so IsOpen tells where the fold is heading and EndAnim takes the
    // final height from it.
    isToOpenMiniCategory = !isToOpenMiniCategory;
}

void CollectionBigCategoryListPrefab::OnUpdate() {
    if (isOpenAnim && rectTweenPosition) {
        setMaskHeight(rectTweenPosition->AnchoredPosition().y);
    }
}

void CollectionBigCategoryListPrefab::EndAnim() {
    isOpenAnim = false;
    // Sets the exact end height, since the last update may have read the marker short of it.
    setMaskHeight(isToOpenMiniCategory ? gridHeight() : 0.0f);
}

void CollectionBigCategoryListPrefab::OnClickCategoryMini(const MiniData& mini) {
    if (view) {
        view->OnClickCategoryMini(mini);
    }
}

void CollectionBigCategoryListPrefab::setMaskHeight(float height) {
    if (layoutMask) {
        // Only the height changes; the width is passed back as it stands.
        layoutMask->SetPreferredSize(layoutMask->Along(0).preferred, height);
    }
}

float CollectionBigCategoryListPrefab::maskHeight() const {
    // A negative preferred size counts as zero, so that a fold starts from a shut mask.
    return layoutMask ? std::max(layoutMask->Along(1).preferred, 0.0f) : 0.0f;
}

float CollectionBigCategoryListPrefab::gridHeight() const {
    return transGrid ? transGrid->Size().y : 0.0f;
}

}  // namespace Brevant::Scenes::BrightwingShop

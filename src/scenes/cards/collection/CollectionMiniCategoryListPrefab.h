#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Engine {
class ImageWidget;
class Sprite;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class CollectionBigCategoryListPrefab;

// One mini category row of the book: its title and counts on the ground of its group. A row under a big
// row opens its card grid when tapped; the copy shown as the title of a grid has no owner and ignores taps.
class CollectionMiniCategoryListPrefab : public Engine::Component {
public:
    using ClassData = PageCollectionBookModel::MiniCategory;

    void SetUI(const ClassData& data, CollectionBigCategoryListPrefab* owner);
    void OnClick();
    const ClassData& Data() const { return classData; }

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textNumMax;
    Engine::Ref<Engine::TextWidget> textNum;
    Engine::Ref<Engine::ImageWidget> imageBg;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;
    Engine::Ref<CollectionBigCategoryListPrefab> view;

private:
    void checkGqoup();

    ClassData classData;
};

}  // namespace Brevant::Scenes::BrightwingShop

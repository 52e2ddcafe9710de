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

// One mini category row: its title and collected count out of its total, on the background of its
// group. Under a big row a tap opens the category's grid; as the title row of a grid it has no big row
// and takes no tap.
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
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;  // at least 2
    Engine::Ref<CollectionBigCategoryListPrefab> view;

private:
    void checkGqoup();

    ClassData classData;
};

}  // namespace Brevant::Scenes::BrightwingShop

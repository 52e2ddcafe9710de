#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class CollectionBigCategoryListPrefab;
class PageCollectionBookBase;

// The book's category view: the big category rows, which fold open to their mini categories, and the
// panel of one mini category's card grid in their place.
class PageCollectionBookView : public Engine::Component {
public:
    using BigData = PageCollectionBookModel::BigCategory;
    using MiniData = PageCollectionBookModel::MiniCategory;

    // The rows made again from the records, in their order; each record learns its place.
    void SetUIBigCategory(std::vector<BigData> list);
    void OnClickCategoryMini(const MiniData& mini);
    void ChangeView(bool isIn);
    void ChangeViewCategory(bool isSmall);
    bool isTweening() const { return isChangeViewing; }
    // The rows shown, in their order.
    std::vector<CollectionBigCategoryListPrefab*> Rows() const;

    Engine::Ref<Engine::SceneObject> objBlock;
    Engine::Ref<Engine::SceneObject> objCategoryBig;
    Engine::Ref<Engine::SceneObject> objCategorySmall;
    Engine::Ref<PageCollectionBookBase> controller;
    std::shared_ptr<Engine::Template> objListPrefabBig;
    Engine::Ref<Engine::Transform> transGridBig;
    // Set by a view change animation while it runs; taps and back wait for it.
    bool isChangeViewing = false;
    std::vector<BigData> bigListData;
};

}  // namespace Brevant::Scenes::BrightwingShop

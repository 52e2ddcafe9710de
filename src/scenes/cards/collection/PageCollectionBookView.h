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

class CollectionBookPage;

// The book's category view: the big category rows, each folding open to its mini category rows, and
// the panel of one mini category's grid in their place.
class PageCollectionBookView : public Engine::Component {
public:
    using BigCategory = PageCollectionBookModel::BigCategory;

    // The rows made again for the records, each numbered by its place.
    void SetUIBigCategory(std::vector<BigCategory> list);
    void OnClickCategoryMini(const PageCollectionBookModel::MiniCategory& mini);
    void ChangeView(bool isIn);
    void ChangeViewCategory(bool isSmall);
    bool IsChangeViewing() const { return isChangeViewing; }
    // The scene layout's change animations set it while they run.
    void SetChangeViewing(bool viewing) { isChangeViewing = viewing; }
    const std::vector<BigCategory>& BigListData() const { return bigListData; }

    Engine::Ref<Engine::SceneObject> objBlock;
    Engine::Ref<Engine::SceneObject> objCategoryBig;
    Engine::Ref<Engine::SceneObject> objCategorySmall;
    std::shared_ptr<Engine::Template> objListPrefabBig;
    Engine::Ref<Engine::Transform> transGridBig;
    // The page the rows call back; the scene layout sets its own.
    CollectionBookPage* page = nullptr;

private:
    bool isChangeViewing = false;
    std::vector<BigCategory> bigListData;
};

}  // namespace Brevant::Scenes::BrightwingShop

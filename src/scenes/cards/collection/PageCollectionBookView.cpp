#include "scenes/cards/collection/PageCollectionBookView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionBookPage.h"

namespace Brevant::Scenes::BrightwingShop {

void PageCollectionBookView::SetUIBigCategory(std::vector<BigCategory> list) {
    if (!transGridBig) {
        return;
    }
    // The old rows leave the layout now; they are destroyed at the end of the frame.
    for (int index = transGridBig->ChildCount() - 1; index >= 0; --index) {
        Engine::SceneObject* row = transGridBig->GetChild(index)->GetSceneObject();
        row->GetTransform()->SetParent(nullptr);
        Engine::Destroy(row);
    }
    bigListData = std::move(list);
    if (!objListPrefabBig) {
        return;
    }
    for (std::size_t index = 0; index < bigListData.size(); ++index) {
        Engine::SceneObject* row = objListPrefabBig->Instantiate(transGridBig.Get());
        bigListData[index].ListNo = static_cast<std::int32_t>(index);
        if (auto* prefab = row->GetComponent<CollectionBigCategoryListPrefab>()) {
            prefab->SetUI(bigListData[index], this);
        }
    }
}

void PageCollectionBookView::OnClickCategoryMini(const PageCollectionBookModel::MiniCategory& mini) {
    if (page) {
        page->OnClickCategoryMini(mini);
    }
}

void PageCollectionBookView::ChangeView(bool isIn) {
    isChangeViewing = false;
    if (objBlock) {
        objBlock->SetActive(isIn);
    }
}

void PageCollectionBookView::ChangeViewCategory(bool isSmall) {
    isChangeViewing = false;
    if (objCategoryBig) {
        objCategoryBig->SetActive(!isSmall);
    }
    if (objCategorySmall) {
        objCategorySmall->SetActive(isSmall);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

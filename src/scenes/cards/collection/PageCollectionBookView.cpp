/*
 * Shows the category records as rows in a grid and switches between the big list and the mini
 * category panel. Taps on a mini category go to the controller, which decides what to open. The
 * grid's children are the source for Rows(), so replaced rows must leave the grid at once.
 */
#include "scenes/cards/collection/PageCollectionBookView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookBase.h"

namespace Brevant::Scenes::BrightwingShop {

void PageCollectionBookView::SetUIBigCategory(std::vector<BigData> list) {
    if (!transGridBig) {
        return;
    }
    // Gone from the layout at once, though destroyed only at the frame's end.
    for (int i = transGridBig->ChildCount() - 1; i >= 0; --i) {
        Engine::SceneObject* old = transGridBig->GetChild(i)->GetSceneObject();
        old->SetActive(false);
        // Detaching shortens the child list, which is why the loop runs from the last index down.
        // It also keeps Rows() from returning rows that await destruction.
        old->GetTransform()->SetParent(nullptr);
        Engine::Destroy(old);
    }
    bigListData = std::move(list);
    if (!objListPrefabBig) {
        return;
    }
    for (std::size_t i = 0; i < bigListData.size(); ++i) {
        Engine::SceneObject* row = objListPrefabBig->Instantiate(transGridBig.Get());
        // The number is written before SetUI, so the row receives a record that already knows its
        // place, counted from 0.
        bigListData[i].ListNo = static_cast<std::int32_t>(i);
        if (auto* prefab = row ? row->GetComponent<CollectionBigCategoryListPrefab>() : nullptr) {
            prefab->SetUI(bigListData[i], this);
        }
    }
}

void PageCollectionBookView::OnClickCategoryMini(const MiniData& mini) {
    if (controller) {
        controller->OnClickCategoryMini(mini);
    }
}

void PageCollectionBookView::ChangeView(bool isIn) {
    // The switch takes effect at once, so the changing mark is cleared and isTweening() reports
    // false afterwards.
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

std::vector<CollectionBigCategoryListPrefab*> PageCollectionBookView::Rows() const {
    std::vector<CollectionBigCategoryListPrefab*> rows;
    if (!transGridBig) {
        return rows;
    }
    for (int i = 0; i < transGridBig->ChildCount(); ++i) {
        // Children without the row component are skipped, so an index here may differ from the
        // child index.
        if (auto* row = transGridBig->GetChild(i)->GetSceneObject()->GetComponent<CollectionBigCategoryListPrefab>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace Brevant::Scenes::BrightwingShop

#include "scenes/cards/collection/PageCollectionBookCardListView.h"

#include <utility>

#include "engine/layout/GridLayout.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookBase.h"
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"

namespace Brevant::Scenes::BrightwingShop {

void PageCollectionBookCardListView::bind(UI::ScrollLoopLogic<Tile>& logic, UI::ListScrollViewLoop* grid,
                                          std::vector<Tile> list) {
    logic.Initialize(objListPrefab, grid, std::move(list));
    const Engine::Ref<PageCollectionBookCardListView> self(this);
    logic.OnScrollUp = [self](Engine::SceneObject* tile, const Tile& data) {
        if (self) {
            self->ScrollUp(tile, data);
        }
    };
    logic.OnScrollDown = [self](Engine::SceneObject* tile, const Tile& data) {
        if (self) {
            self->ScrollDown(tile, data);
        }
    };
    if (!grid) {
        return;
    }
    const std::vector<Engine::SceneObject*> tiles = grid->GetObjList();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* prefab = tiles[i]->GetComponent<PageCollectionCardListPrefab>();
        if (!prefab) {
            continue;
        }
        if (i < logic.DataList().size()) {
            prefab->SetUI(logic.DataList()[i]);
        }
        prefab->SetUIView(this);
    }
}

void PageCollectionBookCardListView::SetUICategoryList(std::vector<Tile> list) {
    bind(scrollLoopLogic, scrollLoop.Get(), std::move(list));
    isInitCategoryList = true;
}

void PageCollectionBookCardListView::SetUICardList(std::vector<Tile> list) {
    // Before the grid takes its padding in, which it writes back as it scrolls.
    alignAllCards(list.size());
    bind(scrollLoopLogicAllCard, scrollLoopAllCard.Get(), std::move(list));
    isInitCardList = true;
}

void PageCollectionBookCardListView::alignAllCards(std::size_t count) {
    if (!gridLayoutGroupAll) {
        return;
    }
    const bool short_ = static_cast<int>(count) < gridLayoutGroupAll->ConstraintCount();
    Engine::LayoutPadding padding = gridLayoutGroupAll->Padding();
    padding.left = short_ ? ShortListInset : 0.0f;
    gridLayoutGroupAll->SetPadding(padding);
    gridLayoutGroupAll->SetChildAlignment(short_ ? Engine::LayoutAlignment::UpperLeft
                                                 : Engine::LayoutAlignment::UpperCenter);
}

void PageCollectionBookCardListView::SetUIMiniCategoryTitle(const MiniData& mini) {
    if (miniCategoryPrefab) {
        miniCategoryPrefab->SetUI(mini, nullptr);
    }
}

void PageCollectionBookCardListView::SetActiveNoCard(bool b) {
    if (notCardTextObj) {
        notCardTextObj->SetActive(b);
    }
}

void PageCollectionBookCardListView::ChangeView(bool isIn) {
    isChangeViewing = false;
    if (objBlock) {
        objBlock->SetActive(isIn);
    }
    if (objButtonIcon) {
        objButtonIcon->SetActive(isIn);
    }
}

void PageCollectionBookCardListView::ScrollUp(Engine::SceneObject* tile, const Tile& data) {
    if (auto* prefab = tile ? tile->GetComponent<PageCollectionCardListPrefab>() : nullptr) {
        prefab->SetUI(data);
    }
}

void PageCollectionBookCardListView::OnClickCard(const Tile& data) {
    if (controller) {
        controller->OnClickCard(data);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

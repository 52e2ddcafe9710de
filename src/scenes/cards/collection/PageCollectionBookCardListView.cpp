#include "scenes/cards/collection/PageCollectionBookCardListView.h"

#include <utility>

#include "engine/layout/GridLayout.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/collection/CollectionBookPage.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"
#include "ui/list/ListScrollViewLoop.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

void fillTile(Engine::SceneObject* cell, const PageCollectionBookModel::CardTile& tile) {
    if (auto* prefab = cell ? cell->GetComponent<PageCollectionCardListPrefab>() : nullptr) {
        prefab->SetUI(tile);
    }
}

}  // namespace

void PageCollectionBookCardListView::SetUICategoryList(std::vector<CardTile> list) {
    bind(scrollLoopLogic, scrollLoop.Get(), std::move(list));
    isInitCategoryList = true;
}

void PageCollectionBookCardListView::SetUICardList(std::vector<CardTile> list) {
    const std::size_t count = list.size();
    bind(scrollLoopLogicAllCard, scrollLoopAllCard.Get(), std::move(list));
    isInitCardList = true;
    alignAllCards(count);
}

void PageCollectionBookCardListView::bind(UI::ScrollLoopLogic<CardTile>& logic, UI::ListScrollViewLoop* grid,
                                          std::vector<CardTile> list) {
    const std::vector<CardTile> records = list;
    logic.Initialize(objListPrefab, grid, std::move(list));
    logic.OnScrollUp = fillTile;
    logic.OnScrollDown = fillTile;
    if (!grid) {
        return;
    }
    const std::vector<Engine::SceneObject*> cells = grid->GetObjList();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (index < records.size()) {
            fillTile(cells[index], records[index]);
        }
        if (auto* prefab = cells[index]->GetComponent<PageCollectionCardListPrefab>()) {
            prefab->SetUIView(this);
        }
    }
}

void PageCollectionBookCardListView::alignAllCards(std::size_t count) {
    if (!gridLayoutGroupAll) {
        return;
    }
    Engine::LayoutPadding padding = gridLayoutGroupAll->Padding();
    const bool shortList = count < static_cast<std::size_t>(gridLayoutGroupAll->ConstraintCount());
    padding.left = shortList ? shortListInset : 0.0f;
    gridLayoutGroupAll->SetPadding(padding);
    gridLayoutGroupAll->SetChildAlignment(shortList ? Engine::LayoutAlignment::MiddleLeft
                                                    : Engine::LayoutAlignment::MiddleCenter);
}

void PageCollectionBookCardListView::SetUIMiniCategoryTitle(const PageCollectionBookModel::MiniCategory& mini) {
    if (miniCategoryPrefab) {
        miniCategoryPrefab->SetUI(mini, nullptr);
    }
}

void PageCollectionBookCardListView::SetActiveNoCard(bool shown) {
    if (notCardTextObj) {
        notCardTextObj->SetActive(shown);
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

void PageCollectionBookCardListView::OnClickCard(const CardTile& tile) {
    if (page) {
        page->OnClickCard(tile);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

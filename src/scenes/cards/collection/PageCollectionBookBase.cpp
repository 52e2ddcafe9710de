#include "scenes/cards/collection/PageCollectionBookBase.h"

#include "scenes/cards/collection/PageCollectionBookCardListView.h"
#include "scenes/cards/collection/PageCollectionBookView.h"

namespace Brevant::Scenes::BrightwingShop {

void PageCollectionBookBase::SetCollectionBookData(const CollectionBookDataRes& res) {
    model = std::make_unique<PageCollectionBookModel>();
    model->Init(res);
    if (viewCategoryList) {
        viewCategoryList->SetUIBigCategory(model->GetBigCategoryList());
    }
    // A grid built from the last record would show its collected marks.
    if (isInitAllCard) {
        updateShowAllCard();
    }
}

void PageCollectionBookBase::OnClickSwitchButton() {
    flipShowAllCard();
    navigation.Switch();
    const bool allCards = showAllCard();
    changeView(allCards);
    if (allCards) {
        setShowAllCard();
    }
}

void PageCollectionBookBase::OnClickBack() {
    if (isTweening()) {
        return;
    }
    if (navigation.OnBack() == CollectionBookNavigation::Back::ToBigList) {
        if (viewCategoryList) {
            viewCategoryList->ChangeViewCategory(false);
        }
        return;
    }
    leaveBook();
}

void PageCollectionBookBase::OnClickCategoryMini(const MiniCategory& mini) {
    if (isTweening() || !model) {
        return;
    }
    navigation.OpenMiniCategory();
    if (viewCategoryList) {
        viewCategoryList->ChangeViewCategory(true);
    }
    if (viewCardList) {
        viewCardList->SetUICategoryList(model->MakeCardList(mini, false));
        viewCardList->SetUIMiniCategoryTitle(mini);
    }
    selectSmallCategoryData = mini;
}

void PageCollectionBookBase::OnClickCard(const CardTile& tile) {
    if (!isTweening()) {
        openCard(tile);
    }
}

bool PageCollectionBookBase::isTweening() const {
    const bool changing = (viewCategoryList && viewCategoryList->IsChangeViewing()) ||
                          (viewCardList && viewCardList->IsChangeViewing());
    return changing && !showAllCard();
}

void PageCollectionBookBase::changeView(bool isCard) {
    if (viewCardList) {
        viewCardList->ChangeView(isCard);
    }
    if (viewCategoryList) {
        viewCategoryList->ChangeView(!isCard);
    }
    isViewCard = isCard;
}

void PageCollectionBookBase::setShowAllCard() {
    if (!isInitAllCard) {
        isInitAllCard = true;
        updateShowAllCard();
    }
}

void PageCollectionBookBase::updateShowAllCard() {
    if (!model || !viewCardList) {
        return;
    }
    std::vector<CardTile> tiles = model->MakeShowAllCardList();
    const bool empty = tiles.empty();
    viewCardList->SetUICardList(std::move(tiles));
    viewCardList->SetActiveNoCard(empty);
}

Engine::Routine PageCollectionBookBase::waitAllCardShow(Engine::Ref<PageCollectionBookBase> self) {
    if (self && self->viewCategoryList) {
        self->viewCategoryList->ChangeView(false);
    }
    co_yield nullptr;
    if (self) {
        self->changeView(true);
        self->setShowAllCard();
    }
}

}  // namespace Brevant::Scenes::BrightwingShop

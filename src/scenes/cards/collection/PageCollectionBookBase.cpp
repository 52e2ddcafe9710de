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
    if (isInitAllCard) {
        updateShowAllCard();
    }
}

void PageCollectionBookBase::OnClickSwitchButton() {
    const bool allCards = flipShowAllCard();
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
    leave();
}

void PageCollectionBookBase::OnClickCategoryMini(const MiniData& mini) {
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

bool PageCollectionBookBase::isTweening() const {
    const bool changing = (viewCategoryList && viewCategoryList->isTweening()) ||
                          (viewCardList && viewCardList->isTweening());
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
    std::vector<Tile> tiles = model->MakeShowAllCardList();
    const bool none = tiles.empty();
    viewCardList->SetUICardList(std::move(tiles));
    viewCardList->SetActiveNoCard(none);
}

}  // namespace Brevant::Scenes::BrightwingShop

#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"
#include "scenes/cards/collection/CollectionBookNavigation.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookCardListView;
class PageCollectionBookView;

// What the book's pages share: the model made from a record, the category view with its mini category
// grids and the all-cards grid, the switch between the two and the back rules. The all-cards grid is
// built the first time it is shown; the page tells where the mode flag lives, what leaving the book
// means and what a collected card's tap opens.
class PageCollectionBookBase
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView> {
public:
    using CollectionBookDataRes = PageCollectionBookModel::CollectionBookDataRes;
    using MiniData = PageCollectionBookModel::MiniCategory;
    using Tile = PageCollectionBookModel::CardTile;

    // A new model from the record, and the big category rows from it; a new record also rebuilds an
    // all-cards grid already built, which would show the last record's cards otherwise.
    virtual void SetCollectionBookData(const CollectionBookDataRes& res);
    void OnClickSwitchButton();
    void OnClickBack();
    void OnClickCategoryMini(const MiniData& mini);
    virtual void OnClickCard(const Tile& tile) = 0;
    // A view change runs and the all-cards view is off: taps and back wait.
    bool isTweening() const;
    void changeView(bool isCard);
    void setShowAllCard();
    void updateShowAllCard();

    bool IsViewCard() const { return isViewCard; }
    bool IsCategorySmall() const { return navigation.IsCategorySmall(); }
    bool IsInitAllCard() const { return isInitAllCard; }
    const PageCollectionBookModel* Model() const { return model.get(); }

    Engine::Ref<PageCollectionBookView> viewCategoryList;
    Engine::Ref<PageCollectionBookCardListView> viewCardList;

protected:
    // The all-cards view is on: the page's own flag offline, the stored filter's online.
    bool showAllCard() const { return navigation.IsShowAllCard(); }
    // The switch: the other view; what the online page stores besides.
    virtual bool flipShowAllCard() { return navigation.Switch(); }
    virtual void leave() = 0;
    void onBackKey() override { OnClickBack(); }

    std::unique_ptr<PageCollectionBookModel> model;
    CollectionBookNavigation navigation;

private:
    bool isViewCard = false;
    MiniData selectSmallCategoryData;
    bool isInitAllCard = false;
};

}  // namespace Brevant::Scenes::BrightwingShop

#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"
#include "scenes/cards/collection/CollectionBookNavigation.h"
#include "scenes/cards/collection/CollectionBookPage.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"

namespace Brevant::Scenes::BrightwingShop {

class PageCollectionBookCardListView;
class PageCollectionBookView;

// What the online and the offline book pages share: the model of one record, the category view and
// the card grids, the switch between them, the mini category opened and what back does. Where the
// all-cards flag lives, how the book is left and how a card's details open are each page's own.
class PageCollectionBookBase : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView>,
                               public CollectionBookPage {
public:
    using CollectionBookDataRes = PageCollectionBookModel::CollectionBookDataRes;
    using CardTile = PageCollectionBookModel::CardTile;
    using MiniCategory = PageCollectionBookModel::MiniCategory;

    // A new model from the record, and the category view's rows from it.
    virtual void SetCollectionBookData(const CollectionBookDataRes& res);
    void OnClickSwitchButton();
    void OnClickBack();
    void OnClickCategoryMini(const MiniCategory& mini) override;
    void OnClickCard(const CardTile& tile) override;

    // While a view changes, mini categories, cards and back take no tap.
    bool isTweening() const;
    void changeView(bool isCard);
    // The all-cards grid, built the first time it is shown.
    void setShowAllCard();
    void updateShowAllCard();

    PageCollectionBookModel& Model() { return *model; }
    bool HasModel() const { return model != nullptr; }
    bool IsViewCard() const { return isViewCard; }
    bool IsCategorySmall() const { return navigation.IsCategorySmall(); }
    bool IsInitAllCard() const { return isInitAllCard; }
    const std::optional<MiniCategory>& SelectedSmallCategory() const { return selectSmallCategoryData; }

    Engine::Ref<PageCollectionBookView> viewCategoryList;
    Engine::Ref<PageCollectionBookCardListView> viewCardList;

protected:
    void onBackKey() override { OnClickBack(); }

    // The all-cards flag, and its flip (which the online page stores).
    virtual bool showAllCard() const = 0;
    virtual void flipShowAllCard() = 0;
    virtual void leaveBook() = 0;
    virtual void openCard(const CardTile& tile) = 0;

    // The stored flag's start: the category panel hides at once, the all-cards grid shows a frame later.
    static Engine::Routine waitAllCardShow(Engine::Ref<PageCollectionBookBase> self);

    std::unique_ptr<PageCollectionBookModel> model;
    CollectionBookNavigation navigation;

private:
    bool isViewCard = false;
    bool isInitAllCard = false;
    std::optional<MiniCategory> selectSmallCategoryData;
};

}  // namespace Brevant::Scenes::BrightwingShop

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"
#include "ui/list/ScrollLoopLogic.h"

namespace Engine {
class GridLayout;
class SceneObject;
class Template;
}  // namespace Engine

namespace Brevant::UI {
class ListScrollViewLoop;
}

namespace Brevant::Scenes::BrightwingShop {

class CollectionBookPage;
class CollectionMiniCategoryListPrefab;

// The book's card grids: the looping grid of one mini category under its title row, and the looping
// grid of every card under the filter, whose short lists (less than a row) start from the left.
class PageCollectionBookCardListView : public Engine::Component {
public:
    using CardTile = PageCollectionBookModel::CardTile;
    static constexpr float ShortListInset = 40.0f;

    void SetUICategoryList(std::vector<CardTile> list);
    void SetUICardList(std::vector<CardTile> list);
    void SetUIMiniCategoryTitle(const PageCollectionBookModel::MiniCategory& mini);
    void SetActiveNoCard(bool shown);
    void ChangeView(bool isIn);
    void OnClickCard(const CardTile& tile);
    bool IsChangeViewing() const { return isChangeViewing; }
    void SetChangeViewing(bool viewing) { isChangeViewing = viewing; }

    Engine::Ref<Engine::SceneObject> objBlock;
    Engine::Ref<Engine::SceneObject> objButtonIcon;
    Engine::Ref<UI::ListScrollViewLoop> scrollLoop;
    Engine::Ref<UI::ListScrollViewLoop> scrollLoopAllCard;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<CollectionMiniCategoryListPrefab> miniCategoryPrefab;
    Engine::Ref<Engine::SceneObject> notCardTextObj;
    Engine::Ref<Engine::GridLayout> gridLayoutGroupAll;
    float shortListInset = ShortListInset;
    CollectionBookPage* page = nullptr;

private:
    void bind(UI::ScrollLoopLogic<CardTile>& logic, UI::ListScrollViewLoop* grid, std::vector<CardTile> list);
    void alignAllCards(std::size_t count);

    UI::ScrollLoopLogic<CardTile> scrollLoopLogic;
    UI::ScrollLoopLogic<CardTile> scrollLoopLogicAllCard;
    bool isChangeViewing = false;
    bool isInitCategoryList = false;
    bool isInitCardList = false;
};

}  // namespace Brevant::Scenes::BrightwingShop

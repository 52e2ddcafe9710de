#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/cards/collection/PageCollectionBookModel.h"
#include "ui/list/ListScrollViewLoop.h"
#include "ui/list/ScrollLoopLogic.h"

namespace Engine {
class GridLayout;
class SceneObject;
class Template;
}  // namespace Engine

namespace Brevant::Scenes::BrightwingShop {

class CollectionMiniCategoryListPrefab;
class PageCollectionBookBase;

// The book's two card grids, each a looping grid over a small pool of tiles: one mini category's, under
// the category's row as its title, and the all-cards grid with its panel and the text shown when no card
// passes the filter.
class PageCollectionBookCardListView : public Engine::Component {
public:
    using Tile = PageCollectionBookModel::CardTile;
    using MiniData = PageCollectionBookModel::MiniCategory;

    // The all-cards grid's left inset while its cards fill less than a row.
    static constexpr float ShortListInset = 40.0f;

    void SetUICategoryList(std::vector<Tile> list);
    // A list shorter than a row lies from the left at the inset, a longer one centred; both from the top,
    // as the grid grows to every row's height and keeps its pool of tiles at its top.
    void SetUICardList(std::vector<Tile> list);
    void SetUIMiniCategoryTitle(const MiniData& mini);
    void SetActiveNoCard(bool b);
    void ChangeView(bool isIn);
    void ScrollUp(Engine::SceneObject* tile, const Tile& data);
    void ScrollDown(Engine::SceneObject* tile, const Tile& data) { ScrollUp(tile, data); }
    void OnClickCard(const Tile& data);
    bool isTweening() const { return isChangeViewing; }

    Engine::Ref<Engine::SceneObject> objBlock;
    Engine::Ref<Engine::SceneObject> objButtonIcon;
    Engine::Ref<PageCollectionBookBase> controller;
    UI::ScrollLoopLogic<Tile> scrollLoopLogic;
    Engine::Ref<UI::ListScrollViewLoop> scrollLoop;
    UI::ScrollLoopLogic<Tile> scrollLoopLogicAllCard;
    Engine::Ref<UI::ListScrollViewLoop> scrollLoopAllCard;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<CollectionMiniCategoryListPrefab> miniCategoryPrefab;
    Engine::Ref<Engine::SceneObject> notCardTextObj;
    Engine::Ref<Engine::GridLayout> gridLayoutGroupAll;
    bool isChangeViewing = false;
    bool isInitCategoryList = false;
    bool isInitCardList = false;

private:
    void bind(UI::ScrollLoopLogic<Tile>& logic, UI::ListScrollViewLoop* grid, std::vector<Tile> list);
    void alignAllCards(std::size_t count);
};

}  // namespace Brevant::Scenes::BrightwingShop

#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/PuzzleItem.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "ui/header/UIHeaderController.h"

namespace Brevant::App::PreGame {

// The pre-game screen. So far its boost item strip and the header's preview of the gold and jewels
// left once the selection is paid.
class ScenePreGameView : public Engine::Component {
public:
    void InitBoostItemView(const SelectablePuzzleItems& items, Define::GameDefine::GameMode gameMode,
                           UIPuzzleBoostItemView::SelectHandler selectItem);
    void ActivityBoostItemView(bool isActivity) { boostItemView->SetVisible(isActivity); }
    void SetTapEnableItems(bool value) { boostItemView->IsTapEnable = value; }
    // totalGold and totalJewel are the selection's prices with the item on.
    void SetSelectedItem(PuzzleItem& item, SelectablePuzzleItems& items, std::int32_t totalGold,
                         std::int32_t totalJewel);
    void SetDeselectedItem(PuzzleItem& item, SelectablePuzzleItems& items);
    // Shows every selected item unlit, leaving the flags and the header as they are.
    void SetSelectItemCancel(SelectablePuzzleItems& items);
    void SetSelectAllItem(SelectablePuzzleItems& items);

    Engine::Ref<UIPuzzleBoostItemView> boostItemView;
    Engine::Ref<UI::UIHeaderController> header;
    std::uint64_t selectTotalGold = 0;
    std::uint64_t selectTotalJewel = 0;

private:
    void showSelection(SelectablePuzzleItems& items, bool lit);
};

}  // namespace Brevant::App::PreGame

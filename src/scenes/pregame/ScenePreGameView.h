#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/pregame/PuzzleItem.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/UIPuzzleBoostItemView.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {

// The pre-game screen: the centre button (challenge on a panel, start in the start menu), the start
// menu, the footer, the cheering-boost button, the boost item strip and the header's preview of the gold
// and jewels left once the selection is paid.
class ScenePreGameView : public Engine::Component {
public:
    enum class CenterButtonType : std::int32_t { None = 0, challenge = 1, start = 2, reset = 3 };

    // Shows the button of the type; None shows neither.
    void SetCenterButton(CenterButtonType type);
    CenterButtonType CenterBtnType() const { return centerBtnType; }
    void SetActiveFooter(bool active) { setActive(footer, active); }
    void SetActiveReadyMenu(bool active) { setActive(readyMenu, active); }
    void SetActiveFollowerBoost(bool active) { setActive(followerBoostButton, active); }
    void SetActiveHomeButton(bool active) { setActive(homeButton, active); }
    void SetFollowerBoostText(std::int32_t totalBoost);
    // Moves the field to the spot; onEnd once it stands there.
    void JumpMission(std::int32_t spot, std::function<void()> onEnd);
    std::int32_t FollowerBoostShown() const { return followerBoostShown; }

    void InitBoostItemView(const SelectablePuzzleItems& items, Define::GameDefine::GameMode gameMode,
                           UIPuzzleBoostItemView::SelectHandler selectItem);
    void ActivityBoostItemView(bool isActivity);
    void SetTapEnableItems(bool value);
    // totalGold and totalJewel are the selection's prices with the item on.
    void SetSelectedItem(PuzzleItem& item, SelectablePuzzleItems& items, std::int32_t totalGold,
                         std::int32_t totalJewel);
    void SetDeselectedItem(PuzzleItem& item, SelectablePuzzleItems& items);
    // Shows every selected item unlit, leaving the flags and the header as they are.
    void SetSelectItemCancel(SelectablePuzzleItems& items);
    void SetSelectAllItem(SelectablePuzzleItems& items);

    Engine::Ref<UI::UIButton> challengeButton;
    Engine::Ref<UI::UIButton> startButton;
    Engine::Ref<Engine::SceneObject> readyMenu;
    Engine::Ref<Engine::SceneObject> footer;
    Engine::Ref<Engine::SceneObject> homeButton;
    Engine::Ref<Engine::SceneObject> followerBoostButton;
    Engine::Ref<UIPuzzleBoostItemView> boostItemView;
    Engine::Ref<UI::UIHeaderController> header;
    std::uint64_t selectTotalGold = 0;
    std::uint64_t selectTotalJewel = 0;

private:
    CenterButtonType centerBtnType = CenterButtonType::challenge;
    std::int32_t followerBoostShown = 0;

    static void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
    void showSelection(SelectablePuzzleItems& items, bool lit);
};

}  // namespace Brevant::App::PreGame

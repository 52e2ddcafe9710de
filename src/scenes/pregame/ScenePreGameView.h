#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/time/DateTime.h"
#include "player/Helper.h"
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
    // The macaron event's chance time as the screen shows it.
    struct ClassDataChanceTime {
        bool isChance = false;
        std::string KomaName;
        float Bonus = 0.0f;
        Solvane::DateTime EndTime;
    };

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

    // The chance-time block: shown only while the kept record is a chance.
    void SetUIChanceTime(const ClassDataChanceTime& data);
    void SetActiveChanceTime(bool isActive);
    const ClassDataChanceTime& ChanceTime() const { return chanceTime; }
    bool IsChanceTimeShown() const { return chanceTimeShown; }
    // The helper in the team strip, and its event bonus marks.
    void SetTeamEditHelper(std::shared_ptr<ClientData::Helper> helper) { teamEditHelper = std::move(helper); }
    void SetMacaronBonusIconHelper(std::shared_ptr<ClientData::Helper> helper);
    const std::shared_ptr<ClientData::Helper>& TeamEditHelper() const { return teamEditHelper; }
    const std::shared_ptr<ClientData::Helper>& BonusIconHelper() const { return bonusIconHelper; }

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
    ClassDataChanceTime chanceTime;
    bool chanceTimeShown = false;
    std::shared_ptr<ClientData::Helper> teamEditHelper;
    std::shared_ptr<ClientData::Helper> bonusIconHelper;

    static void setActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
    void showSelection(SelectablePuzzleItems& items, bool lit);
};

}  // namespace Brevant::App::PreGame

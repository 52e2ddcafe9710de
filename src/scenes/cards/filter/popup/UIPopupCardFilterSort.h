#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/cardsort/CardSortKinds.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"

namespace Engine {
class DropdownWidget;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}  // namespace Brevant::Scenes::TeamEdit

namespace Brevant::Scenes::Cards {

// The top view: the sort key's list, the order pair, the rarity stars and the state filters. A star, a
// state toggle or an order button first shows its own new state, then hands the change to the controller;
// no toggle recomputes another.
class UIPopupCardFilterSort : public Engine::Component {
public:
    using SortType = Common::Utility::CardSorting::SortType;
    using ViewType = UIPopupCardFilterController::ViewType;
    static constexpr std::int32_t RareCount = 7;

    struct ClassData {
        SortType sortType = SortType::GetDate;
        bool IsOrederDesc = false;
        bool isSame = false;
        bool isMaterial = false;
        bool isSkill = false;
        bool isLv1 = false;
        bool isEvo = true;
        bool isEvoNot = true;
        // Rarities 1 to 7, on while the list shows them.
        std::vector<bool> Rare = std::vector<bool>(RareCount, true);
    };

    // The order buttons' texts by the sort key: the date got has its own pair.
    static constexpr const char* DateDescKey = "UnitEdit_0001";
    static constexpr const char* DateAscKey = "UnitEdit_0002";
    static constexpr const char* DescKey = "UnitEdit_0003";
    static constexpr const char* AscKey = "UnitEdit_0004";

    void Init(UIPopupCardFilterController& owner);
    // The list's change event applies the key shown.
    void SetUIData(const ClassData& data);
    // Team editing shows the fit-member toggle, the card scenes the level-1 toggle.
    void SetUIChangeView(ViewType viewType);

    void OnChangeSort(std::int32_t value);
    void OnClickSortDesc();
    void OnClickSortAsc();
    // Rarity 1 to 7.
    void OnClickStar(std::int32_t rare);
    void OnClickMemberSame();
    void OnClickMaterial();
    void OnClickSpecialSkill();
    void OnClickLv1();
    void OnClickEvo();
    void OnClickEvoNot();

    Engine::Ref<UIPopupCardFilterController> controller;
    Engine::Ref<Engine::DropdownWidget> dropDownSort;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSortDesc;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSortAsc;
    // Indexed by rarity; position 0 serves none.
    std::vector<Engine::Ref<TeamEdit::UIToggleButton>> toggleStar;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSame;
    Engine::Ref<TeamEdit::UIToggleButton> toggleMaterial;
    Engine::Ref<TeamEdit::UIToggleButton> toggleSkill;
    Engine::Ref<TeamEdit::UIToggleButton> toggleLv1;
    Engine::Ref<TeamEdit::UIToggleButton> toggleEvoNot;
    Engine::Ref<TeamEdit::UIToggleButton> toggleEvo;

private:
    void showOrder(bool isDesc);
    // Flips the toggle's shown state, then runs the controller's operation.
    void flip(const Engine::Ref<TeamEdit::UIToggleButton>& toggle, void (UIPopupCardFilterController::*apply)());
    void wire(const Engine::Ref<TeamEdit::UIToggleButton>& toggle, std::function<void(UIPopupCardFilterSort&)> onClick);

    std::int32_t selectSort = -1;
};

}  // namespace Brevant::Scenes::Cards

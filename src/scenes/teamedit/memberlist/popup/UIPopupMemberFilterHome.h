#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"
#include "player/prefs/MemberSort.h"

namespace Engine {
class DropdownWidget;
}

namespace Brevant::Scenes::TeamEdit {
class UIToggleButton;
}

namespace Brevant::Scenes::TeamEdit::Popup {

// The home page of the member filter popup: the sort drop-down and its order, the three buttons that
// open the filter pages and show which filters are active, and the reset.
class UIPopupMemberFilterHome : public Engine::Component {
public:
    using Action = std::function<void()>;
    using MemberFilter = App::ClientData::Prefs::MemberFilter;
    using MemberSort = App::PreGame::MemberSort;

    void Init(MemberFilter& memberFilter, MemberSort& memberSort, Action onCharacterPage, Action onSkillPage,
              Action onAbilityPage, Action onDefault);
    void RefreshFilterToggles();
    // Bound to the drop-down; a value set from code comes here too.
    void OnValueChanged(std::int32_t value);
    // Bound to the reset button.
    void OnDefault();

    Engine::Ref<UIToggleButton> character;
    Engine::Ref<UIToggleButton> skill;
    Engine::Ref<UIToggleButton> ability;
    Engine::Ref<Engine::DropdownWidget> dropDownSort;
    Engine::Ref<UIToggleButton> upperSort;
    Engine::Ref<UIToggleButton> lowerSort;

private:
    void setDropDown();
    void setOrderToggles();
    void setOrderTexts(bool costume);

    MemberFilter* filter = nullptr;
    MemberSort* sort = nullptr;
    Action onCharacter;
    Action onSkill;
    Action onAbility;
    Action onClickDefault;
    std::int32_t selectSort = -1;
};

}  // namespace Brevant::Scenes::TeamEdit::Popup

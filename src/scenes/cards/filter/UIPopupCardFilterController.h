#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"

// The player model below the screens names the calling lists, so this header stays free of the popup's
// widgets: they are only named here.
namespace Brevant::Common::Utility::CardSorting {
enum class SortType : std::int32_t;
enum class SortOrder : std::int32_t;
enum class FilterType : std::int32_t;
}  // namespace Brevant::Common::Utility::CardSorting

namespace Brevant::UI {
class UIPopupInner;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Cards {
class UIPopupCardFilterSkill;
class UIPopupCardFilterSort;
class UIPopupCardFilterView;
}  // namespace Brevant::Scenes::Cards

// The card sort and filter popup. Every tap changes the current sort filter of the player model at once;
// the popup never saves it: its finish action, run when it closes from the top view, leaves keeping and
// rebuilding to the calling list.
class UIPopupCardFilterController : public Engine::Component {
public:
    // The calling list; any list not named shares team editing's sort and filter.
    enum class ViewType : std::int32_t { TeamEdit = 0, CardEvo = 1, CardStrength = 2, CardSell = 3 };
    using SortType = Brevant::Common::Utility::CardSorting::SortType;
    using SortOrder = Brevant::Common::Utility::CardSorting::SortOrder;
    using FilterType = Brevant::Common::Utility::CardSorting::FilterType;
    using CardSkillType = Brevant::Define::GameDefine::CardSkillType;
    using OnFinish = std::function<void()>;

    static constexpr const char* TemplatePath = "Card/UIPopupCardSort";
    static constexpr const char* TitleKey = "Card_0013";

    // The caller selects its sort filter first (DataManager::SetCurrentSort with the same list). None,
    // with a warning, when the template or the popup layer is missing.
    static UIPopupCardFilterController* Create(OnFinish onFinish, ViewType viewType);

    // The filter entry of each control goes in when absent and out when present.
    void OnClickSort(SortType type);
    void OnClickSortOrder(SortOrder order);
    void OnClickStar(std::int32_t rare);
    void OnClickSKill(CardSkillType type);
    void OnClickMemberSame();
    void OnClickMaterial();
    void OnClickSpecialSkill();
    void OnClickLv1();
    void OnClickEvo();
    void OnClickEvoNot();
    // Every entry out, the skill kinds too, ascending by the date got.
    void OnClickFilterDefault();
    // The skill kinds' entries out.
    void OnClickSkillDefault();
    // The frame's close, held: from the skill view back to the top view; from the top view the finish
    // action, then the close.
    void OnClickClose(std::function<void()> close);

    Engine::Ref<Brevant::UI::UIPopupInner> popup;
    Engine::Ref<Brevant::Scenes::Cards::UIPopupCardFilterView> view;
    Engine::Ref<Brevant::Scenes::Cards::UIPopupCardFilterSort> sortView;
    Engine::Ref<Brevant::Scenes::Cards::UIPopupCardFilterSkill> skillView;

protected:
    void OnDestroy() override { onFinish = nullptr; }

private:
    void init(ViewType viewType, OnFinish finish);

    OnFinish onFinish;
};

#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"
#include "player/prefs/MemberSort.h"

namespace Brevant::UI {
class UIPopupInner;
}

namespace Brevant::Scenes::TeamEdit::Popup {

class UIPopupMemberFilterAbillity;
class UIPopupMemberFilterCharacter;
class UIPopupMemberFilterHome;
class UIPopupMemberFilterSkill;
class UIPopupMemberFilterView;

// The member list's filter-and-sort popup. It edits the list's own filter and sort in place; a close on
// a filter page goes back to the home page, a close on the home page hands the filter back and closes.
class UIPopupMemberFilterController : public Engine::Component {
public:
    using MemberFilter = App::ClientData::Prefs::MemberFilter;
    using MemberSort = App::PreGame::MemberSort;
    using ReturnFilter = std::function<void(MemberFilter*)>;
    static constexpr const char* PrefabPath = "TeamEdit/Popup/UIPopupMemberFilter";

    // None, with a warning, when the template or the popup layer is missing.
    static UIPopupMemberFilterController* Create(MemberFilter& memberFilter, MemberSort& memberSort,
                                                 ReturnFilter onReturnFilter);
    // The frame's close, held: back home from a filter page, else hand the filter back and close.
    void OnClickClose(std::function<void()> close);
    void ShowHome();
    void ShowPage(MemberFilter::FilterMode mode);

    Engine::Ref<UI::UIPopupInner> popup;
    Engine::Ref<UIPopupMemberFilterView> view;
    Engine::Ref<UIPopupMemberFilterHome> nodeHome;
    Engine::Ref<UIPopupMemberFilterCharacter> nodeCharacter;
    Engine::Ref<UIPopupMemberFilterSkill> nodeSkill;
    Engine::Ref<UIPopupMemberFilterAbillity> nodeAbillity;

protected:
    void OnDestroy() override { onClose = nullptr; }

private:
    void init(MemberFilter& memberFilter, MemberSort& memberSort, ReturnFilter onReturnFilter);
    void setDefault();

    MemberFilter* filter = nullptr;
    MemberSort* sort = nullptr;
    ReturnFilter onClose;
};

}  // namespace Brevant::Scenes::TeamEdit::Popup

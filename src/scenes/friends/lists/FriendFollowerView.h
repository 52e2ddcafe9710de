#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "player/prefs/FriendSortBase.h"
#include "services/friend/FriendData.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Friend::Follow {
class ScrollListItemFriendFollow;
}  // namespace Brevant::Scenes::Friend::Follow

namespace Brevant::Scenes::Friend::Follower {

// The follower list's face: the count in the frame's title, the filter choice, the sort button's label,
// the list and the text shown when it is empty.
class FriendFollowerView : public UI::UIDialogView {
public:
    static constexpr const char* baseTitle = "Friend_0001";
    using RowCallback = std::function<void(int number, Follow::ScrollListItemFriendFollow& row)>;

    void SetFriendFollower(const std::vector<Data::Record::Friend::FriendData>& followers, int index);
    void SetSort(App::ClientData::Prefs::FriendSortBase::SortType type);
    // The filter's three choices, the first shown.
    void initDropdown();
    void InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber);

    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::SceneObject> noOneText;
    Engine::Ref<UI::UIPopupInner> popup;
    Engine::Ref<Engine::TextWidget> sortButtonText;
    Engine::Ref<Engine::DropdownWidget> filterDropdown;
    std::function<void(int)> OnSelected;
    std::function<void(int)> OnLongPressed;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Friend::Follower

#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "scenes/friends/lists/FriendBlockListModel.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Friend::Follow {
class ScrollListItemFriendFollow;
}  // namespace Brevant::Scenes::Friend::Follow

namespace Brevant::Scenes::Friend::BlockList {

// The block list's face: the count in the frame's title, the list and the text shown when it is empty.
class FriendBlockListView : public UI::UIDialogView {
public:
    static constexpr const char* baseTitle = "Friend_0000";
    using RowCallback = std::function<void(int number, Follow::ScrollListItemFriendFollow& row)>;

    void SetFriendBlock(const FriendBlockListModel& model, int index);
    void InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber);

    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::SceneObject> noOneText;
    Engine::Ref<UI::UIPopupInner> popup;
    std::function<void(int)> OnSelected;
    std::function<void(int)> OnLongPressed;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Friend::BlockList

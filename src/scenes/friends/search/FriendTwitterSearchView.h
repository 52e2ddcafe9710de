#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Search {

struct FriendTwitterSearchModel;
class ScrollListItemFriendTwitterSearch;

// The found players' list with its follow-all and sort buttons, and the word shown when no one was found.
class FriendTwitterSearchView : public UI::UIDialogView {
public:
    using RowCallback = std::function<void(int number, ScrollListItemFriendTwitterSearch& row)>;

    // The buttons, the sort's label and the list for the model's players, shown from the first.
    void Show(const FriendTwitterSearchModel& model);
    // Binds every row under the list once and starts it at the first.
    void InitializeScrollList(UI::CommonUIList& list, RowCallback onUpdateNumber);

    Engine::Ref<UI::UIButton> LumpFollowButton;
    Engine::Ref<UI::UIButton> SortFilterButton;
    Engine::Ref<Engine::TextWidget> sortButtonText;
    Engine::Ref<Engine::SceneObject> noOneText;
    Engine::Ref<UI::CommonUIList> commonUIList;
    std::function<void(int)> OnSelected;
    std::function<void(int)> OnLongPressed;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Friend::Search

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/friends/lists/FriendSortModel.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Friend::Sort {

// The type and order toggles of the sort popup, and the order toggles' labels, which each type words in
// its own way.
class FriendSortView : public UI::UIDialogView {
public:
    // The model takes the toggles; the record's type and order are switched on without notice.
    void Init(FriendSortModel& model);
    // The order labels of the type (the first type's for one out of range): "Friend_Descending_" and "Friend_Ascending_" with its name.
    void SetTypeToggle(FriendSortModel::SortType type);

    std::vector<Engine::Ref<Engine::ToggleWidget>> TypeToggleList;
    std::vector<Engine::Ref<Engine::ToggleWidget>> OrderToggleList;
    Engine::Ref<Engine::TextWidget> descendingToggleText;
    Engine::Ref<Engine::TextWidget> ascendingToggleText;
};

}  // namespace Brevant::Scenes::Friend::Sort

/*
 * Puts a sort record on the popup's toggles and words the order labels for the chosen type. Init
 * gives the model copies of the toggle lists and switches on the toggles that match the record;
 * SetTypeToggle leaves the toggles alone and changes just the two labels.
 */
#include "scenes/friends/lists/FriendSortView.h"

#include <cstddef>
#include <string>

#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::Friend::Sort {
namespace {

const char* sortTypeName(FriendSortModel::SortType type) {
    switch (type) {
        case FriendSortModel::SortType::Star:
            return "Star";
        case FriendSortModel::SortType::TwitterLink:
            return "TwitterLink";
        default:
            return "LastPlayTime";
    }
}

void switchOnOnly(const std::vector<Engine::Ref<Engine::ToggleWidget>>& toggles, std::size_t on) {
    for (std::size_t index = 0; index < toggles.size(); ++index) {
        if (toggles[index]) {
            // Notifying here would run the controller's handlers while the popup is still being
            // filled. An index past the end leaves every toggle off.
            toggles[index]->SetIsOnWithoutNotify(index == on);
        }
    }
}

}  // namespace

void FriendSortView::Init(FriendSortModel& model) {
    model.TypeToggleList = TypeToggleList;
    model.OrderToggleList = OrderToggleList;
    switchOnOnly(TypeToggleList, static_cast<std::size_t>(model.SortData.Type));
    switchOnOnly(OrderToggleList, static_cast<std::size_t>(model.SortData.Order));
}

void FriendSortView::SetTypeToggle(FriendSortModel::SortType type) {
    const std::string name = sortTypeName(type);
    if (descendingToggleText) {
        descendingToggleText->SetText(Localizer::LocalizeUtil::GetString("Friend_Descending_" + name));
    }
    if (ascendingToggleText) {
        ascendingToggleText->SetText(Localizer::LocalizeUtil::GetString("Friend_Ascending_" + name));
    }
}

}  // namespace Brevant::Scenes::Friend::Sort

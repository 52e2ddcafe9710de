#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/ToggleWidget.h"
#include "player/prefs/FriendSortBase.h"

namespace Brevant::Scenes::Friend::Sort {

// The sort record the popup edits, and its toggles, in the order of the type and of the order.
class FriendSortModel {
public:
    using SortType = App::ClientData::Prefs::FriendSortBase::SortType;
    using SortOrder = App::ClientData::Prefs::FriendSortBase::SortOrder;

    // The choices of whichever list's record opened the popup.
    struct Record final : App::ClientData::Prefs::FriendSortBase {
        explicit Record(const FriendSortBase& from) : FriendSortBase(from) {}
    };

    explicit FriendSortModel(const App::ClientData::Prefs::FriendSortBase& record) : SortData(record) {}

    // Whether the toggle at that index is on; false for one outside the list.
    bool IsTypeToggleOn(std::size_t type) const { return isOn(TypeToggleList, type); }
    bool IsOrderToggleOn(std::size_t order) const { return isOn(OrderToggleList, order); }

    Record SortData;
    std::vector<Engine::Ref<Engine::ToggleWidget>> TypeToggleList;
    std::vector<Engine::Ref<Engine::ToggleWidget>> OrderToggleList;

private:
    static bool isOn(const std::vector<Engine::Ref<Engine::ToggleWidget>>& toggles, std::size_t index) {
        return index < toggles.size() && toggles[index] && toggles[index]->IsOn();
    }
};

}  // namespace Brevant::Scenes::Friend::Sort

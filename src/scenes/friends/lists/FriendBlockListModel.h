#pragma once

#include "services/friend/FriendMessages.h"

namespace Brevant::UI {
class CommonUIList;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Friend::BlockList {

// The blocked players as the server last answered, in the order the logic sorted them into.
class FriendBlockListModel {
public:
    using Answer = Data::TypeMap::Friend::FriendBlockDataRes;
    using FriendData = Data::Record::Friend::FriendData;

    FriendBlockListModel() = default;
    explicit FriendBlockListModel(Answer answer) : FriendBlockListDataRes(std::move(answer)) {}

    std::vector<FriendData>& Rows() { return FriendBlockListDataRes.getBlockData.block; }
    const std::vector<FriendData>& Rows() const { return FriendBlockListDataRes.getBlockData.block; }
    // None past the end.
    const FriendData* GetFriendData(int number) const {
        return number >= 0 && static_cast<std::size_t>(number) < Rows().size() ? &Rows()[static_cast<std::size_t>(number)]
                                                                                : nullptr;
    }
    bool IsTwitterLinkLost() const { return FriendBlockListDataRes.getBlockData.errCode == 2; }

    Answer FriendBlockListDataRes;
    UI::CommonUIList* Scroll = nullptr;
};

}  // namespace Brevant::Scenes::Friend::BlockList

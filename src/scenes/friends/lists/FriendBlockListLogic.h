#pragma once

#include <memory>

#include "scenes/friends/lists/FriendBlockListModel.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::BlockList {

// The block list's order and its touch switch.
class FriendBlockListLogic : public UI::UITouchCheck::Context {
public:
    void Init(std::shared_ptr<FriendBlockListModel> next) { model = std::move(next); }
    // The most recently active first; equal logins keep the server's order.
    void SetSort();

    std::shared_ptr<FriendBlockListModel> model;
};

}  // namespace Brevant::Scenes::Friend::BlockList

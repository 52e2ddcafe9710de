#pragma once

#include <memory>
#include <utility>

#include "scenes/friends/search/FriendTwitterSearchModel.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Search {

// The result popup's touch switch, over the model it sorts.
class FriendTwitterSearchLogic : public UI::UITouchCheck::Context {
public:
    void Init(std::shared_ptr<FriendTwitterSearchModel> next) { model = std::move(next); }
    // The found players in the model's sort, stably.
    void SetSort();

    std::shared_ptr<FriendTwitterSearchModel> model = std::make_shared<FriendTwitterSearchModel>();
};

}  // namespace Brevant::Scenes::Friend::Search

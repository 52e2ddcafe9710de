#pragma once

#include <memory>

#include "scenes/friends/lists/FriendSortModel.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Sort {

// The sort popup's touch gate, holding its model.
class FriendSortLogic : public UI::UITouchCheck::Context {
public:
    std::shared_ptr<FriendSortModel> model;
};

}  // namespace Brevant::Scenes::Friend::Sort

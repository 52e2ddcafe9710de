#pragma once

#include <memory>

#include "scenes/friends/boost/FollowerBoostListModel.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friends {

// The boost list's order and its touch gate.
class FollowerBoostListLogic : public UI::UITouchCheck::Context {
public:
    void Init(std::shared_ptr<FollowerBoostListModel> next) { model = std::move(next); }
    // Official boosts first, then the one ending soonest; equal ends keep the answer's order.
    void SetSort();

    std::shared_ptr<FollowerBoostListModel> model;
};

}  // namespace Brevant::Scenes::Friends

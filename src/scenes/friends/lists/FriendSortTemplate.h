#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Friend::Sort {

// The contents of the friend list sort ("UIPopUpSort" of "Friend"), laid out for the reference portrait
// screen: a row of the three types over a row of the two orders, each row a group with one toggle on.
class FriendSortTemplate {
public:
    static constexpr const char* Name = "UIPopUpSort";
    static constexpr float Width = 600.0f;

    static std::shared_ptr<Engine::Asset> Make();
};

}  // namespace Brevant::Scenes::Friend::Sort

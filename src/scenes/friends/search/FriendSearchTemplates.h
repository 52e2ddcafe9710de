#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Friend::Search {

// The player search's templates under "Friend": the search menu, the id search and the invitation
// confirmation, laid out for the reference portrait screen.
class FriendSearchTemplates {
public:
    static constexpr const char* SearchTopName = "UIPopUpSearchTop";
    static constexpr const char* IdSearchName = "UIPopUpIdSearch";
    static constexpr const char* InvitationConfirmName = "UIPopUpInvitationConfirm";
    static constexpr float Width = 600.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Friend::Search

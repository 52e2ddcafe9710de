#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/friend/FriendMessages.h"

namespace Brevant::Scenes::Friend::Search {

// The id search's one step: from no lookup yet to the lookup that closed the popup.
struct FriendIdSearchModel {
    using Reply = Data::TypeMap::Friend::FriendGetPlayerIdDataRes;

    // The id a typed text names: a signed 32-bit decimal with white space around it and a leading sign
    // allowed. None for anything else, the empty text among them.
    static std::optional<std::int32_t> ParsePlayerId(std::string_view typed);
    // The text the lookup sends for a parsed id: its canonical decimal, so that blanks or a sign the
    // player typed never make a valid id unknown to the server.
    static std::string RequestText(std::int32_t playerId) { return std::to_string(playerId); }

    bool IsCanceled = true;
    std::optional<Reply> Response;
};

}  // namespace Brevant::Scenes::Friend::Search

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::GameLib::Login {

// The game server's answer to the login: the player's id and the session it opened.
struct LoginRes {
    std::optional<std::string> sessionId;
    std::uint32_t userId = 0;
    Http::EUserStatus status = Http::EUserStatus::UnknownUserStatus;
    Http::BanType banType = Http::BanType::None;

    SOLVANE_RECORD(LoginRes, sessionId, userId, status, banType)
};

}  // namespace Solvane::GameLib::Login

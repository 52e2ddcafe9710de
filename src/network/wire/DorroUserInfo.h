#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/EnumNames.h"

namespace Solvane::Http {

enum class EUserStatus : std::int32_t {
    NewUserStatus = 100,
    NormalUserStatus = 200,
    BannedUserStatus = 300,
    UnknownUserStatus = 999,
};

enum class BanType : std::int32_t { None = 0, CannotLogin = 1, All = 255 };

// The session identity of this run, kept in memory only: every run starts empty and logs in again.
// Every request container copies it when it is made. Main thread only.
class DorroUserInfo {
public:
    static const std::optional<std::string>& UUID();
    static void SetUUID(std::optional<std::string> value);
    static std::uint32_t UserId();
    static void SetUserId(std::uint32_t value);
    static const std::optional<std::string>& SessionId();
    static void SetSessionId(std::optional<std::string> value);
    // The last "X-ACTION-TOKEN" the server sent; kept across Reset for the rest of the run.
    static const std::optional<std::string>& ActionToken();
    static void SetActionToken(std::optional<std::string> value);
    static EUserStatus UserStatus();
    static void SetUserStatus(EUserStatus value);
    static Http::BanType BanType();
    static void SetBanType(Http::BanType value);
    static bool IsMigratedToOtherGadget();
    static void SetIsMigratedToOtherGadget(bool value);

    static bool HasUUID();
    static bool HasSessionId();
    static bool HasUserId();
    static bool IsNewUser();
    static bool IsLoggedInUser();
    static bool IsBannedUser();

    // Forgets the login (uuid, user id, session id, status 0, no ban, not migrated); the action token
    // stays.
    static void Reset();
};

}  // namespace Solvane::Http

// The server names these members in its answers (the login's).
SOLVANE_ENUM_NAMES(Solvane::Http::EUserStatus, NewUserStatus, NormalUserStatus, BannedUserStatus,
                   UnknownUserStatus);
SOLVANE_ENUM_NAMES(Solvane::Http::BanType, None, CannotLogin, All);

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/locator/SingletonComponent.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::Login {

// The session identity as screens read it, from a component on the library's root object. It holds
// nothing of its own: every view reads the session identity when asked, so it is never stale after a
// login, a logout or a transfer. Main thread only.
class LoginInfo : public Common::SingletonComponent<LoginInfo> {
public:
    const std::optional<std::string>& Uuid() const;
    void SetUuid(std::optional<std::string> uuid);
    bool HasSessionId() const;
    const std::optional<std::string>& SessionId() const;
    std::uint32_t UserId() const;
    Http::EUserStatus UserStatus() const;
    bool IsNewUser() const;
    bool IsLoggedInUser() const;
    bool IsBannedUser() const;
    bool IsMigratedByOtherGadget() const;
    Http::BanType BanType() const;
};

}  // namespace Solvane::Login

/*
 * Forwards each read, and the one write, straight to the class-wide DorroUserInfo, so every holder
 * of this component sees the same identity.
 */
#include "network/account/LoginInfo.h"

#include <utility>

namespace Solvane::Login {

using Http::DorroUserInfo;

const std::optional<std::string>& LoginInfo::Uuid() const {
    return DorroUserInfo::UUID();
}
// Changes the shared identity itself, not a copy in this component; an empty optional is passed on
// as it is.
void LoginInfo::SetUuid(std::optional<std::string> uuid) {
    DorroUserInfo::SetUUID(std::move(uuid));
}
bool LoginInfo::HasSessionId() const {
    return DorroUserInfo::HasSessionId();
}
const std::optional<std::string>& LoginInfo::SessionId() const {
    return DorroUserInfo::SessionId();
}
std::uint32_t LoginInfo::UserId() const {
    return DorroUserInfo::UserId();
}
Http::EUserStatus LoginInfo::UserStatus() const {
    return DorroUserInfo::UserStatus();
}
bool LoginInfo::IsNewUser() const {
    return DorroUserInfo::IsNewUser();
}
bool LoginInfo::IsLoggedInUser() const {
    return DorroUserInfo::IsLoggedInUser();
}
bool LoginInfo::IsBannedUser() const {
    return DorroUserInfo::IsBannedUser();
}
// The names differ, By here and To there, but the flag is handed on unchanged.
bool LoginInfo::IsMigratedByOtherGadget() const {
    return DorroUserInfo::IsMigratedToOtherGadget();
}
Http::BanType LoginInfo::BanType() const {
    return DorroUserInfo::BanType();
}

}  // namespace Solvane::Login

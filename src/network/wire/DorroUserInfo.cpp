/*
 * Holds the login identity in a single Identity record that belongs to the current engine session,
 * and every static accessor works on that record. The Has and Is queries derive their answers from
 * the stored fields at each call, so nothing else needs updating after a set.
 */
#include "network/wire/DorroUserInfo.h"

#include <utility>

#include "engine/core/Session.h"

namespace Solvane::Http {
namespace {

struct Identity {
    std::optional<std::string> uuid;
    std::uint32_t userId = 0;
    std::optional<std::string> sessionId;
    std::optional<std::string> actionToken;
    // Zero is none of the named statuses, so before one is set IsNewUser, IsLoggedInUser and
    // IsBannedUser are all false.
    EUserStatus userStatus = static_cast<EUserStatus>(0);
    Http::BanType banType = Http::BanType::None;
    bool isMigratedToOtherGadget = false;
};

Identity& identity() {
    return Engine::Session::Current().Get<Identity>();
}

// A missing text and an empty one both count as not set.
bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

// The reference points into the session's record, so a later SetUUID or Reset changes what it
// shows.
const std::optional<std::string>& DorroUserInfo::UUID() {
    return identity().uuid;
}
void DorroUserInfo::SetUUID(std::optional<std::string> value) {
    identity().uuid = std::move(value);
}
std::uint32_t DorroUserInfo::UserId() {
    return identity().userId;
}
void DorroUserInfo::SetUserId(std::uint32_t value) {
    identity().userId = value;
}
const std::optional<std::string>& DorroUserInfo::SessionId() {
    return identity().sessionId;
}
void DorroUserInfo::SetSessionId(std::optional<std::string> value) {
    identity().sessionId = std::move(value);
}
const std::optional<std::string>& DorroUserInfo::ActionToken() {
    return identity().actionToken;
}
void DorroUserInfo::SetActionToken(std::optional<std::string> value) {
    identity().actionToken = std::move(value);
}
EUserStatus DorroUserInfo::UserStatus() {
    return identity().userStatus;
}
void DorroUserInfo::SetUserStatus(EUserStatus value) {
    identity().userStatus = value;
}
BanType DorroUserInfo::BanType() {
    return identity().banType;
}
// Inside the class scope BanType names the getter, so the parameter's enum type needs the Http::
// prefix.
void DorroUserInfo::SetBanType(Http::BanType value) {
    identity().banType = value;
}
bool DorroUserInfo::IsMigratedToOtherGadget() {
    return identity().isMigratedToOtherGadget;
}
void DorroUserInfo::SetIsMigratedToOtherGadget(bool value) {
    identity().isMigratedToOtherGadget = value;
}

bool DorroUserInfo::HasUUID() {
    return hasText(identity().uuid);
}
bool DorroUserInfo::HasSessionId() {
    return hasText(identity().sessionId);
}
bool DorroUserInfo::HasUserId() {
    return identity().userId != 0;
}
bool DorroUserInfo::IsNewUser() {
    return identity().userStatus == EUserStatus::NewUserStatus;
}
bool DorroUserInfo::IsLoggedInUser() {
    return identity().userStatus == EUserStatus::NormalUserStatus;
}
bool DorroUserInfo::IsBannedUser() {
    return identity().userStatus == EUserStatus::BannedUserStatus;
}

// The token is moved out before the whole record is overwritten, then put back; a field added to
// Identity is thus cleared here too.
void DorroUserInfo::Reset() {
    Identity& value = identity();
    std::optional<std::string> token = std::move(value.actionToken);
    value = Identity{};
    value.actionToken = std::move(token);
}

}  // namespace Solvane::Http

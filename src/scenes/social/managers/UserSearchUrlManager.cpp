/*
 * Keeps one pending search id in a record of the current session. An empty string means none is
 * held, and a second Hold replaces the first id.
 */
#include "scenes/social/managers/UserSearchUrlManager.h"

#include <utility>

#include "engine/core/Session.h"

namespace Brevant::Scenes::Social {
namespace {

struct PendingInvitation {
    std::string searchId;
};

PendingInvitation& pending() {
    return Engine::Session::Current().Get<PendingInvitation>();
}

}  // namespace

void UserSearchUrlManager::Hold(std::string searchId) {
    pending().searchId = std::move(searchId);
}

bool UserSearchUrlManager::HasSearchId() {
    return !pending().searchId.empty();
}

// The reference points into the session's record, so copy the id before calling Hold or Clear if
// it is still needed.
const std::string& UserSearchUrlManager::UserSeearchId() {
    return pending().searchId;
}

void UserSearchUrlManager::Clear() {
    pending().searchId.clear();
}

}  // namespace Brevant::Scenes::Social

#include "services/calls/ServicePost.h"

#include "network/VersionManager.h"
#include "player/prefs/TwitterAccessToken.h"

namespace Brevant::Data::Service {
namespace {

std::optional<std::string> storedOrUnset(std::string text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> ServicePost::StoredToken() {
    return storedOrUnset(App::ClientData::Prefs::TwitterAccessToken::Linked().Token());
}

std::optional<std::string> ServicePost::StoredTokenSecret() {
    return storedOrUnset(App::ClientData::Prefs::TwitterAccessToken::Linked().TokenSecret());
}

std::string ServicePost::StoredUserId() {
    return App::ClientData::Prefs::TwitterAccessToken::Linked().UserId;
}

std::string ServicePost::MasterVersion() {
    return Core::Manager::VersionManager::Instance().GetLocalVersion(
        Core::Manager::VersionManager::Category::MASTER);
}

}  // namespace Brevant::Data::Service

#include "services/calls/ServicePost.h"

#include "network/VersionManager.h"
#include "scenes/social/SNSLinkManager.h"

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
    return storedOrUnset(Scenes::Social::SNSLinkManager::Twitter().AccessToken.Token());
}

std::optional<std::string> ServicePost::StoredTokenSecret() {
    return storedOrUnset(Scenes::Social::SNSLinkManager::Twitter().AccessToken.TokenSecret());
}

std::string ServicePost::StoredUserId() {
    return Scenes::Social::SNSLinkManager::Twitter().AccessToken.UserId;
}

std::string ServicePost::MasterVersion() {
    return Core::Manager::VersionManager::Instance().GetLocalVersion(
        Core::Manager::VersionManager::Category::MASTER);
}

}  // namespace Brevant::Data::Service

/*
 * Keeps the content domain handed over last and joins it with the current resource version at each
 * call, so a change of either shows in the next address.
 */
#include "network/wrapper/ResourceDomainReceiver.h"

#include "foundation/extensions/VersionExtension.h"
#include "network/VersionManager.h"

namespace Brevant::Core::Config {

// Nothing is put between the two parts; before a domain arrives, the result is the version part
// alone.
std::string ResourceDomainReceiver::GetResourceFileServerDomain() const {
    return fileServerDomain + Extensions::VersionExtension::ToResourceVersion(
                                  Manager::VersionManager::Instance().GetResourceVersion());
}

void ResourceDomainReceiver::OnSyncResourceDomain(
    const Data::TypeMap::Global::InitialDataResourceDomain& response) {
    OnSyncResourceDomain(response.domainName, response.isPermitAkamai);
}

void ResourceDomainReceiver::OnSyncResourceDomain(std::string domain, bool isAkamai) {
    fileServerDomain = std::move(domain);
    isAkamaiUrl = isAkamai;
}

}  // namespace Brevant::Core::Config

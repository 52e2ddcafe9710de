/*
 * Joins the last synced file server domain and the current resource version into one address
 * prefix. The version is asked for on each call, so a new one shows without another sync.
 */
#include "network/ResourceDomainReceiver.h"

#include "foundation/CompositeFormat.h"

namespace Brevant::Core::Config {

std::string ResourceDomainReceiver::GetResourceFileServerDomain() const {
    Solvane::Version version = ResourceVersion ? ResourceVersion() : Solvane::Version(0, 0, 0, 0);
    return fileServerDomain + Solvane::CompositeFormat::Format("v{0}.{1}.{2}.{3}", version.Major(),
                                                               version.Minor(), version.Build(),
                                                               version.Revision());
}

void ResourceDomainReceiver::OnSyncResourceDomain(std::string domain, bool isAkamai) {
    fileServerDomain = std::move(domain);
    isAkamaiUrl = isAkamai;
}

}  // namespace Brevant::Core::Config

#pragma once

#include <string>

#include "network/config/IEnvironmentDefine.h"

namespace Brevant::Core::Config {

// Base of both environments: the content domain is not compiled in but handed out by the server, and
// each environment keeps the one it was given.
class ResourceDomainReceiver : public IEnvironmentDefine {
public:
    // The content domain followed by "v" and the four parts of the version manager's resource version.
    std::string GetResourceFileServerDomain() const override;
    bool IsPermitAkamai() const override { return isAkamaiUrl; }
    void OnSyncResourceDomain(const Data::TypeMap::Global::InitialDataResourceDomain& response) override;
    void OnSyncResourceDomain(std::string domain, bool isAkamai) override;

protected:
    // Empty until the server has handed out a domain.
    std::string fileServerDomain;
    bool isAkamaiUrl = false;
};

}  // namespace Brevant::Core::Config

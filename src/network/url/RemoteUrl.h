#pragma once

#include <string>

#include "engine/web/UrlParts.h"
#include "network/url/IRemoteUrl.h"

namespace Solvane::Http {

// A remote address, parsed as an absolute URI.
class RemoteUrl : public virtual IRemoteUrl {
public:
    // Throws std::invalid_argument when the text is no absolute address.
    explicit RemoteUrl(const std::string& absoluteUrl);

    bool IsLocalPath() const override { return false; }
    std::string Scheme() const override { return uri_.scheme; }
    // The address in its normal form (lower-case scheme and host, no default port).
    std::string AbsoluteUrl() const override { return uri_.absolute; }
    bool IsHTTP() const override { return uri_.scheme == "http"; }
    bool IsHTTPS() const override { return uri_.scheme == "https"; }
    bool IsHTTPorHTTPS() const override { return IsHTTP() || IsHTTPS(); }
    std::string PathAndQuery() const override { return uri_.path + uri_.query; }

private:
    Engine::UrlParts uri_;
};

}  // namespace Solvane::Http

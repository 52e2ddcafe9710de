#pragma once

#include <string>

#include "network/url/ILocalUrl.h"
#include "network/url/IRemoteUrl.h"

namespace Solvane::Http {

// An address or a path that may be either remote or local, told apart by its form: a path beginning
// with "/" or a relative path is a local file, a file under the shipped-files folder stays as given,
// anything with "://" is parsed as an address.
class UniversalUrl : public virtual IRemoteUrl, public virtual ILocalUrl {
public:
    explicit UniversalUrl(const std::string& urlOrPath);

    bool IsLocalPath() const override;
    std::string Scheme() const override;
    std::string AbsoluteUrl() const override { return absoluteUrl_; }
    bool IsHTTP() const override;
    bool IsHTTPS() const override;
    bool IsHTTPorHTTPS() const override { return IsHTTP() || IsHTTPS(); }
    std::string PathAndQuery() const override;
    bool IsStreamingAssetsPath() const override;
    bool IsPersistentDataPath() const override;
    bool IsDataPath() const override;
    std::string LocalPath() const override;

private:
    std::string absoluteUrl_;
};

}  // namespace Solvane::Http

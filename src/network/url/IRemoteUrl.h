/*
 * Adds scheme tests and the path with query to IUrl, inherited virtually because UniversalUrl also
 * reaches IUrl through ILocalUrl.
 */
#pragma once

#include <string>

#include "network/url/IUrl.h"

namespace Solvane::Http {

class IRemoteUrl : public virtual IUrl {
public:
    virtual bool IsHTTP() const = 0;
    virtual bool IsHTTPS() const = 0;
    virtual bool IsHTTPorHTTPS() const = 0;
    virtual std::string PathAndQuery() const = 0;
};

}  // namespace Solvane::Http

/*
 * Adds folder tests and a local path to IUrl; the virtual base lets UniversalUrl, also an
 * IRemoteUrl, hold one IUrl.
 */
#pragma once

#include <string>

#include "network/url/IUrl.h"

namespace Solvane::Http {

class ILocalUrl : public virtual IUrl {
public:
    virtual bool IsStreamingAssetsPath() const = 0;
    virtual bool IsPersistentDataPath() const = 0;
    virtual bool IsDataPath() const = 0;
    virtual std::string LocalPath() const = 0;
};

}  // namespace Solvane::Http

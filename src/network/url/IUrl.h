#pragma once

#include <string>

namespace Solvane::Http {

// The source of a transfer: a remote address or a local file.
class IUrl {
public:
    virtual ~IUrl() = default;
    virtual bool IsLocalPath() const = 0;
    virtual std::string Scheme() const = 0;
    virtual std::string AbsoluteUrl() const = 0;
};

}  // namespace Solvane::Http

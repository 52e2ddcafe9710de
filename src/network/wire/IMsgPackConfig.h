#pragma once

#include <string>
#include <vector>

namespace Solvane::Http {

// The API payload's key source, resolved from the service locator at each use.
class IMsgPackConfig {
public:
    virtual ~IMsgPackConfig() = default;
    // The configured crypt key text; the payload key is derived from it for every body.
    virtual std::string GetCryptKey() const = 0;
    // The namespaces an offline type-map generator covers; nothing at run time reads them.
    virtual std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const = 0;
};

}  // namespace Solvane::Http

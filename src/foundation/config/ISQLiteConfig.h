#pragma once

#include <string>

namespace Solvane::SQLite {

// How database files are opened, resolved from the service locator at each open.
class ISQLiteConfig {
public:
    virtual ~ISQLiteConfig() = default;
    virtual int OpenFlagsForRead() = 0;
    virtual int OpenFlagsForReadWrite() = 0;
    // Empty: no cipher key.
    virtual std::string CryptoKey() = 0;
};

}  // namespace Solvane::SQLite

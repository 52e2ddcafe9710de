#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "foundation/config/ISQLiteConfig.h"

namespace Solvane::SQLite {

// Serialised connections with a shared cache, and no cipher key. A derived configuration may return an
// encrypted key from getCryptoKey: Base64 text of bytes that BasicCrypto's configured key decrypts to
// the key's UTF-8 text.
class SQLiteConfigDefault : public ISQLiteConfig {
public:
    // SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_SHAREDCACHE
    int OpenFlagsForRead() override { return 0x30001; }
    // SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_SHAREDCACHE
    int OpenFlagsForReadWrite() override { return 0x30006; }
    // Worked out on first read and kept.
    std::string CryptoKey() override;

protected:
    virtual std::string getCryptoKey() { return {}; }

private:
    std::mutex mutex_;
    std::optional<std::string> cryptoKey_;
};

}  // namespace Solvane::SQLite

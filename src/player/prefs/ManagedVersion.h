#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/extensions/Version.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "network/api/VersionCategory.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// A version kept in the device preferences, one kind per version category, each stored under its own
// key ("Brevant.App.ClientData.Prefs.ManagedVersion+Master", ...). The four parts are never negative
// once set through SetVersion.
class ManagedVersion : public Common::Utility::StoredValueBase {
public:
    class Client;
    class MinimumVersion;
    class Master;
    class Resource;

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Micro = 0;  // the build part of a version value
    std::int32_t Revision = 0;

    // A new object of the category's kind; none for CLIENT_MINIMUM, which only Init reads.
    static std::shared_ptr<ManagedVersion> FromCategory(Core::Manager::VersionCategory category);

    Solvane::Version Version() const;
    // Takes each part the value gives; a part it leaves out keeps what is stored.
    void SetVersion(const Solvane::Version& version);

    bool IsVersionZero() const;
    // All four parts are -1, what a version value without parts holds.
    bool InvalidVersion() const;
    // Whether any part of other is larger than the stored one. A larger stored part does not end the
    // test, so an older server version counts as well: the server's word is the one to follow.
    bool IsVersionUp(const Solvane::Version& other) const;
    // Whether the stored version is later than other by major, minor and build, then by revision when
    // other gives one.
    bool IsFuture(const Solvane::Version& other) const;

    // "{0}.{1}.{2}.{3}".
    virtual std::string ToString() const;

    // Entries that were edited by hand can hold negative parts, which no version value can carry; they
    // are read as a fresh default.
    bool IsDiffFormat() override;

    SOLVANE_RECORD(ManagedVersion, Major, Minor, Micro, Revision)

protected:
    ManagedVersion() = default;
};

// The installed app's version: never stored, made from the app's version text at each start.
class ManagedVersion::Client final : public ManagedVersion {
public:
    // "{0}.{1}.{2}": the app's versions have three parts.
    std::string ToString() const override;

    SOLVANE_STORED_KEY(Client, "Brevant.App.ClientData.Prefs.ManagedVersion+Client")
};

class ManagedVersion::MinimumVersion final : public ManagedVersion {
public:
    SOLVANE_STORED_KEY(MinimumVersion, "Brevant.App.ClientData.Prefs.ManagedVersion+MinimumVersion")
};

class ManagedVersion::Master final : public ManagedVersion {
public:
    SOLVANE_STORED_KEY(Master, "Brevant.App.ClientData.Prefs.ManagedVersion+Master")
};

class ManagedVersion::Resource final : public ManagedVersion {
public:
    SOLVANE_STORED_KEY(Resource, "Brevant.App.ClientData.Prefs.ManagedVersion+Resource")
};

}  // namespace Brevant::App::ClientData::Prefs

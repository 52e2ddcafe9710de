#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/extensions/Version.h"
#include "foundation/locator/BaseSingleton.h"
#include "foundation/records/EnumNames.h"
#include "network/api/VersionCategory.h"
#include "player/UserMasterVersionTable.h"
#include "services/CheckMasterTableVersion.h"

namespace Brevant::App::ClientData::Prefs {
class ManagedVersion;
}

namespace Brevant::Core::Manager {

// Whether the running client, the master data and the downloadable content are current. It holds per
// category the version known here (the installed app's, and the stored master, content and minimum
// client versions) and the latest one the server reported in the answer headers "X-<category>-VERSION";
// a server version becomes the stored one only when the matching download has finished (ApplyVersion).
// It also keeps the checksum of every master table held, on the device too, so that they outlive the
// run. Main thread only: the request wrapper applies the headers of each answer where answers are
// handled.
class VersionManager : public BaseSingleton<VersionManager> {
public:
    using Category = VersionCategory;
    using HeaderTable = std::map<std::string, std::string>;
    using CheckMasterTableVersion = Data::TypeMap::MasterData::CheckMasterTableVersion;

    static constexpr int CategoryLength = VersionCategoryLength;
    static constexpr std::array<Category, CategoryLength> categories = VersionCategories;
    static inline const Solvane::Version VersionZero{0, 0, 0, 0};
    // What the server sends in a version header when it cannot tell the version; it never parses.
    static constexpr std::string_view InvalidVersion = "-1.-1.-1.-1";

    // Reads the local versions: the installed app's from its version text, the others from the device
    // preferences (a fresh 0.0.0.0 when none is stored), and starts reading the master checksums kept on
    // the device. Runs at start and after content deletion.
    void Init();

    // Takes every parsable version header of a category read by Init; a value that does not parse is
    // logged and leaves that category's server version as it was.
    void UpdateServerVersion(const HeaderTable& responseHeaders);
    // Whether any version header carries the server's fatal marker; each one is logged.
    bool HasFatalVersion(const HeaderTable& responseHeaders) const;

    // No server version, or a server version of 0.0.0.0, is never a version-up. For CLIENT the installed
    // client is held against the server's minimum client version.
    bool IsVersionUp(Category category) const;
    // Any category.
    bool IsVersionUp() const;
    // Whether the installed client is ahead of a client version text from the server's status document.
    bool IsRedirectVersion(const std::optional<std::string>& serverClientVersion) const;

    // Stores the category's server version as its local one, once the matching download has finished;
    // answers whether there was a server version.
    bool ApplyVersion(Category category);
    // Every category that has a server version.
    void ApplyVersion();
    // Stores 0.0.0.0 for the category (nothing for CLIENT) and deletes the preference entry named after
    // its header.
    void Reset(Category category);
    // Replaces the local version in memory only, for a text of three or four digit groups; CLIENT_MINIMUM
    // stays as it is.
    void SetLocalVersion(Category category, const std::string& text);

    // The local version's text; "0.0.0.0" when the category has none.
    std::string GetLocalVersion(Category category) const;
    // 0.0.0.0 until the category's header arrived.
    Solvane::Version GetServerVersion(Category category) const;
    // The version content addresses are built with: the server's, unless it is 0.0.0.0, else the stored
    // one.
    Solvane::Version GetResourceVersion() const;

    // Whether a master table differs from the copy held: true when none is held or the checksums differ,
    // and for every table while a checksum write to the device has failed, since the device's record of
    // what it holds is then behind: fetching a table again loses nothing.
    bool IsVersionUp(const CheckMasterTableVersion& row) const;
    // The checksum of a master table just stored: held at once, written to the device by the database
    // worker.
    void WriteVersion(const CheckMasterTableVersion& row);
    // Forgets every checksum, on the device and held.
    void CleanMasterVersion();

private:
    friend class Solvane::Common::SolvaneSingleton<VersionManager>;
    VersionManager() = default;

    std::shared_ptr<App::ClientData::Prefs::ManagedVersion> readFromLocal(Category category) const;
    void writeToLocal(Category category, const std::string& text);
    const App::ClientData::Prefs::ManagedVersion* localVersion(Category category) const;
    std::optional<Solvane::Version> serverVersion(Category category) const;
    bool isClientVersionUp() const;

    std::map<Category, std::shared_ptr<App::ClientData::Prefs::ManagedVersion>> localVersions;
    std::map<Category, Solvane::Version> serverVersions;
    App::ClientData::UserMasterVersionTable masterVersionTable;
};

}  // namespace Brevant::Core::Manager

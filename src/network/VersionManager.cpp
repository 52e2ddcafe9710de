/*
 * Compares the versions held on the device with those last reported by the server, and takes over
 * the server's when told that a download is done. Init has to come first: UpdateServerVersion and
 * writeToLocal skip a category that has no entry in localVersions. The IsVersionUp checks then
 * read both maps, and ApplyVersion passes the server's value through writeToLocal, which changes
 * the entry in memory and saves it with KvsManager. Master table checksums take a separate path
 * through masterVersionTable.
 */
#include "network/VersionManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Application.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "network/api/CategoryExtension.h"
#include "player/prefs/ManagedVersion.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {
namespace {

using App::ClientData::Prefs::ManagedVersion;
using Solvane::Version;

// Only for named enumerators: the optional is dereferenced without a test.
std::string nameOf(VersionManager::Category category) {
    return std::string(*Solvane::EnumName(category));
}

const std::string& fullName() {
    static const std::string name = Engine::TypeName(typeid(VersionManager));
    return name;
}

// Makes a separate object from the stored value, so a later SetVersion on it reaches the store
// only through saveAs.
template <class Kind>
std::shared_ptr<ManagedVersion> readStored() {
    return std::make_shared<Kind>(KvsManager::Instance().SafeGetDataSync<Kind>());
}

// localVersions holds base class pointers while SetData is called with the concrete kind, so the
// cast recovers it. An object of another kind is not saved.
template <class Kind>
void saveAs(ManagedVersion& version) {
    if (auto* kind = dynamic_cast<Kind*>(&version)) {
        KvsManager::Instance().SetData(*kind);
    }
}

// A server may leave out the last parts; stored, they are 0 rather than what an older version had
// there, which would otherwise survive under the new major and minor.
Version completed(const Version& version) {
    // A two-part 3.5, for example, becomes 3.5.0.0.
    return {version.Major(), version.Minor(), std::max(version.Build(), 0), std::max(version.Revision(), 0)};
}

}  // namespace

void VersionManager::Init() {
    for (Category category : categories) {
        if (auto local = readFromLocal(category)) {
            localVersions[category] = std::move(local);
        } else {
            Debug::LogWarning("readFromLocal:" + nameOf(category) + " is not found.");
        }
    }
    masterVersionTable.Init();
    masterVersionTable.Expand(nullptr);
}

void VersionManager::UpdateServerVersion(const HeaderTable& responseHeaders) {
    for (Category category : categories) {
        if (!localVersions.contains(category)) {
            continue;
        }
        // The lookup in the map is exact, so the table's keys must have the same spelling and
        // letter case as ToHeaderName gives.
        auto header = responseHeaders.find(CategoryExtension::ToHeaderName(category));
        if (header == responseHeaders.end()) {
            Debug::LogWarning(fullName() + ":Not found category => " + nameOf(category));
            continue;
        }
        // The server's fatal marker also ends in the error branch, where the previous server
        // version stays in force. A caller learns of the marker only from HasFatalVersion.
        if (std::optional<Version> version = Version::TryParse(header->second)) {
            serverVersions.insert_or_assign(category, *version);
        } else {
            Debug::LogError("[" + fullName() + "]:Invalid format version." + header->second);
        }
    }
}

// Compares the raw header text, since the marker never becomes a Version. It does not look at
// localVersions, so it also works before Init.
bool VersionManager::HasFatalVersion(const HeaderTable& responseHeaders) const {
    bool fatal = false;
    for (Category category : categories) {
        auto header = responseHeaders.find(CategoryExtension::ToHeaderName(category));
        if (header != responseHeaders.end() && header->second == InvalidVersion) {
            Debug::LogError("Network:Server Version is invalid. => " + header->second);
            fatal = true;
        }
    }
    return fatal;
}

bool VersionManager::IsVersionUp(Category category) const {
    std::optional<Version> server = serverVersion(category);
    // This tests the category's own server version. For CLIENT that means the CLIENT header must
    // have arrived too, although the comparison further down uses CLIENT_MINIMUM.
    if (!server || *server == VersionZero) {
        return false;
    }
    const ManagedVersion* local = localVersion(category);
    // Nothing usable is held, so a non-zero server version counts as newer, for CLIENT as well.
    if (!local || local->IsVersionZero()) {
        return true;
    }
    if (category == Category::CLIENT) {
        return isClientVersionUp();
    }
    return local->IsVersionUp(*server);
}

bool VersionManager::IsVersionUp() const {
    return std::any_of(categories.begin(), categories.end(),
                       [this](Category category) { return IsVersionUp(category); });
}

// A client equal to the minimum passes; one behind it in major, minor or build must update.
bool VersionManager::isClientVersionUp() const {
    std::optional<Version> minimum = serverVersion(Category::CLIENT_MINIMUM);
    const ManagedVersion* installed = localVersion(Category::CLIENT);
    // A client ahead of the minimum has to leave here, because the test below only looks for a
    // difference and not for its direction.
    if (!minimum || !installed || installed->IsFuture(*minimum)) {
        return false;
    }
    return installed->Major != minimum->Major() || installed->Minor != minimum->Minor() ||
           installed->Micro != minimum->Build();
}

bool VersionManager::IsRedirectVersion(const std::optional<std::string>& serverClientVersion) const {
    if (!serverClientVersion || serverClientVersion->empty()) {
        return false;
    }
    std::optional<Version> server = Version::TryParse(*serverClientVersion);
    // A missing, empty, unparsable or zero version gives no ground for a redirect.
    if (!server || *server == VersionZero) {
        return false;
    }
    const ManagedVersion* installed = localVersion(Category::CLIENT);
    // An installed 2.5.0 against a server text of 2.4.0 answers true; equal versions do not.
    const bool ahead = installed && installed->IsFuture(*server);
    Debug::Log(fullName() + ":" +
               Solvane::CompositeFormat::Format("[{0}] local({1}) > server({2}) = {3}",
                                                nameOf(Category::CLIENT), GetLocalVersion(Category::CLIENT),
                                                server->ToString(), std::string(ahead ? "True" : "False")));
    return ahead;
}

// True does not mean that anything was written: writeToLocal skips CLIENT and a version equal to
// the one held.
bool VersionManager::ApplyVersion(Category category) {
    std::optional<Version> server = serverVersion(category);
    if (!server) {
        return false;
    }
    writeToLocal(category, server->ToString());
    return true;
}

void VersionManager::ApplyVersion() {
    for (Category category : categories) {
        ApplyVersion(category);
    }
}

// The server version is left alone, so a category other than CLIENT that has a non-zero one counts
// as outdated again right after the reset.
void VersionManager::Reset(Category category) {
    writeToLocal(category, VersionZero.ToString());
    Engine::Preferences::DeleteKey(CategoryExtension::ToHeaderName(category));
}

void VersionManager::SetLocalVersion(Category category, const std::string& text) {
    std::optional<Version> version = Version::TryParse(text);
    // A negative build marks a text with only two parts, which is ignored.
    if (!version || version->Build() < 0) {
        return;
    }
    if (auto fresh = ManagedVersion::FromCategory(category)) {
        fresh->SetVersion(*version);
        localVersions[category] = std::move(fresh);
    }
}

std::string VersionManager::GetLocalVersion(Category category) const {
    const ManagedVersion* local = localVersion(category);
    return local ? local->ToString() : VersionZero.ToString();
}

Version VersionManager::GetServerVersion(Category category) const {
    return serverVersion(category).value_or(VersionZero);
}

Version VersionManager::GetResourceVersion() const {
    std::optional<Version> server = serverVersion(Category::RESOURCE);
    if (server && *server != VersionZero) {
        return *server;
    }
    if (const ManagedVersion* local = localVersion(Category::RESOURCE)) {
        return local->Version();
    }
    Debug::LogWarning("Dont Found Resource Version....");
    return VersionZero;
}

bool VersionManager::IsVersionUp(const CheckMasterTableVersion& row) const {
    if (masterVersionTable.IsFetchNeeded()) {
        return true;
    }
    const CheckMasterTableVersion* held =
        masterVersionTable.GetSingleByPrimaryKey(row.masterTableVersionMstId);
    return !held || held->checksum != row.checksum;
}

void VersionManager::WriteVersion(const CheckMasterTableVersion& row) {
    masterVersionTable.Register(row, nullptr);
}

// The file's table is dropped by the database worker, after the checksums still on their way there: a
// drop on this thread would race their writes, which then either fail on the table's lock or land after
// the drop and outlive the clean.
void VersionManager::CleanMasterVersion() {
    masterVersionTable.DeleteTable(nullptr);
    // Empties the copy in memory at once, without waiting for the worker to drop the table.
    masterVersionTable.Clear();
}

std::shared_ptr<ManagedVersion> VersionManager::readFromLocal(Category category) const {
    switch (category) {
        case Category::CLIENT: {
            // The client's version comes from the running app and not from the store, which is why
            // writeToLocal refuses CLIENT. If the text does not parse, the object keeps the value
            // it was created with.
            auto installed = ManagedVersion::FromCategory(Category::CLIENT);
            if (std::optional<Version> version = Version::TryParse(Engine::Application::Version())) {
                installed->SetVersion(*version);
            } else {
                Debug::LogError(fullName() + ":the app's version text does not parse => " +
                                Engine::Application::Version());
            }
            return installed;
        }
        case Category::CLIENT_MINIMUM:
            return readStored<ManagedVersion::MinimumVersion>();
        case Category::MASTER:
            return readStored<ManagedVersion::Master>();
        case Category::RESOURCE:
            return readStored<ManagedVersion::Resource>();
    }
    // Reached only for a value outside the enumerators above. A new category needs a case here and
    // in writeToLocal; neither switch has a default, so a compiler can warn about the gap.
    return nullptr;
}

void VersionManager::writeToLocal(Category category, const std::string& text) {
    if (category == Category::CLIENT) {
        return;
    }
    std::optional<Version> parsed = Version::TryParse(text);
    auto local = localVersions.find(category);
    if (!parsed || local == localVersions.end()) {
        return;
    }
    const Version version = completed(*parsed);
    ManagedVersion& stored = *local->second;
    if (stored.Version() == version) {
        return;
    }
    // Changes the object in localVersions in place, so memory and store get the same value. The
    // switch then picks the concrete type to save under.
    stored.SetVersion(version);
    switch (category) {
        case Category::CLIENT_MINIMUM:
            saveAs<ManagedVersion::MinimumVersion>(stored);
            break;
        case Category::MASTER:
            saveAs<ManagedVersion::Master>(stored);
            break;
        case Category::RESOURCE:
            saveAs<ManagedVersion::Resource>(stored);
            break;
        // Already turned away at the top; the case only keeps the switch complete.
        case Category::CLIENT:
            break;
    }
}

// The map keeps ownership. The pointer may dangle once Init or SetLocalVersion replaces the entry,
// so do not hold on to it.
const ManagedVersion* VersionManager::localVersion(Category category) const {
    auto found = localVersions.find(category);
    return found == localVersions.end() ? nullptr : found->second.get();
}

// No value means that no parsable header has been taken yet, which differs from a reported
// 0.0.0.0. GetServerVersion merges the two cases.
std::optional<Version> VersionManager::serverVersion(Category category) const {
    auto found = serverVersions.find(category);
    return found == serverVersions.end() ? std::nullopt : std::optional<Version>(found->second);
}

}  // namespace Brevant::Core::Manager

/*
 * Carries a master data pass through a chain of callbacks. The answer to the version check fills
 * downloadQueue, each ended download starts the next, and the emptied queue leads to the
 * expansion, which walks expandQueue in the same way. passFailed collects the failures of the
 * downloads that onVersions queued and is joined with the expansion's outcome at the end. The
 * queues and the pending callbacks are single members, so one pass has to end before another
 * starts. expandQueue holds pointers into the tables vector, which must therefore not grow while
 * an expansion runs.
 */
#include "storage/master/MasterDBManager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "storage/master/IMasterDataHost.h"
#include "storage/master/MasterTableList.h"
#include "storage/records/RecordSql.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;

std::string masterManagerName() {
    return Data::RecordSql::FullName(Engine::TypeName(typeid(MasterDBManager)));
}

// Tells a known master table that is left out of the registered ones from a name of no master
// table at all; findByName chooses between warning and error by it.
bool isUnregisteredMasterTable(std::string_view rowName) {
    bool found = false;
    Data::TypeMap::MasterData::UnregisteredMasterTables::ForEach([&]<class Table>() {
        found = found || Data::TypeMap::MasterData::MasterRowNameOf<Table>() == rowName;
    });
    return found;
}

// For the steps of a pass, which cannot go on without a host. The constructor's check asks Bound
// directly instead, because there a missing host is allowed.
std::shared_ptr<IMasterDataHost> boundMasterHost() {
    std::shared_ptr<IMasterDataHost> bound = IMasterDataHost::Bound();
    if (!bound) {
        throw std::logic_error("the master tables are used before their host is bound");
    }
    return bound;
}

}  // namespace

MasterDBManager::MasterDBManager() {
    // The fold over the comma operator runs addTables<0> to addTables<3> strictly in that order,
    // so the slices also settle the order of registration and of expansion.
    [this]<std::size_t... Slice>(std::index_sequence<Slice...>) {
        (addTables<Slice>(), ...);
    }
    (std::make_index_sequence<TableSlices>{});
    // Has to follow the slices, since it looks only at tables already registered.
    resetVersionWhenAFileIsMissing();
}

// A table without its file makes the whole set out of date until a pass completes it. Without a host
// (a program that never talks to the server) there is no stored version to reset.
void MasterDBManager::resetVersionWhenAFileIsMissing() {
    const bool missing = std::any_of(tables.begin(), tables.end(),
                                     [](const Entry& entry) { return !entry.table->IsExists(); });
    if (missing) {
        if (std::shared_ptr<IMasterDataHost> bound = IMasterDataHost::Bound()) {
            bound->ResetMasterVersion();
        }
    }
}

const MasterDBManager::Entry& MasterDBManager::find(const std::type_info& type) const {
    auto found = std::find_if(tables.begin(), tables.end(),
                              [&](const Entry& entry) { return entry.type == std::type_index(type); });
    if (found == tables.end()) {
        throw std::out_of_range(masterManagerName() + ": no table of " + Engine::TypeName(type));
    }
    return *found;
}

// Null is an ordinary result that callers must test: onVersions skips such a table, while
// downloadNext ends its download as failed.
const MasterDBManager::Entry* MasterDBManager::findByName(std::string_view rowName) const {
    auto found = std::find_if(tables.begin(), tables.end(),
                              [&](const Entry& entry) { return entry.rowName == rowName; });
    if (found != tables.end()) {
        return &*found;
    }
    if (isUnregisteredMasterTable(rowName)) {
        Debug::LogWarning(masterManagerName() + ":not contain table.... " + std::string(rowName));
    } else {
        Debug::LogError(masterManagerName() + ":not found table name.... " + std::string(rowName));
    }
    return nullptr;
}

Data::ISQLiteCache* MasterDBManager::FindTable(std::string_view tableName) const {
    const Entry* entry = findByName(tableName);
    return entry ? entry->table.get() : nullptr;
}

void MasterDBManager::Ready(std::function<void(bool)> onFinish) {
    onReadyFinish = std::move(onFinish);
    // Cleared before the check starts, so that a failure in an earlier pass does not spoil this
    // one.
    passFailed = false;
    boundMasterHost()->CheckVersions([this](const std::vector<Version>& versions) { onVersions(versions); },
                                     [this] { finishPass(false); });
}

void MasterDBManager::onVersions(const std::vector<Version>& versions) {
    const std::shared_ptr<IMasterDataHost> host = boundMasterHost();
    for (const Version& version : versions) {
        const Entry* entry = findByName(version.tableName);
        // A table without its file is downloaded even when its checksum is unchanged; the checksum
        // is compared only for a table that exists.
        if (!entry || (entry->table->IsExists() && !host->IsVersionUp(version))) {
            continue;
        }
        DownloadMasterData(version, nullptr, [this] { passFailed = true; });
    }
    if (downloadQueue.empty()) {
        host->ApplyMasterVersion();
        startExpansion();
        return;
    }
    // Each end comes back through the main-thread hand-over, whose runner must be there to take it.
    Solvane::Common::SolvaneCoroutine::Initialize();
    downloadNext();
}

void MasterDBManager::DownloadMasterData(const Version& version, Action onSuccess, Action onError) {
    downloadQueue.push_back({version, std::move(onSuccess), std::move(onError)});
}

// One download at a time: the next starts as soon as the previous one's rows are stored or have
// failed, on the main thread, in the same step that learnt it rather than at a later frame's look.
void MasterDBManager::downloadNext() {
    if (downloadQueue.empty()) {
        // After a failure the stored master version stays as it was. The expansion still runs,
        // over whatever rows each table has.
        if (!passFailed) {
            boundMasterHost()->ApplyMasterVersion();
        }
        startExpansion();
        return;
    }
    // Shared because the download has left the queue and must live until its end is handled, and
    // because std::function needs a callback that can be copied.
    auto download = std::make_shared<const Download>(std::move(downloadQueue.front()));
    downloadQueue.pop_front();
    const Entry* entry = findByName(download->version.tableName);
    if (!entry) {
        endDownload(*download, false);
        downloadNext();
        return;
    }
    boundMasterHost()->Download(entry->type, DownloadPath(download->version.tableName),
                                [this, download](bool stored) {
                                    // The host may report from the database worker, so the queue
                                    // and the callbacks are touched only after this hand-over.
                                    Solvane::Common::SolvaneCoroutine::RunInMainThread([this, download, stored] {
                                        endDownload(*download, stored);
                                        downloadNext();
                                    });
                                });
}

// Back on the main thread, where the checksums held are changed.
void MasterDBManager::endDownload(const Download& download, bool stored) {
    if (!stored) {
        ActionExtension::SafeCall(download.onError);
        return;
    }
    // The checksum is recorded only for stored rows. After a failure the old one remains, so a
    // later check still sees the table as changed.
    boundMasterHost()->WriteVersion(download.version);
    ActionExtension::SafeCall(download.onSuccess);
}

void MasterDBManager::startExpansion() {
    // Both halves must hold: if every table expands but one download failed, the pass ends with
    // false.
    ExpandTables([this](bool expanded) { finishPass(expanded && !passFailed); });
}

void MasterDBManager::finishPass(bool success) {
    IsReady = success;
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another pass does not have its new onFinish wiped.
    auto onFinish = std::move(onReadyFinish);
    onReadyFinish = nullptr;
    ActionExtension::SafeCall(onFinish, success);
}

void MasterDBManager::ExpandTables(OnExpanded onExpanded) {
    std::deque<const Entry*> entries;
    for (const Entry& entry : tables) {
        entries.push_back(&entry);
    }
    expand(std::move(entries), std::move(onExpanded));
}

void MasterDBManager::ExpandTablesByKey(const std::vector<std::type_index>& classes, OnExpanded onExpanded) {
    std::deque<const Entry*> entries;
    for (const Entry& entry : tables) {
        if (std::find(classes.begin(), classes.end(), entry.type) != classes.end()) {
            entries.push_back(&entry);
        }
    }
    expand(std::move(entries), std::move(onExpanded));
}

void MasterDBManager::expand(std::deque<const Entry*> entries, OnExpanded onExpanded) {
    expandRecord.Reset(static_cast<std::int32_t>(entries.size()));
    // With no table there is no Expand callback to report the end, so it is reported here, as a
    // success.
    if (entries.empty()) {
        ActionExtension::SafeCall(onExpanded, true);
        return;
    }
    onExpandedEvent = std::move(onExpanded);
    expandQueue = std::move(entries);
    expandNext();
}

void MasterDBManager::expandNext() {
    const Entry* entry = expandQueue.front();
    expandQueue.pop_front();
    // A failed table does not stop the walk. With three tables and one failure the counters end at
    // Total 3, FinishCount 3 and successCount 2: finished, but not completed.
    entry->table->Expand([this](bool success) {
        expandRecord.OnExpanded(success);
        if (expandRecord.IsFinished()) {
            auto onExpanded = std::move(onExpandedEvent);
            onExpandedEvent = nullptr;
            ActionExtension::SafeCall(onExpanded, expandRecord.IsCompleted());
        }
        if (!expandQueue.empty()) {
            expandNext();
        }
    });
}

void MasterDBManager::DeleteMasterDB() {
    for (const Entry& entry : tables) {
        entry.table->DeleteTable();
    }
}

void MasterDBManager::DeleteMasterDBAsync(Action OnEnd) {
    Solvane::Common::SolvaneCoroutine::Process(dropAll(std::move(OnEnd)), nullptr);
}

// The worker reports each table's end, failed or not, so the walk never stalls on one drop.
Engine::Routine MasterDBManager::dropAll(Action onEnd) {
    for (const Entry& entry : tables) {
        // The flag is atomic because the worker sets it while this routine polls it, and shared so
        // that both sides keep it alive.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        entry.table->DeleteTable([ended] { *ended = true; });
        while (!*ended) {
            co_yield nullptr;
        }
    }
    ActionExtension::SafeCall(onEnd);
}

std::string MasterDBManager::DownloadPath(std::string_view tableName) {
    std::string snake;
    for (std::size_t i = 0; i < tableName.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tableName[i]);
        // An underscore goes only between a lower-case letter and a capital, so ItemEffectMst
        // becomes item_effect_mst, but a digit before the capital adds none: Stage2Mst becomes
        // stage2mst.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(tableName[i - 1]))) {
            snake += '_';
        }
        snake += static_cast<char>(std::tolower(c));
    }
    // The search resumes six characters on, just past the inserted "master", so item_effect_mst
    // ends as item_effect_master.
    for (std::size_t at = snake.find("mst"); at != std::string::npos; at = snake.find("mst", at + 6)) {
        snake.replace(at, 3, "master");
    }
    return "/api/master/get_" + snake;
}

}  // namespace Brevant::Core::Manager

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/locator/BaseSingleton.h"
#include "services/CheckMasterTableVersion.h"
#include "storage/master/ExpandResult.h"
#include "storage/records/ISQLiteCache.h"

namespace Brevant::Core::Manager {

// The owner of the master tables: one shared table object per registered class, kept in its file and
// in memory. Ready brings the files up to date with the server (each changed or missing table is
// downloaded, one at a time, and stored in place of its old rows) and then expands every table into
// memory. The network and the stored versions are reached through the bound IMasterDataHost. Main
// thread; only the stores of downloads end on the database worker.
class MasterDBManager : public BaseSingleton<MasterDBManager> {
public:
    using Version = Data::TypeMap::MasterData::CheckMasterTableVersion;
    using OnExpanded = std::function<void(bool)>;
    using Action = std::function<void()>;

    // True only once a Ready pass has stored every download it made and expanded every table; cleared
    // before a return to the title once the server has announced new master data.
    bool IsReady = false;

    // Checks every table against the server, downloads the changed and missing ones, applies the
    // server's master version when none of them failed, and expands every table. onFinish runs once,
    // however the pass ends, with whether IsReady was set. A failed version check ends the pass at once,
    // expanding nothing. Two passes must not overlap.
    void Ready(std::function<void(bool)> onFinish);

    // The registered table object of class T; an unregistered class is std::out_of_range.
    template <class T>
    T& Get() const {
        return static_cast<T&>(*find(typeid(T)).table);
    }
    // The registered table whose rows carry that class name; none, logged, for a name of no master
    // table class or of one that is not registered.
    Data::ISQLiteCache* FindTable(std::string_view tableName) const;

    // A copy of the counters of the running or last expansion pass.
    ExpandResult Result() const { return expandRecord; }

    // Expands every registered table, one at a time in registration order; onExpanded gets whether
    // every one was read.
    void ExpandTables(OnExpanded onExpanded);
    // The same over the registered tables among the classes, in registration order whatever the
    // classes' order; a class listed twice counts once, and one not registered not at all. With no
    // registered class, onExpanded(true) at once.
    void ExpandTablesByKey(const std::vector<std::type_index>& tables, OnExpanded onExpanded);

    // Queues the table's download for the next Ready pass. onSuccess follows once the rows are stored
    // and the checksum is recorded; onError when the download or the store failed, or the name is of no
    // registered table.
    void DownloadMasterData(const Version& version, Action onSuccess, Action onError);

    // Drops every registered table's stored rows now, leaving empty tables; the rows in memory stay.
    void DeleteMasterDB();
    // The same one table at a time on the database worker, from a routine of the global task host;
    // OnEnd once the last table has ended, whether or not each drop succeeded.
    void DeleteMasterDBAsync(Action OnEnd);

    // The server has new master data: the tables are not ready until the next pass.
    void ServerIsUpdated() { IsReady = false; }

    // "/api/master/get_" and the table name in snake case, every "mst" made "master":
    // AmenityMst gives "/api/master/get_amenity_master".
    static std::string DownloadPath(std::string_view tableName);

private:
    friend class Solvane::Common::SolvaneSingleton<MasterDBManager>;
    MasterDBManager();

    struct Entry {
        std::type_index type;
        std::string rowName;
        std::unique_ptr<Data::ISQLiteCache> table;
    };
    struct Download {
        Version version;
        Action onSuccess;
        Action onError;
    };
    // Making a table instantiates its whole store, so the tables are made in slices of the list, each
    // in a file of its own (MasterDBManagerTablesSlice<N>.cpp).
    static constexpr std::size_t TableSlices = 4;
    template <std::size_t Slice>
    void addTables();
    const Entry& find(const std::type_info& type) const;
    const Entry* findByName(std::string_view rowName) const;
    void resetVersionWhenAFileIsMissing();

    void onVersions(const std::vector<Version>& versions);
    void startExpansion();
    void expand(std::deque<const Entry*> entries, OnExpanded onExpanded);
    void expandNext();
    void finishPass(bool success);
    void downloadNext();
    void endDownload(const Download& download, bool stored);
    Engine::Routine dropAll(Action onEnd);

    std::vector<Entry> tables;
    ExpandResult expandRecord;
    OnExpanded onExpandedEvent;
    std::deque<const Entry*> expandQueue;
    std::deque<Download> downloadQueue;
    std::function<void(bool)> onReadyFinish;
    bool passFailed = false;
};

}  // namespace Brevant::Core::Manager

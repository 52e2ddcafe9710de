#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/data/SQLiteAsync.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "foundation/log/Debug.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordWalk.h"
#include "storage/records/AppRecordBase.h"
#include "storage/records/ILocalRecord.h"
#include "storage/records/RecordCondition.h"
#include "storage/records/RecordKey.h"
#include "storage/records/RecordTable.h"

namespace Brevant::Core::Manager {

// The device-side store for the records that arrive from the game server: every record class has a
// SQLite file of its own below the persistent folder, named by the SHA-1 of "GameData/<folder>/<class's
// short name>.db" and holding one table named after the class. Each operation opens its own connection
// and closes it before it returns. Every write first brings the table up to the class's layout (it is
// created, or gains the columns it lacks), so a record that grew a field is stored, never refused. A
// store or replacement that finds its file damaged sets the file aside (SetAsideIfCorrupt) and writes
// once more into a new file; only a second failure is thrown, and the file is then kept among the
// DamagedFiles until the cache clear deletes them.
class LocalDBManager : public Solvane::Common::SolvaneSingleton<LocalDBManager> {
public:
    enum class InsertType : std::int32_t { Default = 0, OrReplace = 1 };
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;
    template <class T>
    using RowsCallback = std::function<void(std::vector<T>)>;

    // "Android", "iOS", or "Editor" on any other platform; fixed for the run at the store's first use.
    static const std::string& FolderName() { return Instance().folderName_; }
    // The file of the class with that short name, below the persistent folder.
    static std::string CachePath(std::string_view folderName, std::string_view shortName);
    template <Solvane::Record T>
    static std::string localCachePath() {
        return CachePath(FolderName(), Data::RecordTable<T>::Name());
    }
    static bool FileExists(const std::string& path);

    // The application manager's start-up hook; nothing is opened or created at start.
    static void Initialize() {}

    // Reads. A class never written reads as no rows (the failed open is logged); any other database
    // error is thrown. Caller's thread.
    template <Solvane::Record T>
    static std::vector<T> GetDataSync(const Data::RecordCondition<T>& where = {}) {
        std::unique_ptr<SQLite::Database> db = openForRead<T>();
        return db ? Data::RecordTable<T>::Select(*db, where) : std::vector<T>();
    }
    // Throws the open error for a class never written.
    template <Solvane::Record T>
    static std::int64_t GetCountSync(const Data::RecordCondition<T>& where = {}) {
        return Data::RecordTable<T>::Count(*openForRead(localCachePath<T>()), where);
    }
    // The same read as a task of the database worker; both callbacks come on the main thread, an error
    // logged with its result name first.
    template <Solvane::Record T>
    static void GetDataAsync(Data::RecordCondition<T> where, RowsCallback<T> onSuccess,
                             ErrorCallback onError) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback<std::vector<T>>(
            [where = std::move(where)] { return GetDataSync<T>(where); },
            [onSuccess = std::move(onSuccess)](std::vector<T> rows) {
                Extensions::ActionExtension::SafeCall(onSuccess, std::move(rows));
            },
            [onError = std::move(onError)](const std::exception_ptr& error) {
                readFailed(Data::RecordTable<T>::FullName(), error);
                Extensions::ActionExtension::SafeCall(onError, error);
            });
    }
    template <Solvane::Record T>
    static void GetDataAsync(RowsCallback<T> onSuccess, ErrorCallback onError) {
        GetDataAsync<T>({}, std::move(onSuccess), std::move(onError));
    }

    // Stores the rows in one transaction: all of them or, on any error (thrown), none. A plain insert
    // of a key already stored is such an error. Numbers an auto-increment key gives are written back into
    // the rows. Caller's thread; onFinish afterwards.
    template <Solvane::Record T>
    static void LocalInsertData(std::vector<T>& rows, InsertType insertType, const Callback& onFinish) {
        storeRows(rows, insertType);
        Extensions::ActionExtension::SafeCall(onFinish);
    }
    template <Solvane::Record T>
    static void LocalInsertData(std::vector<T>& rows, const Callback& onFinish) {
        LocalInsertData(rows, InsertType::OrReplace, onFinish);
    }
    // The same as a task of the database worker; a failure is logged, and both callbacks come on the main
    // thread.
    template <Solvane::Record T>
    static void LocalInsertDataAsync(std::vector<T> rows, InsertType insertType, Callback onSuccess,
                                     ErrorCallback onError) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback(
            [rows = std::move(rows), insertType]() mutable { storeRows(rows, insertType); },
            std::move(onSuccess),
            [onError = std::move(onError)](const std::exception_ptr& error) {
                registrationFailed(Data::RecordTable<T>::FullName(), error);
                Extensions::ActionExtension::SafeCall(onError, error);
            });
    }
    template <Solvane::Record T>
    static void LocalInsertOrReplaceDataAsync(std::vector<T> rows, Callback onSuccess,
                                              ErrorCallback onError) {
        LocalInsertDataAsync(std::move(rows), InsertType::OrReplace, std::move(onSuccess),
                             std::move(onError));
    }

    // Stores every record found in obj (RecordWalk: records and record lists among its public fields,
    // at any depth), each class in its own file and transaction. A class that fails is logged and
    // reported to onFailed, and the walk goes on; classes stored before it stay stored. Caller's thread.
    template <class O>
    static void RegistrationDataAtLocalDB(O& obj, InsertType insertType, const Callback& onFailed) {
        RegistrationWalk walk{insertType, onFailed};
        Solvane::RecordWalk::Walk(obj, walk);
    }
    // The same as one task of the database worker. onSuccess, or onFailed once per failed class, runs on
    // the worker thread; a walk that breaks down altogether reports onFailed on the main thread.
    template <class O>
    static void RegistrationDataAtLocalDBAsync(O obj, InsertType insertType, Callback onSuccess,
                                               Callback onFailed) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndWorkerThreadCallback(
            [obj = std::move(obj), insertType, onSuccess = std::move(onSuccess), onFailed]() mutable {
                bool failed = false;
                RegistrationDataAtLocalDB(obj, insertType, [&failed, &onFailed] {
                    failed = true;
                    Extensions::ActionExtension::SafeCall(onFailed);
                });
                if (!failed) {
                    Extensions::ActionExtension::SafeCall(onSuccess);
                }
            },
            [onFailed](const std::exception_ptr& error) {
                Debug::LogException(error);
                Extensions::ActionExtension::SafeCall(onFailed);
            });
    }

    // Deletes, each in one transaction. A class never written is only warned about. Errors are thrown.
    template <Data::KeyedRecord T>
    static void Delete(const Data::KeyOf<T>& key) {
        inTransaction<T>([&](SQLite::Database& db) {
            Data::RecordTable<T>::Delete(db,
                                         Data::RecordCondition<T>::Equals(T::PrimaryKeyField().pointer, key));
        });
    }
    // Each row by its own key.
    template <Data::KeyedRecord T>
    static void DeleteList(const std::vector<T>& rows) {
        inTransaction<T>([&](SQLite::Database& db) {
            for (const T& row : rows) {
                Data::RecordTable<T>::Delete(db, Data::RecordTable<T>::KeyOfRow(row));
            }
        });
    }
    template <Solvane::Record T>
    static void DeleteAll() {
        inTransaction<T>([](SQLite::Database& db) { Data::RecordTable<T>::Delete(db, {}); });
    }
    // Every row, when the class's file exists.
    template <Solvane::Record T>
    static void DeleteAllTargetType() {
        if (FileExists(localCachePath<T>())) {
            Data::RecordTable<T>::Delete(*openForWrite(localCachePath<T>()), {});
        }
    }

    // When the file exists: drops the table and makes it again, empty, in the current layout, in one
    // transaction (a failure keeps the table as it was). When it is missing, makes file and table only
    // when forceCreate is set.
    template <Solvane::Record T>
    static void RecreateTable(bool forceCreate) {
        const std::string path = localCachePath<T>();
        if (!FileExists(path) && !forceCreate) {
            return;
        }
        std::unique_ptr<SQLite::Database> db = openForWrite(path);
        SQLite::Transaction transaction(*db);
        Data::RecordTable<T>::Drop(*db);
        Data::RecordTable<T>::Ensure(*db);
        transaction.commit();
    }
    // RecreateTable without force as a task of the database worker. OnEnd runs on the worker when the
    // task ends, failed or not (a failure is logged), so that whoever waits for it is not left waiting.
    template <Solvane::Record T>
    static void RecreateTableDelay(Callback onEnd) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndWorkerThreadCallback(
            [] {
                try {
                    RecreateTable<T>(false);
                } catch (...) {
                    registrationFailed(Data::RecordTable<T>::FullName(), std::current_exception());
                }
            },
            std::move(onEnd), [](const std::exception_ptr& error) { Debug::LogException(error); });
    }

    // Puts the rows in place of every row stored for the class, in one transaction: the table is made
    // again in the current layout and filled, or, on any failure (thrown), left with the rows it had.
    // Caller's thread.
    template <Solvane::Record T>
    static void ReplaceTable(std::vector<T>& rows) {
        onFreshFileIfCorrupt<T>([&] {
            std::unique_ptr<SQLite::Database> db = openForWrite(localCachePath<T>());
            SQLite::Transaction transaction(*db);
            Data::RecordTable<T>::Drop(*db);
            Data::RecordTable<T>::Ensure(*db);
            Data::RecordTable<T>::Insert(*db, rows, false);
            transaction.commit();
        });
    }
    // The same as a task of the database worker, a failure logged. onStored or onFailed runs on the
    // worker once the transaction has ended; a worker that stopped before the task ran reports onFailed
    // on the main thread.
    template <Solvane::Record T>
    static void ReplaceTableAsync(std::vector<T> rows, Callback onStored, Callback onFailed) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndWorkerThreadCallback(
            [rows = std::move(rows), onStored = std::move(onStored), onFailed]() mutable {
                try {
                    ReplaceTable(rows);
                } catch (...) {
                    registrationFailed(Data::RecordTable<T>::FullName(), std::current_exception());
                    Extensions::ActionExtension::SafeCall(onFailed);
                    return;
                }
                Extensions::ActionExtension::SafeCall(onStored);
            },
            [onFailed](const std::exception_ptr& error) {
                Debug::LogException(error);
                Extensions::ActionExtension::SafeCall(onFailed);
            });
    }

    // Rewrites the class's table in its current layout, keeping every row, as one transaction of the
    // database worker: a failure at any step leaves the table and its rows as they were. A missing file
    // is an error (FileNotFoundError) at once; the callbacks of the task come on the main thread.
    template <Data::KeyedRecord T>
    static void Migrate(Callback onSuccess, ErrorCallback onError) {
        const std::string path = localCachePath<T>();
        if (!FileExists(path)) {
            Extensions::ActionExtension::SafeCall(onError, missingFile(path));
            return;
        }
        Solvane::SQLite::SQLiteAsync::AddTaskAndMainThreadCallback(
            [path] {
                std::unique_ptr<SQLite::Database> db = openForWrite(path);
                SQLite::Transaction transaction(*db);
                std::vector<T> rows = Data::RecordTable<T>::Select(*db, {});
                Data::RecordTable<T>::Drop(*db);
                Data::RecordTable<T>::Ensure(*db);
                Data::RecordTable<T>::Insert(*db, rows, true);
                transaction.commit();
            },
            std::move(onSuccess),
            [onError = std::move(onError)](const std::exception_ptr& error) {
                registrationFailed(Data::RecordTable<T>::FullName(), error);
                Extensions::ActionExtension::SafeCall(onError, error);
            });
    }

    // When the error is SQLite finding the class's file damaged (not a database, or malformed), moves the
    // file aside as "<file>.corrupt", kept for a look, so that the class starts afresh; answers whether
    // it did. Any other error leaves the file alone.
    template <Solvane::Record T>
    static bool SetAsideIfCorrupt(const std::exception_ptr& error) {
        return setAsideIfCorrupt(localCachePath<T>(), error);
    }

    // The record files that a write found damaged and could not replace, as it could neither set them
    // aside nor write a new file in their place, since the start or the last DeleteDamagedFiles; they
    // fail every write of their class until they are gone. Any thread.
    static std::vector<std::string> DamagedFiles();
    // Deletes those files, with the journal files SQLite keeps beside them, so that their classes start
    // afresh, and forgets them. Answers whether every one is gone; those that are not stay listed.
    static bool DeleteDamagedFiles();

    // Logs "<full class name>:<message>".
    static void registrationFailed(const std::string& fullName, const std::exception_ptr& error);

private:
    friend class Solvane::Common::SolvaneSingleton<LocalDBManager>;
    LocalDBManager();

    // What the walk stores: objects of record classes that derive from AppRecordBase or carry
    // ILocalRecord.
    template <class T>
    static constexpr bool IsStoredRecord = Solvane::Record<T> && (std::is_base_of_v<Data::AppRecordBase, T> ||
                                                                  std::is_base_of_v<Data::ILocalRecord, T>);

    // Takes a stored record, or a list of them, wherever the walk meets one.
    struct RegistrationWalk {
        template <class V>
        static constexpr bool takes() {
            if constexpr (Solvane::RecordWalk::IsVector<V>::value) {
                return IsStoredRecord<typename V::value_type>;
            } else {
                return IsStoredRecord<V>;
            }
        }
        template <class V>
        static constexpr bool Takes = takes<V>();

        template <class T>
        void operator()(std::vector<T>& rows) const {
            storeClass(rows);
        }
        template <class T>
        void operator()(T& row) const {
            std::vector<T> one{row};
            if (storeClass(one)) {
                row = std::move(one.front());
            }
        }
        template <class T>
        bool storeClass(std::vector<T>& rows) const {
            try {
                storeRows(rows, insertType);
                return true;
            } catch (...) {
                registrationFailed(Data::RecordTable<T>::FullName(), std::current_exception());
                Extensions::ActionExtension::SafeCall(onFailed);
                return false;
            }
        }

        InsertType insertType;
        const Callback& onFailed;
    };

    template <Solvane::Record T>
    static void storeRows(std::vector<T>& rows, InsertType insertType) {
        onFreshFileIfCorrupt<T>([&] {
            std::unique_ptr<SQLite::Database> db = openForWrite(localCachePath<T>());
            Data::RecordTable<T>::Ensure(*db);
            SQLite::Transaction transaction(*db);
            Data::RecordTable<T>::Insert(*db, rows, insertType == InsertType::OrReplace);
            transaction.commit();
        });
    }

    // A write into a damaged file would fail the same way at every start, so the file is set aside as
    // a read does it and the write runs once more into a new one; a second failure is thrown.
    template <Solvane::Record T, class Write>
    static void onFreshFileIfCorrupt(const Write& write) {
        std::exception_ptr first;
        try {
            write();
            return;
        } catch (...) {
            first = std::current_exception();
        }
        if (!isDamage(first)) {
            std::rethrow_exception(first);
        }
        const std::string path = localCachePath<T>();
        try {
            if (!setAsideIfCorrupt(path, first)) {
                std::rethrow_exception(first);
            }
            write();
        } catch (...) {
            noteDamaged(path);
            throw;
        }
    }

    // Runs a delete in one transaction, or warns that the class has no file.
    template <Solvane::Record T, class Work>
    static void inTransaction(const Work& work) {
        const std::string path = localCachePath<T>();
        if (!FileExists(path)) {
            warnNoFile(Data::RecordTable<T>::Name());
            return;
        }
        std::unique_ptr<SQLite::Database> db = openForWrite(path);
        SQLite::Transaction transaction(*db);
        work(*db);
        transaction.commit();
    }

    // None, with the failure logged, when the class's file cannot be opened.
    template <Solvane::Record T>
    static std::unique_ptr<SQLite::Database> openForRead() {
        try {
            return openForRead(localCachePath<T>());
        } catch (const SQLite::Exception& error) {
            if (!isCannotOpen(error)) {
                throw;
            }
            readFailed(Data::RecordTable<T>::FullName(), std::current_exception());
            return nullptr;
        }
    }

    static std::unique_ptr<SQLite::Database> openForRead(const std::string& path);
    static std::unique_ptr<SQLite::Database> openForWrite(const std::string& path);
    static bool isCannotOpen(const SQLite::Exception& error);
    // SQLite found the file damaged: not a database, or malformed.
    static bool isDamage(const std::exception_ptr& error);
    static bool setAsideIfCorrupt(const std::string& path, const std::exception_ptr& error);
    static void noteDamaged(const std::string& path);
    static std::exception_ptr missingFile(const std::string& path);
    static void readFailed(const std::string& fullName, const std::exception_ptr& error);
    static void warnNoFile(const std::string& className);

    const std::string folderName_;
};

}  // namespace Brevant::Core::Manager

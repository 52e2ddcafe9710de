#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/data/SQLiteAsync.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::Manager {

// The device-side store for the records that arrive from the game server, one database file per record
// class. So far only the entries that write a server answer are here: no record class of the game is
// stored yet, so an answer holds nothing to write until the record store brings the per-class write.
class LocalDBManager {
public:
    enum class InsertType : std::int32_t { Default = 0, OrReplace = 1 };
    using Callback = std::function<void()>;

    // Writes every stored record found in `obj` on the calling thread; onFailed runs once per record
    // class whose write failed. A missing `obj` writes nothing.
    template <class T>
    static void RegistrationDataAtLocalDB(const T& /*obj*/, InsertType /*insertType*/,
                                          const Callback& /*onFailed*/) {}

    // The same write as one task of the database worker. onSuccess, or onFailed per failed record class,
    // runs on the worker thread; a walk that breaks down altogether reports onFailed on the main thread.
    template <class T>
    static void RegistrationDataAtLocalDBAsync(T obj, InsertType insertType, Callback onSuccess,
                                               Callback onFailed) {
        Solvane::SQLite::SQLiteAsync::AddTaskAndWorkerThreadCallback(
            [obj = std::move(obj), insertType, onSuccess, onFailed] {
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
};

}  // namespace Brevant::Core::Manager

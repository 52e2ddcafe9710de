#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/data/FileManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "storage/records/ISQLiteCache.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordKey.h"
#include "storage/records/RecordSql.h"
#include "storage/records/RecordTable.h"

namespace Brevant::Data {

// A table of Row records held in memory and kept in Row's file of the local record store. The rows in
// memory are absent until the first expansion or registration. A registration changes memory at once
// and the device later, on the database worker; when that write fails, memory holds rows the device
// lacks, and the table says so (IsFetchNeeded) until its next expansion from the device. Not locked:
// the rows are read and changed on the main thread (the master version table also registers from the
// database worker). The rows in memory are held in HeldRows: a std::vector of them, or a container of
// the same few operations whose elements point to rows it keeps (the master tables share theirs).
template <KeyedRecord Row, class HeldRows = std::vector<Row>>
class SQLiteTable : public ISQLiteCache {
public:
    using Rows = std::vector<Row>;
    using Key = KeyOf<Row>;
    using Callback = Core::Manager::LocalDBManager::Callback;
    using ErrorCallback = Core::Manager::LocalDBManager::ErrorCallback;

    // Nothing to register is logged and counted a success (onSuccess runs, the answer is false).
    // Otherwise the rows are appended in memory now and inserted on the device by the database worker;
    // onSuccess or onError follow on the main thread once the write is done.
    virtual bool Register(Rows rows, Callback onSuccess, ErrorCallback onError) {
        if (rows.empty()) {
            nothingToRegister(onSuccess);
            return false;
        }
        write(rows, Core::Manager::LocalDBManager::InsertType::Default, std::move(onSuccess),
              std::move(onError));
        HeldRows& held = heldRows();
        held.reserve(held.size() + rows.size());
        for (Row& row : rows) {
            held.push_back(std::move(row));
        }
        return true;
    }
    // One row, through the table's own Register.
    bool Register(Row row, Callback onSuccess) {
        Rows rows;
        rows.push_back(std::move(row));
        return Register(std::move(rows), std::move(onSuccess), nullptr);
    }

    // Deletes the rows from the device at once, each by its key, in one transaction; then, for each,
    // the first row in memory with its key.
    void Delete(const Rows& rows) {
        Core::Manager::LocalDBManager::DeleteList(rows);
        if (!state_->rows) {
            return;
        }
        for (const Row& row : rows) {
            HeldRows& held = *state_->rows;
            auto found =
                std::find_if(held.begin(), held.end(), [&](const auto& h) { return sameKey(rowOf(h), row); });
            if (found != held.end()) {
                held.erase(found);
            }
        }
    }

    void DeleteTable() override { Core::Manager::LocalDBManager::RecreateTable<Row>(false); }
    void DeleteTable(std::function<void()> onEnd) override {
        Core::Manager::LocalDBManager::RecreateTableDelay<Row>(std::move(onEnd));
    }
    bool IsExists() override { return Core::Manager::LocalDBManager::FileExists(path()); }
    // Deletes the file; the rows in memory stay.
    void DeleteFile() { Solvane::FileManager::FileManager::DeleteFile(path()); }

    bool IsFetchNeeded() const { return state_->fetchNeeded.load(); }
    // The rows in memory, in order; none before the first expansion or registration.
    const std::optional<HeldRows>& TableCache() const { return state_->rows; }

protected:
    // Shared with the callbacks of the table's database work, which may come after the table is gone.
    struct State {
        std::optional<HeldRows> rows;
        std::atomic<bool> fetchNeeded{false};
    };

    static std::string path() { return Core::Manager::LocalDBManager::localCachePath<Row>(); }
    static bool sameKey(const Row& a, const Row& b) {
        return a.*Row::PrimaryKeyField().pointer == b.*Row::PrimaryKeyField().pointer;
    }
    static bool hasKey(const Row& row, const Key& key) { return row.*Row::PrimaryKeyField().pointer == key; }

    static const Row& rowOf(const Row& row) { return row; }
    static const Row& rowOf(const Row* row) { return *row; }

    HeldRows& heldRows() {
        if (!state_->rows) {
            state_->rows.emplace();
        }
        return *state_->rows;
    }

    void nothingToRegister(const Callback& onSuccess) const {
        Debug::LogError(RecordSql::FullName(Engine::TypeName(typeid(*this))) +
                        ":登録するデータがありません => " + RecordTable<Row>::FullName());
        Extensions::ActionExtension::SafeCall(onSuccess);
    }

    void write(const Rows& rows, Core::Manager::LocalDBManager::InsertType insertType, Callback onSuccess,
               ErrorCallback onError) {
        Core::Manager::LocalDBManager::LocalInsertDataAsync(
            rows, insertType, std::move(onSuccess),
            [weak = std::weak_ptr<State>(state_),
             onError = std::move(onError)](const std::exception_ptr& error) {
                if (auto state = weak.lock()) {
                    state->fetchNeeded = true;
                }
                Extensions::ActionExtension::SafeCall(onError, error);
            });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Brevant::Data

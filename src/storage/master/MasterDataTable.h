#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordSql.h"
#include "storage/records/SQLiteTable.h"

namespace Brevant::Data {

template <class Predicate, class Row>
concept RowPredicate = std::predicate<Predicate&, const Row&>;

// A read-only copy of one of the server's master tables: the rows of Row's file, read into memory by
// each expansion and looked up there by linear scans in table order (ascending key for a 32-bit key, the
// order the rows were stored in for a 64-bit one). The rows are the table's own objects, shared with
// every list handed out, so a change made to a listed row shows in every later lookup; a single row is
// handed out as a copy, unless the row class declares that its copy is the row itself
// (CopyIsTheRow). A key matches only when it has the key's own type: a 32-bit 5 finds nothing in a
// table keyed by 64-bit numbers. Until the first expansion, and while one runs, the table has no rows
// and every lookup answers as for an empty table.
template <KeyedRecord Row>
class MasterDataTable : public SQLiteTable<Row, std::shared_ptr<Row>> {
    using Base = SQLiteTable<Row, std::shared_ptr<Row>>;

public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;
    using typename Base::Key;
    using typename Base::Rows;

    // Drops the rows in memory, then reads the file's rows on the database worker; true follows on the
    // main thread with the rows in place. Without a file it fails at once, and a failed read leaves the
    // table without rows; a file SQLite finds damaged is set aside, so that it is downloaded afresh.
    void Expand(std::function<void(bool)> onInitialized) override {
        this->state_->rows.reset();
        if (!this->IsExists()) {
            Debug::LogError(fullName() + ":Expandするためのデータがない");
            Extensions::ActionExtension::SafeCall(onInitialized, false);
            return;
        }
        std::weak_ptr<typename Base::State> weak = this->state_;
        Core::Manager::LocalDBManager::GetDataAsync<Row>(
            [weak, onInitialized](Rows rows) {
                if (auto state = weak.lock()) {
                    state->rows = shared(std::move(rows));
                    state->fetchNeeded = false;
                    Extensions::ActionExtension::SafeCall(onInitialized, true);
                }
            },
            [weak, onInitialized, name = fullName()](const std::exception_ptr& error) {
                Core::Manager::LocalDBManager::SetAsideIfCorrupt<Row>(error);
                if (weak.lock()) {
                    Core::Manager::LocalDBManager::registrationFailed(name, error);
                    Extensions::ActionExtension::SafeCall(onInitialized, false);
                }
            });
    }

    List GetAllList() const { return rows() ? *rows() : List(); }

    template <std::integral V>
    List GetData(const V& key) const {
        return GetData([&key](const Row& row) { return row.EqualPK(key); });
    }
    // Visits the rows the table had when the call began.
    template <RowPredicate<Row> Predicate>
    List GetData(Predicate predicate) const {
        List found;
        const std::size_t count = size();
        for (std::size_t i = 0; i < count && i < size(); ++i) {
            if (predicate(at(i)) && i < size()) {
                found.push_back((*rows())[i]);
            }
        }
        return found;
    }

    // A copy of the first row the predicate holds for; none (and a warning) when no row does.
    template <RowPredicate<Row> Predicate>
    RowPtr GetSingleData(Predicate predicate) const {
        for (std::size_t i = 0; i < size(); ++i) {
            if (predicate(at(i)) && i < size()) {
                return copyOf((*rows())[i]);
            }
        }
        Debug::LogWarning(fullName() + ":not found");
        return nullptr;
    }
    template <std::integral V>
    RowPtr GetSingleData(const V& key) const {
        RowPtr found = GetSingleData([&key](const Row& row) { return row.EqualPK(key); });
        if (!found) {
            Debug::LogWarning(fullName() + ":not found : " + std::to_string(key));
        }
        return found;
    }

    std::int32_t GetCount() const { return static_cast<std::int32_t>(size()); }
    // Rows appended while it counts are counted too.
    template <RowPredicate<Row> Predicate>
    std::int32_t GetCount(Predicate predicate) const {
        std::int32_t count = 0;
        for (std::size_t i = 0; i < size(); ++i) {
            count += predicate(at(i)) ? 1 : 0;
        }
        return count;
    }

    template <std::integral V>
    bool IsDataExist(const V& key) const {
        for (std::size_t i = 0; i < size(); ++i) {
            if (at(i).EqualPK(key)) {
                return true;
            }
        }
        return false;
    }

    // Calls the action with each row itself; rows appended meanwhile are visited too, and a row stays
    // alive through its call even when the action expands the table again.
    template <class Action>
    void ForEach(const Action& action) const {
        for (std::size_t i = 0; i < size(); ++i) {
            const RowPtr row = (*rows())[i];
            Extensions::ActionExtension::SafeCall(action, *row);
        }
    }

private:
    const std::optional<List>& rows() const { return this->state_->rows; }
    // The scans ask for the size before every step and hold a row by index only, so a predicate that
    // registers rows (which may move the list) leaves them sound; each row is an object of its own, which
    // an append never moves.
    std::size_t size() const { return rows() ? rows()->size() : 0; }
    const Row& at(std::size_t i) const { return *(*rows())[i]; }

    static List shared(Rows rows) {
        List held;
        held.reserve(rows.size());
        for (Row& row : rows) {
            held.push_back(std::make_shared<Row>(std::move(row)));
        }
        return held;
    }
    static RowPtr copyOf(const RowPtr& row) {
        if constexpr (requires { requires Row::CopyIsTheRow; }) {
            return row;
        } else {
            return std::make_shared<Row>(row->Clone());
        }
    }

    std::string fullName() const { return RecordSql::FullName(Engine::TypeName(typeid(*this))); }
};

}  // namespace Brevant::Data

#pragma once

#include <algorithm>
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
#include "storage/master/MasterRowList.h"
#include "storage/master/MasterRows.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/RecordSql.h"
#include "storage/records/SQLiteTable.h"

namespace Brevant::Data {

template <class Predicate, class Row>
concept RowPredicate = std::predicate<Predicate&, const Row&>;

// A read-only copy of one of the server's master tables: the rows of Row's file, read into memory by
// each expansion and looked up there by linear scans in table order (ascending key for a 32-bit key, the
// order the rows were stored in for a 64-bit one). The rows are the table's own objects, shared with
// every list handed out (which keeps them alive, through later expansions too), so a change made to a
// listed row shows in every later lookup; a single row is
// handed out as a copy, unless the row class declares that its copy is the row itself
// (CopyIsTheRow). A key matches only when it has the key's own type: a 32-bit 5 finds nothing in a
// table keyed by 64-bit numbers. Until the first expansion, and while one runs, the table has no rows
// and every lookup answers as for an empty table.
template <KeyedRecord Row>
class MasterDataTable : public SQLiteTable<Row, MasterRows<Row>> {
    using Base = SQLiteTable<Row, MasterRows<Row>>;

public:
    using RowPtr = std::shared_ptr<Row>;
    using List = MasterRowList<Row>;
    using Block = typename MasterRows<Row>::Block;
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
                    state->rows.emplace(std::move(rows));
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

    List GetAllList() const {
        return rows() ? List(rows()->Owner(), std::vector<Row*>(rows()->begin(), rows()->end())) : List();
    }

    template <std::integral V>
    List GetData(const V& key) const {
        return GetData([&key](const Row& row) { return row.EqualPK(key); });
    }
    // Visits the rows the table had when the call began.
    template <RowPredicate<Row> Predicate>
    List GetData(Predicate predicate) const {
        if (!rows()) {
            return List();
        }
        std::shared_ptr<const void> owner = rows()->Owner();
        std::vector<Row*> found;
        const std::size_t count = size();
        if (std::vector<Row>* inOrder = rows()->InBlockOrder()) {
            for (std::size_t i = 0; i < count; ++i) {
                Row& row = (*inOrder)[i];
                if (predicate(std::as_const(row))) {
                    found.push_back(&row);
                }
            }
        } else {
            for (std::size_t i = find(0, count, predicate); i < count; i = find(i + 1, count, predicate)) {
                found.push_back((*rows())[i]);
            }
        }
        return List(std::move(owner), std::move(found));
    }

    // A copy of the first row the predicate holds for; none (and a warning) when no row does.
    template <RowPredicate<Row> Predicate>
    RowPtr GetSingleData(Predicate predicate) const {
        if (rows()) {
            const std::shared_ptr<Block> owner = rows()->Owner();
            const std::size_t count = size();
            if (const std::size_t i = find(0, count, predicate); i < count) {
                return copyOf(owner, (*rows())[i]);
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
        std::shared_ptr<const void> keep;
        for (std::size_t i = 0; i < size(); ++i) {
            hold(keep);
            count += predicate(at(i)) ? 1 : 0;
        }
        return count;
    }

    template <std::integral V>
    bool IsDataExist(const V& key) const {
        const std::size_t count = size();
        return find(0, count, [&key](const Row& row) { return row.EqualPK(key); }) < count;
    }

    // Calls the action with each row itself; rows appended meanwhile are visited too, and a row stays
    // alive through its call even when the action expands the table again.
    template <class Action>
    void ForEach(const Action& action) const {
        std::shared_ptr<const void> keep;
        for (std::size_t i = 0; i < size(); ++i) {
            hold(keep);
            Extensions::ActionExtension::SafeCall(action, *(*rows())[i]);
        }
    }

private:
    const std::optional<MasterRows<Row>>& rows() const { return this->state_->rows; }
    // The scans ask for the size before every step and go by index, so a predicate that registers rows
    // leaves them sound: an append may move the order, never a row.
    std::size_t size() const { return rows() ? rows()->size() : 0; }
    const Row& at(std::size_t i) const { return *(*rows())[i]; }

    // The index of the first row from `from` up to `count` that match holds for, or count. A match that
    // appends rows or drops them ends the scan where the rows end; the caller keeps the rows alive.
    template <class Match>
    std::size_t find(std::size_t from, std::size_t count, Match&& match) const {
        if (const std::vector<Row>* inOrder = rows() ? rows()->InBlockOrder() : nullptr) {
            const auto begin = inOrder->begin();
            const auto found = std::find_if(begin + static_cast<std::ptrdiff_t>(from),
                                            begin + static_cast<std::ptrdiff_t>(count),
                                            [&match](const Row& row) { return match(row); });
            const auto i = static_cast<std::size_t>(found - begin);
            return i < count && i < size() ? i : count;
        }
        for (std::size_t i = from; i < count && i < size(); ++i) {
            if (match(at(i))) {
                return i < size() ? i : count;
            }
        }
        return count;
    }

    // Keeps the rows there are alive in keep, so that a walk's current row outlives an expansion that
    // its callback starts; it changes keep only when the rows changed.
    void hold(std::shared_ptr<const void>& keep) const {
        if (keep != rows()->Owner()) {
            keep = rows()->Owner();
        }
    }
    static RowPtr copyOf(const std::shared_ptr<Block>& owner, Row* row) {
        if constexpr (requires { requires Row::CopyIsTheRow; }) {
            return RowPtr(owner, row);
        } else {
            return std::make_shared<Row>(row->Clone());
        }
    }

    std::string fullName() const { return RecordSql::FullName(Engine::TypeName(typeid(*this))); }
};

}  // namespace Brevant::Data

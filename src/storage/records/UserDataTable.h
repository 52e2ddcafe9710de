#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "storage/records/LocalDBManager.h"
#include "storage/records/SQLiteTable.h"

namespace Brevant::Data {

// A small table of the player's own data: registrations merge by key, in memory and on the device.
template <KeyedRecord Row>
class UserDataTable : public SQLiteTable<Row> {
public:
    using typename SQLiteTable<Row>::Rows;
    using typename SQLiteTable<Row>::Key;
    using typename SQLiteTable<Row>::Callback;
    using typename SQLiteTable<Row>::ErrorCallback;

    // A new, empty row list.
    void Init() { this->state_->rows.emplace(); }
    // Empties the rows in memory; the device is untouched.
    void Clear() {
        if (this->state_->rows) {
            this->state_->rows->clear();
        }
    }

    // Without a file on the device: false at once. Otherwise the rows are read on the database worker
    // and replace those in memory, and true follows on the main thread. A failed read reports false and
    // changes nothing in memory or on the device, except that a file SQLite finds corrupt is set aside,
    // so that the next start begins afresh instead of failing again.
    void Expand(std::function<void(bool)> onInitialized) override {
        if (!this->IsExists()) {
            Extensions::ActionExtension::SafeCall(onInitialized, false);
            return;
        }
        std::weak_ptr<typename SQLiteTable<Row>::State> weak = this->state_;
        Core::Manager::LocalDBManager::GetDataAsync<Row>(
            [weak, onInitialized](Rows rows) {
                if (auto state = weak.lock()) {
                    state->rows = std::move(rows);
                    state->fetchNeeded = false;
                    Extensions::ActionExtension::SafeCall(onInitialized, true);
                }
            },
            [weak, onInitialized](std::exception_ptr error) {
                Core::Manager::LocalDBManager::SetAsideIfCorrupt<Row>(error);
                if (weak.lock()) {
                    Extensions::ActionExtension::SafeCall(onInitialized, false);
                }
            });
    }

    // Copies of the rows in memory with that key, in order.
    virtual Rows GetByPrimaryKey(const Key& key) {
        Rows found;
        if (this->state_->rows) {
            std::copy_if(this->state_->rows->begin(), this->state_->rows->end(), std::back_inserter(found),
                         [&](const Row& row) { return this->hasKey(row, key); });
        }
        return found;
    }
    // The first row in memory with that key, itself; none when there is none.
    const Row* GetSingleByPrimaryKey(const Key& key) const {
        if (!this->state_->rows) {
            return nullptr;
        }
        const Rows& rows = *this->state_->rows;
        auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return this->hasKey(row, key); });
        return found == rows.end() ? nullptr : &*found;
    }
    Row* GetSingleByPrimaryKey(const Key& key) {
        return const_cast<Row*>(std::as_const(*this).GetSingleByPrimaryKey(key));
    }

    // As the base, but the device write is insert-or-replace and memory merges: each row, in order,
    // replaces the first held row with its key in place, or is appended. Two rows with one key in one
    // call leave one row with the later values at the first one's place, as the device ends up too.
    bool Register(Rows rows, Callback onSuccess, ErrorCallback onError) override {
        if (rows.empty()) {
            this->nothingToRegister(onSuccess);
            return false;
        }
        this->write(rows, Core::Manager::LocalDBManager::InsertType::OrReplace, std::move(onSuccess),
                    std::move(onError));
        Rows& held = this->heldRows();
        for (Row& row : rows) {
            auto found =
                std::find_if(held.begin(), held.end(), [&](const Row& h) { return this->sameKey(h, row); });
            if (found != held.end()) {
                *found = std::move(row);
            } else {
                held.push_back(std::move(row));
            }
        }
        return true;
    }
    using SQLiteTable<Row>::Register;

    // Makes the file and an empty table when the file is missing.
    void TryCreateTable() {
        if (!this->IsExists()) {
            Core::Manager::LocalDBManager::RecreateTable<Row>(true);
        }
    }
};

}  // namespace Brevant::Data

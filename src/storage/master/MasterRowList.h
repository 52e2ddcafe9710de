#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Brevant::Data {

// A list of a master table's rows, handed out by its lookups: pointers to the table's own rows, which
// the list keeps alive however long it is held, through later expansions too (take a row out of it
// only for as long as the list is held). A change made through it
// is a change of the table's row. One share of the rows for the whole list, none per row.
template <class Row>
class MasterRowList {
public:
    using value_type = Row*;
    using const_iterator = typename std::vector<Row*>::const_iterator;
    using iterator = const_iterator;

    MasterRowList() = default;
    MasterRowList(std::shared_ptr<const void> owner, std::vector<Row*> rows)
        : owner_(std::move(owner)), rows_(std::move(rows)) {}

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    Row* operator[](std::size_t i) const { return rows_[i]; }
    Row* front() const { return rows_.front(); }
    Row* back() const { return rows_.back(); }
    // What keeps the rows alive, for a list made from some of these rows.
    const std::shared_ptr<const void>& Owner() const { return owner_; }

private:
    std::shared_ptr<const void> owner_;
    std::vector<Row*> rows_;
};

}  // namespace Brevant::Data

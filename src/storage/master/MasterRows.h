#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Brevant::Data {

// The rows of an expanded master table, in table order. The rows themselves lie in one block, side by
// side as the expansion read them, and stay where they are for the block's life: a row appended later
// goes into a part of the block that never moves what it holds, and a deleted row only leaves the order.
// Lists handed out keep the block alive, so a new expansion, which makes a new block, never pulls a row
// from under a caller. The elements are pointers to the rows. Main thread only.
template <class Row>
class MasterRows {
public:
    struct Block {
        std::vector<Row> expanded;
        std::deque<Row> appended;
    };
    using Order = std::vector<Row*>;
    using value_type = Row*;
    using iterator = typename Order::iterator;
    using const_iterator = typename Order::const_iterator;

    MasterRows() : block_(std::make_shared<Block>()) {}
    explicit MasterRows(std::vector<Row> rows) : MasterRows() {
        block_->expanded = std::move(rows);
        inBlockOrder_ = true;
        order_.reserve(block_->expanded.size());
        for (Row& row : block_->expanded) {
            order_.push_back(&row);
        }
    }

    void reserve(std::size_t count) { order_.reserve(count); }
    void push_back(Row&& row) {
        inBlockOrder_ = false;
        order_.push_back(&block_->appended.emplace_back(std::move(row)));
    }
    iterator erase(const_iterator at) {
        inBlockOrder_ = false;
        return order_.erase(at);
    }

    iterator begin() { return order_.begin(); }
    iterator end() { return order_.end(); }
    const_iterator begin() const { return order_.begin(); }
    const_iterator end() const { return order_.end(); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    Row* operator[](std::size_t i) const { return order_[i]; }

    const std::shared_ptr<Block>& Owner() const { return block_; }
    // The rows themselves, side by side in table order, while they are just what the expansion read:
    // a scan over them skips a pointer per row. None once a row was appended or deleted.
    std::vector<Row>* InBlockOrder() const { return inBlockOrder_ ? &block_->expanded : nullptr; }

private:
    std::shared_ptr<Block> block_;
    Order order_;
    bool inBlockOrder_ = false;
};

}  // namespace Brevant::Data

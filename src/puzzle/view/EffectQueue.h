#pragma once

#include <cstddef>
#include <vector>

namespace Brevant::Scenes::Puzzle {

// A first-in first-out queue that keeps its storage: once it has held its most at once, taking and
// adding allocate nothing, so the effect pools and position queues cost nothing per frame in play.
template <class T>
class EffectQueue {
public:
    void Enqueue(const T& value) {
        if (head_ > 0 && items_.size() == items_.capacity()) {
            compact();
        }
        items_.push_back(value);
    }
    // The oldest; the queue must not be empty.
    T Dequeue() {
        T value = items_[head_++];
        if (head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        }
        return value;
    }
    // The oldest; the queue must not be empty.
    const T& Front() const { return items_[head_]; }
    size_t Count() const { return items_.size() - head_; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        items_.clear();
        head_ = 0;
    }
    void Reserve(size_t count) { items_.reserve(count); }
    // Oldest first.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = head_; i < items_.size(); ++i) {
            visit(items_[i]);
        }
    }

private:
    void compact() {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    size_t head_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle

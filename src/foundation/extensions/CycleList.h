#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/log/Debug.h"

namespace Brevant::Common::Utility {

// A list with a current position that wraps around at both ends (the carousels of teams step from the
// last team to the first and back). Steps on an empty list do nothing; reading an element of an empty
// list, or at a position outside it, is std::out_of_range.
template <class T>
class CycleList {
public:
    CycleList() : Contents(std::make_shared<std::vector<T>>()) {}
    // Keeps that very list, so later changes to it are seen.
    explicit CycleList(std::shared_ptr<std::vector<T>> contents) : Contents(std::move(contents)) {}

    std::shared_ptr<std::vector<T>> Contents;

    // Stored as given, without wrapping.
    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int index) { currentIndex_ = index; }

    int Count() const { return Contents ? static_cast<int>(Contents->size()) : 0; }

    T& Current() const {
        Debug::Assert(Contents != nullptr, "リストが空");
        Debug::Assert(currentIndex_ < Count(), "不正な index");
        return at(currentIndex_);
    }

    void NextIndex() { SetIndex(1); }
    void PreviousIndex() { SetIndex(-1); }
    // A relative move by a signed step (a swipe passes +1 or -1), not a jump to `index`.
    void SetIndex(int index) {
        if (Count() > 0) {
            currentIndex_ = wrapped(index);
        }
    }
    // The element `count` steps away; the current position stays.
    T& GetNextContent(int count) const {
        if (Count() == 0) {
            throw std::out_of_range("the cycle is empty");
        }
        return at(wrapped(count));
    }

private:
    int wrapped(int count) const {
        int n = Count();
        int step = count % n;  // keeps the sign of count
        return (currentIndex_ + n + step) % n;
    }

    T& at(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("no element at position " + std::to_string(index));
        }
        return (*Contents)[static_cast<size_t>(index)];
    }

    int currentIndex_ = 0;
};

}  // namespace Brevant::Common::Utility

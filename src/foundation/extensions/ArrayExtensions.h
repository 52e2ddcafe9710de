#pragma once

#include <algorithm>
#include <iterator>

namespace Brevant::Extensions {

class ArrayExtensions {
public:
    // Sorts in place, ascending by the first key and, among equal first keys, by the second. Elements
    // equal under both keys may change places.
    template <class Array, class Selector1, class Selector2>
    static void Sort(Array& array, const Selector1& selector1, const Selector2& selector2) {
        std::sort(std::begin(array), std::end(array), [&](const auto& a, const auto& b) {
            auto firstA = selector1(a);
            auto firstB = selector1(b);
            if (firstA < firstB) {
                return true;
            }
            if (firstB < firstA) {
                return false;
            }
            return selector2(a) < selector2(b);
        });
    }
};

}  // namespace Brevant::Extensions

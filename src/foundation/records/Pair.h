#pragma once

#include <utility>

namespace Brevant::Common::Utility {

// Two or three values grouped without a record type of their own.
template <class V1, class V2, class V3 = void>
struct Pair {
    Pair(V1 value1, V2 value2, V3 value3)
        : Value1(std::move(value1)), Value2(std::move(value2)), Value3(std::move(value3)) {}
    V1 Value1;
    V2 Value2;
    V3 Value3;
};

template <class V1, class V2>
struct Pair<V1, V2, void> {
    Pair(V1 value1, V2 value2) : Value1(std::move(value1)), Value2(std::move(value2)) {}
    V1 Value1;
    V2 Value2;
};

}  // namespace Brevant::Common::Utility

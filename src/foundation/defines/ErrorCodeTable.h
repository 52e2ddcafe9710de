#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/defines/ClientOrder.h"

namespace Brevant::Define::Error {

struct ErrorCodeRow {
    std::string_view name;
    uint32_t value;
    Http::OrderAttr order;
};

// One table of result codes in declaration order. The order is data: a value may appear twice, and
// the earlier row is the one that counts.
struct ErrorCodeTable {
    std::string_view name;
    std::span<const ErrorCodeRow> rows;
};

}  // namespace Brevant::Define::Error

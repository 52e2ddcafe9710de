#pragma once

#include <cstdint>

namespace Brevant::Http {

// What the client does with a server result code that reached the non-recoverable error path. The
// result-code tables carry it row by row, so it lives beside them rather than with the handler that
// reads it.
enum class ClientOrder : int32_t { RETRY = 0, THROUGH = 1, LOG_OUT = 2, BLOCK = 3 };

// The marker that attaches an order to a result code.
struct OrderAttr {
    ClientOrder Order = ClientOrder::LOG_OUT;
    constexpr explicit OrderAttr(ClientOrder order) : Order(order) {}
};

}  // namespace Brevant::Http

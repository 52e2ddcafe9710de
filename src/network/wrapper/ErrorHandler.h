#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brevant::Define::Error {
struct ErrorCodeTable;
}

namespace Brevant::Http {

// What the client does with a server result code that reached the non-recoverable error path: the
// order of the first row holding the code in the result-code tables, searched in their fixed order.
class ErrorHandler {
public:
    enum class ClientOrder : int32_t { RETRY = 0, THROUGH = 1, LOG_OUT = 2, BLOCK = 3 };

    // The marker that attaches an order to a result code.
    struct OrderAttr {
        ClientOrder Order = ClientOrder::LOG_OUT;
        constexpr explicit OrderAttr(ClientOrder order) : Order(order) {}
    };

    struct OrderResult {
        bool IsHit = false;
        ClientOrder Order = ClientOrder::LOG_OUT;
        // {"IsHit":true,"Order":2}, for log lines.
        std::string ToString() const;
    };

    ErrorHandler();

    // LOG_OUT for a code that no row holds.
    ClientOrder GetOrder(uint32_t errorCode) const;
    OrderResult GetOrder(const Define::Error::ErrorCodeTable& table, uint32_t errorCode) const;
    // Asked before the order: the maintenance code carries THROUGH but is handled on its own.
    bool IsMaintenance(uint32_t errorCode) const;

private:
    std::vector<const Define::Error::ErrorCodeTable*> errorTypeList_;
};

}  // namespace Brevant::Http

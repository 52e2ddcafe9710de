#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defines/ClientOrder.h"

namespace Brevant::Define::Error {
struct ErrorCodeTable;
}

namespace Brevant::Http {

// The order of the first row holding a result code in the result-code tables, searched in their fixed
// order.
class ErrorHandler {
public:
    using ClientOrder = Http::ClientOrder;
    using OrderAttr = Http::OrderAttr;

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

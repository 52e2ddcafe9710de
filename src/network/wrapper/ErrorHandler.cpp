/*
 * Maps a result code to the client's order by scanning the tables row by row and stopping at the
 * first match. A code found in no table falls back to LOG_OUT.
 */
#include "network/wrapper/ErrorHandler.h"

#include <nlohmann/json.hpp>

#include "foundation/defines/ErrorCode.h"

namespace Brevant::Http {

using Define::Error::ErrorCode;
using Define::Error::ErrorCodeTable;

std::string ErrorHandler::OrderResult::ToString() const {
    return nlohmann::json{{"IsHit", IsHit}, {"Order", static_cast<int32_t>(Order)}}.dump();
}

// The list order is the search order: a code in both tables takes the order from errorMessage.
ErrorHandler::ErrorHandler()
    : errorTypeList_{&ErrorCode::errorMessage::Table(), &ErrorCode::gamelib::Table()} {}

ErrorHandler::ClientOrder ErrorHandler::GetOrder(uint32_t errorCode) const {
    for (const ErrorCodeTable* table : errorTypeList_) {
        OrderResult result = GetOrder(*table, errorCode);
        if (result.IsHit) {
            return result.Order;
        }
    }
    return ClientOrder::LOG_OUT;
}

ErrorHandler::OrderResult ErrorHandler::GetOrder(const ErrorCodeTable& table, uint32_t errorCode) const {
    for (const auto& row : table.rows) {
        // Values are compared as signed 32-bit numbers; a negative one matches no code.
        auto value = static_cast<int32_t>(row.value);
        if (value >= 0 && static_cast<uint32_t>(value) == errorCode) {
            return OrderResult{true, row.order.Order};
        }
    }
    // LOG_OUT is only a filler here and a matching row could carry it too, so IsHit is what tells
    // a miss.
    return OrderResult{false, ClientOrder::LOG_OUT};
}

bool ErrorHandler::IsMaintenance(uint32_t errorCode) const {
    return errorCode == ErrorCode::errorMessage::SERVER_MAINTENANCE;
}

}  // namespace Brevant::Http

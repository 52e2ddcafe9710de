/*
 * Derives a booth's picture id from its own id and picks out the members one ticket buys.
 */
#include "services/exchange/ExchangeBoothMessages.h"

#include <string>

namespace Brevant::Data::TypeMap::Exchange {

std::int32_t ExchangeBoothData::PictureId() const {
    constexpr std::size_t digits = 5;
    const std::string id = std::to_string(exchangeJewelTicketBoothMstId);
    // substr stops at the string's end: 1234567 gives 12345, while 123 stays 123.
    return std::stoi(id.substr(0, digits));
}

std::vector<std::int32_t> MerchandiseLiset::PrizesOf(std::int32_t exchangeTicketId) const {
    std::vector<std::int32_t> prizes;
    // No match gives an empty list; repeated members stay repeated.
    for (const ExchangeMemberList& entry : exchangeMemberList) {
        if (entry.exchangeTicketId == exchangeTicketId) {
            prizes.push_back(entry.prizeObjectId);
        }
    }
    return prizes;
}

}  // namespace Brevant::Data::TypeMap::Exchange

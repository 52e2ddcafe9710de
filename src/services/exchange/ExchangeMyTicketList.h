#pragma once

#include "services/carddraw/MyTicketInfo.h"

namespace Brevant::Data::TypeMap::Exchange {

// A stock of exchange-booth tickets the player holds: the booth lists its tickets in the same form as
// the card shop lists the draw tickets.
using ExchangeMyTicketList = CardGacha::MyTicketInfo;

}  // namespace Brevant::Data::TypeMap::Exchange

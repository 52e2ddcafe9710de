#pragma once

#include <utility>

#include "services/card/CardDataRecord.h"

namespace Brevant::App::ClientData {

// One card the player owns, as the card list reported it.
class UserCard {
public:
    explicit UserCard(Data::Record::Card::CardDataRecord record) : data(std::move(record)) {}

    const Data::Record::Card::CardDataRecord& Data() const { return data; }

private:
    Data::Record::Card::CardDataRecord data;
};

}  // namespace Brevant::App::ClientData

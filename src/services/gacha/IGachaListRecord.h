/*
 * Gives banner code one read-only view of a draw, whatever record type implements it. The getters
 * are const and return by value, so what a caller reads stays valid after the record is gone.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"

namespace Brevant::Data::Record::Gacha::Interface {

// What a draw banner shows, for member and card draws alike.
class IGachaListRecord {
public:
    virtual ~IGachaListRecord() = default;

    virtual std::int32_t GachaId() const = 0;
    virtual Solvane::DateTime EndTime() const = 0;
    virtual bool DisplayTime() const = 0;
    virtual bool IsDisplayPoint() const = 0;
    virtual std::int32_t DisplayPointBalance() const = 0;
    virtual std::string DisplayPointName() const = 0;
    virtual std::int32_t ImageId() const = 0;
    virtual bool IsTicket() const = 0;
    virtual std::int32_t TicketItemId() const = 0;

protected:
    // Protected copying keeps implementing records copyable, while outside code cannot copy or
    // slice one through the interface.
    IGachaListRecord() = default;
    IGachaListRecord(const IGachaListRecord&) = default;
    IGachaListRecord& operator=(const IGachaListRecord&) = default;
};

}  // namespace Brevant::Data::Record::Gacha::Interface

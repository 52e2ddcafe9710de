#pragma once

#include <cstdint>

namespace Brevant::Scenes::Gacha::Popup {

// What one play costs, as the confirm popups read it: the member draw's model and the card draw's
// model each answer for the draw on show.
class IGachaPrice {
public:
    virtual ~IGachaPrice() = default;

    virtual std::int32_t Gold() const = 0;
    virtual std::int32_t Jewel() const = 0;
    virtual std::int32_t TicketId() const = 0;
    virtual std::int32_t Medal() const = 0;
    virtual std::int32_t Point() const = 0;

protected:
    IGachaPrice() = default;
    IGachaPrice(const IGachaPrice&) = default;
    IGachaPrice& operator=(const IGachaPrice&) = default;
};

}  // namespace Brevant::Scenes::Gacha::Popup

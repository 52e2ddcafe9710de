#pragma once

#include <cstdint>

namespace Brevant::App::ClientData {

// One of the player's teams; the start of a play names it by its number.
class Unit {
public:
    explicit Unit(std::int32_t id) : id(id) {}

    std::int32_t Id() const { return id; }

private:
    std::int32_t id = 0;
};

}  // namespace Brevant::App::ClientData

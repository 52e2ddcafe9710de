#pragma once

#include <concepts>
#include <cstdint>

namespace Brevant::Data::TypeMap::MasterData {

// What a reward line grants, read the same way from the reward lines and the login-bonus days: a card
// when its card id is above 0, else a member when its member id is 1 or more, else its item.
class RewardLine {
public:
    enum class Kind : std::int32_t { Item = 0, Member = 1, Card = 2 };

    template <class Line>
    requires requires(const Line& line) {
        { line.cardMstId } -> std::convertible_to<std::int64_t>;
        { line.memberMstId } -> std::convertible_to<std::int32_t>;
    }
    static constexpr Kind KindOf(const Line& line) {
        if (line.cardMstId > 0) {
            return Kind::Card;
        }
        return line.memberMstId >= 1 ? Kind::Member : Kind::Item;
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData

#include "scenes/friends/search/FriendIdSearchModel.h"

#include "engine/core/WholeNumber.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

constexpr std::string_view kIdSearchBlanks = " \t\n\v\f\r";

}  // namespace

std::optional<std::int32_t> FriendIdSearchModel::ParsePlayerId(std::string_view typed) {
    const auto first = typed.find_first_not_of(kIdSearchBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view number = typed.substr(first, typed.find_last_not_of(kIdSearchBlanks) - first + 1);
    // The reader takes a minus but no plus; a plus must still be followed by a digit.
    if (number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() < '0' || number.front() > '9') {
            return std::nullopt;
        }
    }
    return Engine::WholeNumber<std::int32_t>(number);
}

}  // namespace Brevant::Scenes::Friend::Search

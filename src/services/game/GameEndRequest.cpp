/*
 * Turns the counts gathered during a play into the lists and text that its end records carry,
 * working from the arguments alone.
 */
#include "services/game/GameEndRequest.h"

namespace Brevant::Data::TypeMap::Game {

std::vector<ChainCount> ChainCount::FromDictionary(
    const std::vector<std::pair<std::int32_t, std::int32_t>>& counts) {
    std::vector<ChainCount> list;
    list.reserve(counts.size());
    // Nothing is merged: a length listed twice gives two elements.
    for (const auto& [length, times] : counts) {
        list.push_back({.chain = length, .count = times});
    }
    return list;
}

GameEndRequest::TreasureList GameEndRequest::Treasures(const std::map<std::int32_t, std::int32_t>& found) {
    if (found.empty()) {
        return std::nullopt;
    }
    std::vector<TreasureData> list;
    list.reserve(found.size());
    // The map runs by ascending id, so {7: 1, 3: 2} yields treasure 3 with 2, then treasure 7 with
    // 1.
    for (const auto& [id, count] : found) {
        list.push_back({.treasureId = id, .treasureNum = count});
    }
    return list;
}

std::string GameEndRequest::Event::MacaronText(std::int32_t macarons) {
    return "{\"macaron\" : " + std::to_string(macarons) + "}";
}

}  // namespace Brevant::Data::TypeMap::Game

#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Brevant::App::ClientData::Mission {

// A stage's mission rows in mission-id order, which is the order of the positions its chosen missions
// are counted by.
class MissionRowOrder {
public:
    template <class List>
    static std::vector<typename List::value_type> OfStage(const List& rows, std::int32_t stageId) {
        std::vector<typename List::value_type> found;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(found),
                     [stageId](const auto* row) { return row->stageId == stageId; });
        std::stable_sort(found.begin(), found.end(),
                         [](const auto* a, const auto* b) { return a->missionId < b->missionId; });
        return found;
    }
};

}  // namespace Brevant::App::ClientData::Mission

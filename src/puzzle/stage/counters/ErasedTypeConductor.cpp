/*
 * Counts erased pieces per member, with the set of members fixed by Init; later calls use find, so
 * they cannot add a member.
 */
#include "puzzle/stage/counters/ErasedTypeConductor.h"

#include <string>

#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Puzzle {

void ErasedTypeConductor::Init(const std::vector<int32_t>& memberIds) {
    // Clearing first drops members of an earlier play that are not in the new list. An id listed
    // twice gets one entry.
    counter_.clear();
    for (const int32_t id : memberIds) {
        counter_[id] = 0;
    }
}

void ErasedTypeConductor::AddCounter(int32_t memberId, int32_t value) {
    if (const auto found = counter_.find(memberId); found != counter_.end()) {
        found->second += value;
    }
}

int32_t ErasedTypeConductor::GetCounterValue(int32_t memberId) const {
    const auto found = counter_.find(memberId);
    if (found == counter_.end()) {
        Debug::Log("指定されたキーが存在しません : " + std::to_string(memberId));
        return 0;
    }
    return found->second;
}

}  // namespace Brevant::Scenes::Puzzle

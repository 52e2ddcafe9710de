/*
 * Looks up and keeps ranking answers by period part.
 */
#include "scenes/events/shared/macaron/MacaronRankingCache.h"

namespace Brevant::Scenes::Events::Macaron {

const MacaronRankingCache::Answer* MacaronRankingCache::Find(std::int32_t periodPart) const {
    const auto found = answers.find(periodPart);
    return found == answers.end() ? nullptr : &found->second;
}

const MacaronRankingCache::Answer& MacaronRankingCache::Store(std::int32_t periodPart, const Answer& answer) {
    // try_emplace leaves an existing entry alone; map nodes never move, so the reference holds
    // until Clear or destruction.
    return answers.try_emplace(periodPart, answer).first->second;
}

}  // namespace Brevant::Scenes::Events::Macaron

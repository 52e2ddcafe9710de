/*
 * Answers questions about the logged calls by scanning the list, matching operation names exactly;
 * Last walks back from the newest entry.
 */
#include "puzzle/view/PuzzleCallLog.h"

#include <algorithm>

namespace Brevant::Scenes::Puzzle {

int32_t PuzzleCallLog::Count(std::string_view operation) const {
    return static_cast<int32_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) { return call.operation == operation; }));
}

std::optional<std::string> PuzzleCallLog::Last(std::string_view operation) const {
    for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
        if (call->operation == operation) {
            return call->values;
        }
    }
    // A call logged without values gives an empty string instead, so the two cases stay apart.
    return std::nullopt;
}

}  // namespace Brevant::Scenes::Puzzle

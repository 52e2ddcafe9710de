#pragma once

#include <cstdint>
#include <map>

#include "services/event/EventRankingMessages.h"

namespace Brevant::Scenes::Events::Macaron {

// The ranking answers of one visit of the ranking popup, by period part, so that going back to a tab
// asks the server nothing; the first answer for a part is kept.
class MacaronRankingCache {
public:
    using Answer = Data::TypeMap::Event::MacaronRankingRes;

    void Clear() { answers.clear(); }
    // None when the part has not been answered yet.
    const Answer* Find(std::int32_t periodPart) const;
    const Answer& Store(std::int32_t periodPart, const Answer& answer);

private:
    std::map<std::int32_t, Answer> answers;
};

}  // namespace Brevant::Scenes::Events::Macaron

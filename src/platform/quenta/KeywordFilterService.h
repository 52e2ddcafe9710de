#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/quenta/PaymentAnswer.h"

namespace QuentaGameLib::KeywordFilter {

// How a text fares against the keyword lists.
enum class Result : std::int32_t { BLACK = 0, GRAY = 1, OK = 2, ERROR = 3 };

// The class-wide facade of the service's keyword filter, over the same plugin as Payment. Answers
// arrive later on the main thread. Main thread only.
class Service {
public:
    using OnDone = std::function<void()>;

    // Fetches the keyword lists into the plugin.
    static void UpdateKeywordList(OnDone onSuccess, PaymentAnswer::OnFailure onFailure);
    static void SetCacheEnabled(bool on);
    static bool isRestricted(const std::string& name);
    // The text's standing: BLACK for a forbidden word, GRAY for a doubtful one, OK, or ERROR when the
    // service could not judge it (no list, a failed call, a status it does not define).
    static void Filter(const std::string& text, std::function<void(Result)> onResult);
};

}  // namespace QuentaGameLib::KeywordFilter

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/quenta/KeywordFilterService.h"

namespace Solvane::GameLib {

// The check of texts that players type against the service's keyword lists. The lists are loaded on
// demand; one text that comes while they load waits for them, any further one is answered ERROR at once,
// as is every text while no list is loaded. Class-wide state for the run. Main thread only.
class KeywordFilter {
public:
    enum class updateStatus : std::int32_t { none = 0, loading = 1, loaded = 2, error = 3 };
    using Result = QuentaGameLib::KeywordFilter::Result;
    using OnComplete = std::function<void(Result)>;

    // Ignored while a load runs: the first load's callbacks stay the only ones.
    static void Load(std::function<void()> onSuccess,
                     std::function<void(std::int32_t, const std::string&)> onFailure);
    // Lets the service drop its cached lists; a later text is still judged.
    static void Unload();
    // Whether chat is closed to this player, in which case no text is judged.
    static bool IsRestricted();
    // False, and nothing is called, while IsRestricted; otherwise onComplete hears the result, now or once
    // the lists have arrived.
    static bool Filter(const std::string& targetString, OnComplete onComplete);

    // Of the last failed load.
    static std::int32_t ErrorCode();
    static const std::string& ErrorDescription();
};

}  // namespace Solvane::GameLib

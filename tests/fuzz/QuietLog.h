#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace Fuzz {

// A target's inputs are mostly refused, and each refusal's log line would only slow the run: the log
// says nothing from the first input on.
inline void QuietLog() {
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

}  // namespace Fuzz

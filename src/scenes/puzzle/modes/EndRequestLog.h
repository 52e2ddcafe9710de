#pragma once

#include <optional>
#include <string>

#include "foundation/data/JsonUtilityEx.h"

namespace Brevant::Scenes::Puzzle {

// The last end request a mode conductor sent in this session, as the JSON text of its record less the
// stamp the service adds ("executeTime"), so that a play kept as its inputs can show it and a replay of
// that play can compare it.
class EndRequestLog {
public:
    // Keeps the request and hands it on, so that a conductor sends exactly what was kept.
    template <class Request>
    static Request Sent(Request request) {
        keep(Extensions::JsonUtilityEx::ToJson(request));
        return request;
    }
    // None until a conductor sent an end since the last Clear.
    static const std::optional<std::string>& Last();
    static void Clear();

private:
    static void keep(const std::string& json);
};

}  // namespace Brevant::Scenes::Puzzle

#include "scenes/puzzle/modes/EndRequestLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {
namespace {

struct Kept {
    std::optional<std::string> last;
};

Kept& kept() {
    return Engine::Session::Current().Get<Kept>();
}

}  // namespace

const std::optional<std::string>& EndRequestLog::Last() {
    return kept().last;
}

void EndRequestLog::Clear() {
    kept().last.reset();
}

void EndRequestLog::keep(const std::string& json) {
    nlohmann::ordered_json request = nlohmann::ordered_json::parse(json);
    // The stamp is the moment of sending, which no two runs of a play share.
    request.erase("executeTime");
    kept().last = request.dump();
}

}  // namespace Brevant::Scenes::Puzzle

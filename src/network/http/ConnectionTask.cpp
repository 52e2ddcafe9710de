#include "network/http/ConnectionTask.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Solvane::Http {

std::string ConnectionTask::ToString() const {
    std::string kind = Engine::TypeName(typeid(*this));
    if (auto scope = kind.rfind("::"); scope != std::string::npos) {
        kind.erase(0, scope + 2);
    }
    return kind;
}

void ConnectionTask::Cancel() {
    for (const auto& connection : connections) {
        connection->Cancel();
    }
}

bool ConnectionTask::IsWorking() const {
    return std::any_of(connections.begin(), connections.end(), [](const auto& connection) {
        return !connection->Succeeded() && !connection->Cancelled();
    });
}

const std::any& ConnectionTask::Current() const {
    static const std::any none;
    return none;
}

}  // namespace Solvane::Http

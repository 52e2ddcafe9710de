/*
 * Keeps one NullLogger per engine session, built inside a nested holder because its constructor is
 * private.
 */
#include "foundation/log/NullLogger.h"

#include "engine/core/Session.h"

namespace Solvane::Common {

struct NullLogger::Held {
    NullLogger logger;
};

NullLogger& NullLogger::Instance() {
    return Engine::Session::Current().Get<Held>().logger;
}

}  // namespace Solvane::Common

/*
 * Keeps a clock that runs on from the last server time given to it. SetNow stores that time with
 * the realtime counter's reading, and Now adds the seconds counted since. Both share one
 * ServerClock held by the current session; before SetNow has run there, Now logs a warning and
 * returns device time.
 */
#include "foundation/time/ServerTime.h"

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "foundation/time/TimeHelper.h"

namespace Solvane::Http::Util {
namespace {

struct ServerClock {
    DateTime serverTime;
    double receivedTime = 0.0;
    // Kept apart from receivedTime: a header that arrives at elapsed time 0 still sets the clock.
    bool isSet = false;
    ServerTime::TimeCopType type = ServerTime::TimeCopType::Travel;
};

ServerClock& clock() {
    return Engine::Session::Current().Get<ServerClock>();
}

}  // namespace

DateTime ServerTime::Now() {
    const ServerClock& c = clock();
    if (!c.isSet) {
        Engine::Log::Warning("[http] ServerTime.Now is not initialized yet");
        return DateTime::Now();
    }
    const double elapsed = TimeHelper::realtimeSinceStartup() - c.receivedTime;
    // A server time of 12:00:00 stored at 100.0 and read at 102.5 gives 12:00:02.5.
    return c.serverTime.AddMilliseconds(elapsed * 1000.0);
}

void ServerTime::SetNow(DateTime value) {
    ServerClock& c = clock();
    c.serverTime = value;
    c.receivedTime = TimeHelper::realtimeSinceStartup();
    c.isSet = true;
}

bool ServerTime::IsSet() {
    return clock().isSet;
}

ServerTime::TimeCopType ServerTime::Type() {
    return clock().type;
}

}  // namespace Solvane::Http::Util

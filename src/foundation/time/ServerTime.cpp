#include "foundation/time/ServerTime.h"

#include "engine/core/Log.h"
#include "foundation/time/TimeHelper.h"

namespace Solvane::Http::Util {
namespace {

struct Clock {
    DateTime serverTime;
    double receivedTime = 0.0;
    // Kept apart from receivedTime: a header that arrives at elapsed time 0 still sets the clock.
    bool isSet = false;
    ServerTime::TimeCopType type = ServerTime::TimeCopType::Travel;
};

Clock& clock() {
    static Clock value;
    return value;
}

}  // namespace

DateTime ServerTime::Now() {
    const Clock& c = clock();
    if (!c.isSet) {
        Engine::Log::Warning("[http] ServerTime.Now is not initialized yet");
        return DateTime::Now();
    }
    const double elapsed = TimeHelper::realtimeSinceStartup() - c.receivedTime;
    return c.serverTime.AddMilliseconds(elapsed * 1000.0);
}

void ServerTime::SetNow(DateTime value) {
    Clock& c = clock();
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

void ServerTime::ResetForTests() {
    clock() = Clock{};
}

}  // namespace Solvane::Http::Util

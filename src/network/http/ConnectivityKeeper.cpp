#include "network/http/ConnectivityKeeper.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/web/WebRequest.h"
#include "foundation/text/CompositeFormat.h"

namespace Solvane::Http::Util {
namespace {

constexpr double kSlowPollSeconds = 10.0;

// The poll time is kept on the monotonic clock: a device clock set back would otherwise stop the
// polling for as long as it was set back.
struct KeeperState {
    int pollingIntervalSeconds = 20;
    bool activated = false;
    std::string url;
    double nextPollTime = Engine::MonotonicClock::Now();
};

KeeperState& keeper() {
    return Engine::Session::Current().Get<KeeperState>();
}

}  // namespace

void ConnectivityKeeper::Activate(std::string url) {
    KeeperState& s = keeper();
    if (s.activated && s.url == url) {
        return;
    }
    s.activated = true;
    s.url = std::move(url);
    ResetTimer();
    Instance()->StartRoutine(pollLoop());
}

void ConnectivityKeeper::Deactivate() {
    keeper().activated = false;
}

bool ConnectivityKeeper::IsActive() {
    return keeper().activated;
}

int ConnectivityKeeper::PollingIntervalSeconds() {
    return keeper().pollingIntervalSeconds;
}

void ConnectivityKeeper::SetPollingIntervalSeconds(int seconds) {
    keeper().pollingIntervalSeconds = seconds;
}

void ConnectivityKeeper::ResetTimer() {
    KeeperState& s = keeper();
    s.nextPollTime = Engine::MonotonicClock::Now() + s.pollingIntervalSeconds;
}

Engine::Routine ConnectivityKeeper::pollLoop() {
    while (keeper().activated) {
        if (Engine::MonotonicClock::Now() >= keeper().nextPollTime) {
            Engine::Log::Info("ConnectivityKeeper.Ping");
            auto request = Engine::WebRequest::Get(keeper().url);
            request->Send();
            co_yield request;
            const double took = Engine::MonotonicClock::Now() - keeper().nextPollTime;
            if (took >= kSlowPollSeconds) {
                Engine::Log::Warning(CompositeFormat::Format(
                    "ConnectivityKeeper.Ping took {0} seconds; it seems not effective", took));
            }
            ResetTimer();
        }
        co_yield Engine::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace Solvane::Http::Util

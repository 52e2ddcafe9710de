#include "network/http/Connectivity.h"

#include <memory>

#include "engine/core/Settings.h"
#include "engine/loop/Time.h"
#include "engine/web/Ping.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/http/Reachability.h"

namespace Solvane::Http::Util {

using Brevant::Extensions::ActionExtension;

std::string Connectivity::PingAddress() {
    return Engine::Settings::GetOr("connectivity.ping_address", "");
}

void Connectivity::Check(ResultCallback resultCallback) const {
    Common::SolvaneCoroutine::RunInMainThread([callback = std::move(resultCallback)]() mutable {
        Common::SolvaneCoroutine::Process(check(std::move(callback)), nullptr);
    });
}

// The two seconds are counted on the monotonic clock, so that a device clock set back or forward
// neither stretches the check nor cuts it short.
Engine::Routine Connectivity::check(ResultCallback resultCallback) {
    if (!Reachability::Reachable()) {
        ActionExtension::SafeCall(resultCallback, Status::NotAvailable);
        co_return;
    }
    const auto ping = std::make_unique<Engine::Ping>(PingAddress());
    const double startedAt = Engine::MonotonicClock::Now();
    while (Engine::MonotonicClock::Now() - startedAt < Timeout) {
        if (ping->IsDone()) {
            ActionExtension::SafeCall(resultCallback, Status::Available);
            co_return;
        }
        co_yield nullptr;
    }
    ActionExtension::SafeCall(resultCallback, Status::NotAvailable);
}

}  // namespace Solvane::Http::Util

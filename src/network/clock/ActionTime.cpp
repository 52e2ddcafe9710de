/*
 * Keeps one time per session that stands still between updates. Update copies the server time into
 * it; Value and GetTime read that copy.
 */
#include "network/clock/ActionTime.h"

#include <stdexcept>

#include "engine/core/Session.h"
#include "foundation/time/ServerTime.h"

namespace Solvane::Http::Util {
namespace {

// Ticks of 1601-01-01 00:00, where file times count from.
constexpr std::int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

struct ActionClock {
    // Until the first Update this is the UTC time at which the record was made.
    DateTime value = DateTime::UtcNow();
};

DateTime& actionClock() {
    return Engine::Session::Current().Get<ActionClock>().value;
}

}  // namespace

std::int64_t ActionTime::GetTime() {
    const std::int64_t ticks = actionClock().Ticks();
    // The epoch itself passes and gives 0; an earlier time would give a negative count.
    if (ticks < kFileTimeEpochTicks) {
        throw std::out_of_range("the action time lies before 1601-01-01");
    }
    return ticks - kFileTimeEpochTicks;
}

void ActionTime::Update() {
    actionClock() = ServerTime::Now();
}

DateTime ActionTime::Value() {
    return actionClock();
}

}  // namespace Solvane::Http::Util

/*
 * Reads the system clock and the C library's time zone, with test overrides kept as atomics in the
 * session instead of behind a lock. UtcNow picks the real or the frozen time and adds the shift;
 * LocalNow and ZoneOffset build on it, so the overrides reach them too.
 */
#include "engine/device/DeviceClock.h"

#include <atomic>
#include <cstdint>
#include <ctime>

#include "engine/core/Session.h"

namespace Engine {
namespace {

using Duration = std::chrono::system_clock::duration;
using Rep = Duration::rep;

struct TestControls {
    static constexpr SessionStage kSessionStage = SessionStage::Clocks;
    std::atomic<Rep> shift{0};
    std::atomic<bool> frozen{false};
    std::atomic<Rep> frozenAt{0};
    std::atomic<bool> zoneFixed{false};
    std::atomic<int64_t> zoneSeconds{0};
};

TestControls& controls() {
    return Session::Current().Get<TestControls>();
}

}  // namespace

DeviceClock::TimePoint DeviceClock::UtcNow() {
    const TestControls& c = controls();
    TimePoint base =
        c.frozen.load() ? TimePoint(Duration(c.frozenAt.load())) : std::chrono::system_clock::now();
    // The shift applies to a frozen clock as well: frozen at 12:00 and advanced by an hour, it
    // reads 13:00.
    return base + Duration(c.shift.load());
}

DeviceClock::TimePoint DeviceClock::LocalNow() {
    // Read once, so that the time and its offset belong to the same instant even at a
    // daylight-saving change.
    TimePoint utc = UtcNow();
    return utc + ZoneOffsetAt(utc);
}

std::chrono::seconds DeviceClock::ZoneOffset() {
    return ZoneOffsetAt(UtcNow());
}

std::chrono::seconds DeviceClock::ZoneOffsetAt(TimePoint utc) {
    const TestControls& c = controls();
    if (c.zoneFixed.load()) {
        return std::chrono::seconds(c.zoneSeconds.load());
    }
    // C++20's zone database is not in this standard library yet; the C library knows the zone and its
    // daylight-saving rules, and localtime_r is safe on any thread.
    std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // Without a usable conversion, local time falls back to UTC.
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(local.tm_gmtoff);
}

void DeviceClock::AdvanceForTests(std::chrono::system_clock::duration by) {
    controls().shift.fetch_add(by.count());
}

void DeviceClock::FreezeForTests(TimePoint utc) {
    TestControls& c = controls();
    // The instant is stored before the flag, so a reader that sees the clock frozen also finds the
    // instant. SetZoneOffsetForTests keeps the same order.
    c.frozenAt.store(utc.time_since_epoch().count());
    c.frozen.store(true);
}

void DeviceClock::SetZoneOffsetForTests(std::chrono::seconds offset) {
    TestControls& c = controls();
    c.zoneSeconds.store(offset.count());
    c.zoneFixed.store(true);
}

}  // namespace Engine

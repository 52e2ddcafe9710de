#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "network/config/BridgeSources.h"
#include "platform/notification/LocalNotificationPlugin.h"
#include "platform/notification/NotificationPlugin.h"
#include "storage/master/MasterQueryFixture.h"

namespace PlayerTests {

// An account's world: its device, the services it asks connected as the client connects them, the
// notice stand-in installed, and both clocks held still until a test moves them on.
class UserFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        Engine::DeviceClock::FreezeForTests(
            std::chrono::system_clock::time_point(std::chrono::seconds(deviceNow)));
        notifications = std::make_shared<Platform::LocalNotificationPlugin>();
        Platform::NotificationPlugin::Install(notifications);
        Brevant::Core::Config::BridgeSources::Connect();
    }

    // The server clock runs on by seconds.
    static void After(double seconds) { Engine::MonotonicClock::AdvanceForTests(seconds); }

    // When the hearts-full notice is due, in Unix seconds of the device; 0 while none is pending.
    std::int64_t NoticeTime() const {
        const auto& pending = notifications->Pending();
        const auto found = pending.find("HeartFullRecoverNotificationId");
        return found == pending.end() ? 0 : found->second["time"].get<std::int64_t>();
    }

    static constexpr std::int64_t deviceNow = 1714521600;
    std::shared_ptr<Platform::LocalNotificationPlugin> notifications;
};

}  // namespace PlayerTests

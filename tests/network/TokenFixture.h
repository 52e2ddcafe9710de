#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Settings.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "network/ApiFixture.h"
#include "network/api/ISTTokenConfig.h"
#include "network/api/STToken.h"
#include "network/api/STTokenManager.h"
#include "support/ScopedTimeZone.h"

namespace NetworkTests {

// The token service of the local server.
class LocalTokenConfig : public Solvane::Akamai::ISTTokenConfig {
public:
    std::string CreateTokenUrl() const override { return Server().Url(std::string(CreateTokenPath)); }
};

// Content-network tokens from the local server against clocks the test sets: the device's calendar
// clock, the server clock and the monotonic clock stand still until a test moves them (the answers'
// server-time headers are not applied), and the preference store is a fresh one.
class TokenFixture : public ApiFixture {
protected:
    static constexpr std::int64_t kDeviceNow = 1'700'000'000;  // Unix seconds on the device clock
    static constexpr const char* kTokenKey = "akamai-shorttime-token";
    static constexpr const char* kTokenPath = "/api/akamai/create_token";
    static constexpr const char* kTimeLimitSetting = "cdn.token_timeout_seconds";

    void SetUpSession() override {
        ApiFixture::SetUpSession();
        Engine::Preferences::UseFolder(preferences.Path());
        Engine::DeviceClock::FreezeForTests(Engine::DeviceClock::TimePoint(std::chrono::seconds(kDeviceNow)));
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Common::DefaultContainer::Bind<Solvane::Akamai::ISTTokenConfig>(
            std::make_shared<LocalTokenConfig>());
    }

    // The server's answer to the next token requests.
    static void issue(const Solvane::Akamai::STToken& token, double delaySeconds = 0.0) {
        answer(kTokenPath, {{"payload", {{"token", token.ToString()}}}, {"delay", delaySeconds}});
    }
    void setTokenTimeLimit(double seconds) {
        Engine::Settings::Override(kTimeLimitSetting, std::to_string(seconds));
    }
    // Steps frames until the server has seen that many token requests.
    static bool untilTokenRequests(std::size_t count) {
        return until([count] { return tokenRequests() >= count; });
    }

    static std::size_t tokenRequests() {
        std::size_t count = 0;
        for (const auto& request : requests()) {
            count += request["path"] == kTokenPath ? 1 : 0;
        }
        return count;
    }

    // A token of the issued form that expires at the given Unix time.
    static Solvane::Akamai::STToken tokenExpiringAt(std::int64_t exp, const std::string& hmac = "h0") {
        return Solvane::Akamai::STToken::Parse("__token__=st=" + std::to_string(exp - 600) +
                                               "~exp=" + std::to_string(exp) + "~acl=/*~hmac=" + hmac);
    }

    static std::optional<Solvane::Akamai::STToken> storedToken() {
        return Solvane::Akamai::STTokenManager::Instance()->Token();
    }
    static void storeToken(const Solvane::Akamai::STToken& token) {
        Solvane::Akamai::STTokenManager::Instance()->SetToken(token);
    }

    // Sets the server clock to a Unix time, as if a header had just said so.
    static void serverClockAt(std::int64_t unixSeconds) {
        const Solvane::DateTime utc(
            Solvane::DateTime::UnixEpochTicks + unixSeconds * Solvane::TimeSpan::TicksPerSecond,
            Solvane::DateTimeKind::Utc);
        Solvane::Http::Util::ServerTime::SetNow(utc.ToLocalTime());
    }

    TestSupport::ScopedTimeZone zone{"Asia/Tokyo"};
    TestSupport::TempDir preferences{"brevant-token-preferences"};
};

}  // namespace NetworkTests

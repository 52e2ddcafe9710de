#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

enum class AttributionEnvironment : std::int32_t { Sandbox = 0, Production = 1 };

enum class AttributionLogLevel : std::int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7,
};

// The app secret that signs the service's traffic, as the service issues it: an id and four numbers.
struct AttributionAppSecret {
    std::int64_t secretId = 0;
    std::int64_t info1 = 0;
    std::int64_t info2 = 0;
    std::int64_t info3 = 0;
    std::int64_t info4 = 0;

    bool operator==(const AttributionAppSecret&) const = default;
};

// Where the service says the install came from.
struct Attribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

// The service's report on one event or session it sent, or failed to send.
struct AttributionResult {
    std::string message;
    std::string timestamp;
    std::string adid;
    std::string eventToken;
    bool willRetry = false;
    std::string jsonResponse;
};

// Everything the service is started with.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::optional<AttributionAppSecret> appSecret;

    std::function<void(const AttributionResult&)> onEventSuccess;
    std::function<void(const AttributionResult&)> onEventFailure;
    std::function<void(const AttributionResult&)> onSessionSuccess;
    std::function<void(const AttributionResult&)> onSessionFailure;
    std::function<void(const std::string& url)> onDeferredDeeplink;
    std::function<void(const Attribution&)> onAttributionChanged;
};

struct AttributionRevenue {
    double amount = 0.0;
    std::string currency;

    bool operator==(const AttributionRevenue&) const = default;
};

// One named event of the app, with the money it brought in when it is a purchase.
struct AttributionEvent {
    std::string token;
    std::optional<AttributionRevenue> revenue;

    bool operator==(const AttributionEvent&) const = default;
};

}  // namespace Platform

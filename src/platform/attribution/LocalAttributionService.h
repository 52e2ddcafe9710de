#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/attribution/IAttributionService.h"

namespace Platform {

// The local stand-in of the attribution service: it sends nothing. It keeps how often and with what it
// was started and every event in order. Tests play the service's side through the Deliver calls, which
// reach the listeners of the configuration it was last started with.
class LocalAttributionService : public IAttributionService {
public:
    void Start(const AttributionConfig& config) override {
        ++startCount_;
        config_ = config;
    }
    void TrackEvent(const AttributionEvent& event) override { events_.push_back(event); }

    int StartCount() const { return startCount_; }
    // None before the first start.
    const std::optional<AttributionConfig>& Config() const { return config_; }
    const std::vector<AttributionEvent>& Events() const { return events_; }

    void DeliverEventSuccess(const AttributionResult& result) const;
    void DeliverEventFailure(const AttributionResult& result) const;
    void DeliverSessionSuccess(const AttributionResult& result) const;
    void DeliverSessionFailure(const AttributionResult& result) const;
    void DeliverDeferredDeeplink(const std::string& url) const;
    void DeliverAttribution(const Attribution& attribution) const;

private:
    int startCount_ = 0;
    std::optional<AttributionConfig> config_;
    std::vector<AttributionEvent> events_;
};

}  // namespace Platform

#pragma once

#include "platform/attribution/AttributionRecords.h"

namespace Platform {

// The outside install-attribution service: started once with the app's token, then told of events.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace Platform

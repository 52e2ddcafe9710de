#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "foundation/config/GaConfigDefault.h"

namespace Brevant::Core::Config {

// The game's analytics property (setting "analytics.tracking_code") on every platform.
class GaConfig : public GaConfigDefault {
public:
    std::string GetAndroidTrackingCode() override { return trackingCode(); }
    std::string GetIOSTrackingCode() override { return trackingCode(); }
    std::string GetOtherTrackingCode() override { return trackingCode(); }

private:
    static std::string trackingCode() { return Engine::Settings::Get("analytics.tracking_code"); }
};

}  // namespace Brevant::Core::Config

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/analytics/AnalyticsSettings.h"

namespace Platform {

// The analytics package's tracker component. It starts the tracker with its settings the first time it
// is enabled, so its owner fills the settings while the object is inactive and then activates it.
// Screen views before the start and after the release are dropped, as the package does.
class AnalyticsTracker : public Engine::Component {
public:
    AnalyticsSettings settings;

    void LogScreen(const std::string& screenName);
    // Releases the tracker; later calls do nothing.
    void Dispose();

protected:
    void OnEnable() override;

private:
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace Platform

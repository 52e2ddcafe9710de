#pragma once

#include <string>

#include "foundation/config/SolvaneAdjustDefaultCallback.h"

namespace Brevant::Core::Config {

// The game only notes deferred deep links.
class AdjustCallback : public Solvane::Adjust::SolvaneAdjustDefaultCallback {
public:
    void DeferredDeeplinkCallback(const std::string& url) override;
};

}  // namespace Brevant::Core::Config

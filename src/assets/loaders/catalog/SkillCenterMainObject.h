#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The leader skills' main effects, by member id.
class SkillCenterMainObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "skillmain"; }
    std::string fileNameFormat() const override { return "skillmain{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager

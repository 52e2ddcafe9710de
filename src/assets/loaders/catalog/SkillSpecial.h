#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The special skills' effects, by special skill id.
class SkillSpecial : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "skillspecial"; }
    std::string fileNameFormat() const override { return "skillspecial{0:000000000}"; }
};

}  // namespace Brevant::Core::Manager

#pragma once

#include <string>

#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The help pages of the passive skills, by passive skill type.
class SkillPassiveHelp : public LoadAtlasBase {
protected:
    std::string directoryName() const override { return "skillpassivehelp"; }
    std::string assetNameFormat() const override { return "skillpassivehelp{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager

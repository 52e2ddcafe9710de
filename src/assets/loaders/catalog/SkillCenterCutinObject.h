#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The leader skills' cut-ins, by character id (the member id modulo 1000).
class SkillCenterCutinObject : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "skillcutin"; }
    std::string fileNameFormat() const override { return "skillcutin{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager

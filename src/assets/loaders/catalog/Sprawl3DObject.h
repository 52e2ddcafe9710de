#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The photo studio's 3D members, by member id.
class Sprawl3DObject : public LoadRendererBase {
public:
    static std::string DirectoryName() { return "sprawl3d"; }
    static std::string AssetNameFormat() { return "sprawl3d{0:00000000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string fileNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager

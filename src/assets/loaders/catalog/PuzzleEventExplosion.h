#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The explosion of an event piece, by tower or macaron event id.
class PuzzleEventExplosion : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "eventmacaroneff"; }
    std::string fileNameFormat() const override { return "eventmacaroneff{0:00000}002"; }
};

}  // namespace Brevant::Core::Manager

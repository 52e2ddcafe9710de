#pragma once

#include <string>

#include "assets/loaders/LoadRendererBase.h"

namespace Brevant::Core::Manager {

// The hit of an event piece, by tower or macaron event id.
class PuzzleEventHit : public LoadRendererBase {
protected:
    std::string directoryName() const override { return "eventmacaroneff"; }
    std::string fileNameFormat() const override { return "eventmacaroneff{0:00000}001"; }
};

}  // namespace Brevant::Core::Manager

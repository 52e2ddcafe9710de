#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace TestSupport {

// Runs one frame of the fixed delta and returns the picture ScreenCapture read at its end.
std::shared_ptr<Engine::Texture> CaptureFrame();

}  // namespace TestSupport

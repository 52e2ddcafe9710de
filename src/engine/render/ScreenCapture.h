#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// Reads the frame's picture back. Called from an end-of-frame routine (or an EndOfFrame hook) it sees
// the finished frame, when the frame was drawn: a run that draws only the frames asked for is asked for
// it first (FrameDrawing::AskForThisFrame). Without a drawing backend there is no picture: the capture is filled with the
// main camera's background colour (black without one).
class ScreenCapture {
public:
    // The pixels of the rectangle, in screen pixels from the lower left corner, cut to the screen.
    static std::shared_ptr<Texture> Read(const Rect& screenRect);
    // The whole screen.
    static std::shared_ptr<Texture> Read();
};

}  // namespace Engine

#pragma once

#include <memory>

namespace Engine {

class DrawDevice;

// What stands between the engine and a screen: it feeds input at the start of a frame, offers the
// device the frame is drawn on, and presents the frame at its end. The headless backend, the default,
// has no device, so nothing is drawn, and leaves input to injection. The SDL backends in backend/sdl/
// draw into a window or into memory.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollInput() {}
    // None for a backend that draws nothing.
    virtual DrawDevice* Device() { return nullptr; }
    virtual void Present() {}
};

class HeadlessBackend : public Backend {};

}  // namespace Engine

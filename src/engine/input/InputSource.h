#pragma once

namespace Engine {

// Where input comes from: a window backend turns its events into Input::Inject... calls when polled.
// Polled on the main thread at the start of every frame's Input phase, before the injected events are
// applied, so its events take effect in the same frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll() = 0;
};

}  // namespace Engine

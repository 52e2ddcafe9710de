#pragma once

#include <memory>

namespace Engine {

// What stands between the engine and a screen: it feeds input at the start of a frame and presents the
// frame at its end. The headless backend, the default, draws nothing and leaves input to injection.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollInput() {}
    virtual void Present() {}
};

class HeadlessBackend : public Backend {};

}  // namespace Engine

#pragma once

namespace Engine {

// Something a routine can wait on: the routine stays suspended while KeepWaiting() is true. Web
// requests, asynchronous operations and the game's own wait objects implement it.
class IYieldInstruction {
public:
    virtual ~IYieldInstruction() = default;
    virtual bool KeepWaiting() const = 0;
};

}  // namespace Engine

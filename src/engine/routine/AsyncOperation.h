#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/YieldInstruction.h"

namespace Engine {

// Engine work that finishes on a later frame (a scene load, a resource load). A routine can wait on it
// by yielding the shared pointer.
class AsyncOperation : public IYieldInstruction, public std::enable_shared_from_this<AsyncOperation> {
public:
    using Completed = std::function<void(AsyncOperation&)>;

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    bool KeepWaiting() const override { return !done_; }

    // Runs at completion; added after completion, it runs at once.
    void OnCompleted(Completed listener);

    // For the engine code that owns the work.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<Completed> listeners_;
};

}  // namespace Engine

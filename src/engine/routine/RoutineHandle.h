#pragma once

#include <memory>

#include "engine/routine/YieldInstruction.h"

namespace Engine {

class RoutineRun;

// The handle of a started routine. A routine can wait on a handle: it resumes once that run has ended
// (finished, stopped, failed or lost its host).
class RoutineHandle : public IYieldInstruction {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    bool KeepWaiting() const override { return IsRunning(); }
    void Stop() const;
    explicit operator bool() const { return run_ != nullptr; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.run_ == b.run_; }

    const std::shared_ptr<RoutineRun>& Run() const { return run_; }

private:
    std::shared_ptr<RoutineRun> run_;
};

}  // namespace Engine

#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/loop/FramePacer.h"
#include "engine/loop/Loop.h"
#include "engine/routine/Routine.h"
#include "engine/thread/BackgroundThread.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "foundation/operations/IOperation.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace Solvane::Common {

// A session-wide scheduler of operations (T is the concrete scheduler class). Operations wait in
// enqueue order and are promoted while fewer than MaxConcurrent are active (0: no limit); the active
// ones advance once per frame on the main thread, and again between frames whenever the frame pacer
// wakes (an answer that arrived), until they are done. An error thrown by an operation
// finishes that operation as Failed; the others and the scheduler go on.
template <class T>
class OperationScheduler : public SolvaneSingleton<T> {
public:
    using Operation = std::shared_ptr<IOperation<>>;

    // An operation is queued once until it is reset; one that is done after Prepare never enters the
    // lists. Any thread; the operations still advance on the main thread only.
    static void Enqueue(Operation ope) { OperationScheduler::Instance().enqueue(std::move(ope)); }
    // Drops the waiting operations as they are (still Waiting, no result) and cancels the active ones.
    static void CancelAll() { OperationScheduler::Instance().cancelAll(); }
    // Cancels the operations that still wait for a slot, in their order, each once; the active ones go
    // on. Main thread.
    static void CancelWaiting() { OperationScheduler::Instance().cancelWaiting(); }

    static int MaxConcurrent() { return OperationScheduler::Instance().maxConcurrent.load(); }
    // A new value takes effect at once when set on the main thread.
    static void SetMaxConcurrent(int value) { OperationScheduler::Instance().setMaxConcurrent(value); }
    // A paused scheduler advances nothing and its frame loop ends; the next Enqueue after the pause is
    // lifted starts the loop again.
    static bool Paused() { return OperationScheduler::Instance().paused.load(); }
    static void SetPaused(bool value) { OperationScheduler::Instance().paused.store(value); }

protected:
    OperationScheduler() = default;

    std::atomic<int> maxConcurrent{0};

private:
    void enqueue(Operation ope) {
        if (!ope || ope->State() != OperationState::Unused) {
            return;
        }
        if (!ope->IsDone()) {
            try {
                ope->Prepare();
            } catch (...) {
                keepFirstError(*ope, std::current_exception());
            }
        }
        if (ope->IsDone()) {
            ope->SetState(OperationState::Done);
            return;
        }
        ope->SetState(OperationState::Waiting);
        {
            std::lock_guard guard(lock_);
            waitingOperations.push_back(std::move(ope));
        }
        if (!Engine::BackgroundThread::IsCurrent()) {
            update();
        }
        run();
    }

    void run() {
        if (running.load()) {
            return;
        }
        // The loop is a routine of the runner, which only the main thread may touch.
        if (!Engine::Loop::IsMainThread()) {
            SolvaneCoroutine::RunInMainThread([] { OperationScheduler::Instance().run(); });
            return;
        }
        std::lock_guard guard(lock_);
        if (!running.load() && (!activeOperations.empty() || !waitingOperations.empty())) {
            running.store(true);
            betweenFrames = Engine::FramePacer::AddBetweenFramesWork([] { OperationScheduler::Instance().update(); });
            SolvaneCoroutine::Process(frameLoop(), nullptr);
        }
    }

    // One turn per frame: ends once the scheduler is paused, and then a later Enqueue starts it again.
    Engine::Enumerator frameLoop() {
        return std::make_shared<Engine::FunctionEnumerator>([this](std::any&) {
            if (!running.load() || paused.load()) {
                running.store(false);
                Engine::FramePacer::RemoveBetweenFramesWork(betweenFrames);
                return false;
            }
            update();
            return true;
        });
    }

    void update() {
        if (updating.load() || paused.load()) {
            return;
        }
        updating.store(true);
        struct ClearUpdating {
            std::atomic<bool>& flag;
            ~ClearUpdating() { flag.store(false); }
        } clear{updating};
        std::lock_guard guard(lock_);

        std::vector<Operation> active(activeOperations.begin(), activeOperations.end());
        for (const Operation& ope : active) {
            if (!updateOperation(*ope)) {
                activeOperations.erase(ope);
                ope->SetState(OperationState::Done);
            }
        }
        while (!waitingOperations.empty() && hasFreeSlot()) {
            Operation ope = std::move(waitingOperations.front());
            waitingOperations.pop_front();
            if (updateOperation(*ope)) {
                ope->SetState(OperationState::Active);
                activeOperations.insert(std::move(ope));
            } else {
                ope->SetState(OperationState::Done);
            }
        }
    }

    void cancelWaiting() {
        std::deque<Operation> waiting;
        {
            std::lock_guard guard(lock_);
            waiting.swap(waitingOperations);
        }
        for (const Operation& ope : waiting) {
            ope->Cancel();
            ope->SetState(OperationState::Done);
        }
    }
    void cancelAll() {
        std::lock_guard guard(lock_);
        waitingOperations.clear();
        std::vector<Operation> active(activeOperations.begin(), activeOperations.end());
        for (const Operation& ope : active) {
            ope->Cancel();
        }
    }

    void setMaxConcurrent(int value) {
        if (maxConcurrent.exchange(value) != value && !Engine::BackgroundThread::IsCurrent()) {
            update();
        }
    }

    bool hasFreeSlot() const {
        int limit = maxConcurrent.load();
        return limit == 0 || static_cast<int>(activeOperations.size()) < limit;
    }

    // Advances one operation; false once it is finished, which a throwing operation is.
    static bool updateOperation(IOperation<>& ope) {
        try {
            ope.Update();
        } catch (...) {
            keepFirstError(ope, std::current_exception());
            return false;
        }
        return !ope.IsDone();
    }

    static void keepFirstError(IOperation<>& ope, std::exception_ptr error) {
        if (!ope.Error()) {
            ope.SetError(std::move(error));
        }
    }

    std::atomic<bool> paused{false};
    std::atomic<bool> running{false};
    // The frame loop's turn between frames, while the loop runs.
    Engine::FramePacer::WorkId betweenFrames = 0;
    std::atomic<bool> updating{false};
    std::deque<Operation> waitingOperations;
    std::unordered_set<Operation> activeOperations;
    // Re-entrant: a pass holds it while operations run, and they may enqueue or cancel.
    std::recursive_mutex lock_;
};

}  // namespace Solvane::Common

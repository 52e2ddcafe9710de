/*
 * Steps routines cooperatively from one list per session. Start lists a run and drives it through
 * advance at once; later passes ask waitIsOver about each listed run and call advance again.
 * advance hands what a step yielded to setWait, which records the next wait or returns a nested
 * routine to push on the stack. Ending a run goes through finish, which leaves the stack to
 * advance while a step is executing, and ended runs stay listed until a pass can erase them or
 * StopAll empties the list.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/PassCount.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Every started routine and the passes over them under way. Its end stops every routine while the
// scheduler can still be found: a routine's frame may reach it as it is destroyed.
struct RoutineState {
    static constexpr SessionStage kSessionStage = SessionStage::Routines;
    std::vector<std::shared_ptr<RoutineRun>> runs;
    PassCount passes;
    void OnSessionEnd() { RoutineScheduler::StopAll(); }
};

RoutineState& routineState() {
    return Session::Current().Get<RoutineState>();
}

std::vector<std::shared_ptr<RoutineRun>>& runs() {
    return routineState().runs;
}

// May be called again on a run that has already ended. With inStep set the stack is kept, because
// advance is still working on it further up the call chain and clears it once the step has
// returned.
void finish(RoutineRun& run) {
    run.running = false;
    run.condition = nullptr;
    run.instruction.reset();
    run.awaited.reset();
    if (!run.inStep) {
        run.stack.clear();
    }
}

bool onStack(const RoutineRun& run, const Enumerator& e) {
    return std::find(run.stack.begin(), run.stack.end(), e) != run.stack.end();
}

// Reads what the last step yielded into the run's wait. Returns a nested routine to enter, if any.
Enumerator setWait(RoutineRun& run, const std::any& value) {
    run.wait = RoutineRun::Wait::NextFrame;
    // Keeps waitIsOver from resuming the run twice in one frame: after a step in frame 10, even a
    // wait of zero seconds is over in frame 11 at the earliest.
    run.lastStepFrame = Time::FrameCount();
    if (!value.has_value()) {
        return nullptr;
    }
    // The comparison is by exact type. A shared pointer to a class derived from IYieldInstruction
    // matches no branch and waits one frame, so it has to be yielded as
    // std::shared_ptr<IYieldInstruction>.
    const std::type_info& type = value.type();
    if (type == typeid(Enumerator)) {
        return std::any_cast<Enumerator>(value);
    }
    if (type == typeid(WaitForSeconds)) {
        run.wait = RoutineRun::Wait::ScaledTime;
        // The deadline is fixed when the step yields: 0.5 seconds yielded at scaled time 2.0 gives
        // 2.5, and the first ordinary pass at or after that resumes the run.
        run.until = Time::ScaledTime() + std::any_cast<WaitForSeconds>(value).seconds;
    } else if (type == typeid(WaitForSecondsRealtime)) {
        run.wait = RoutineRun::Wait::RealTime;
        run.until = Time::RealtimeSinceStartup() + std::any_cast<WaitForSecondsRealtime>(value).seconds;
    } else if (type == typeid(WaitUntil)) {
        run.wait = RoutineRun::Wait::Until;
        run.condition = std::any_cast<WaitUntil>(value).condition;
    } else if (type == typeid(WaitWhile)) {
        run.wait = RoutineRun::Wait::While;
        run.condition = std::any_cast<WaitWhile>(value).condition;
    } else if (type == typeid(WaitForEndOfFrame)) {
        run.wait = RoutineRun::Wait::EndOfFrame;
    } else if (type == typeid(std::shared_ptr<IYieldInstruction>)) {
        run.wait = RoutineRun::Wait::Instruction;
        run.instruction = std::any_cast<std::shared_ptr<IYieldInstruction>>(value);
    } else if (type == typeid(RoutineHandle)) {
        run.wait = RoutineRun::Wait::Run;
        run.awaited = std::any_cast<RoutineHandle>(value).Run();
    }
    return nullptr;
}

bool waitIsOver(RoutineRun& run, bool endOfFrame) {
    // Tested before the frame check, so that a routine which yielded this in the frame's ordinary
    // pass can resume in the end-of-frame pass of the same frame.
    if (run.wait == RoutineRun::Wait::EndOfFrame) {
        return endOfFrame;
    }
    if (endOfFrame || Time::FrameCount() <= run.lastStepFrame) {
        return false;
    }
    switch (run.wait) {
        case RoutineRun::Wait::NextFrame:
            return true;
        case RoutineRun::Wait::ScaledTime:
            return Time::ScaledTime() >= run.until;
        case RoutineRun::Wait::RealTime:
            return Time::RealtimeSinceStartup() >= run.until;
        case RoutineRun::Wait::Until:
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !run.condition || run.condition();
        case RoutineRun::Wait::While:
            return !run.condition || !run.condition();
        case RoutineRun::Wait::Instruction:
            return !run.instruction || !run.instruction->KeepWaiting();
        case RoutineRun::Wait::Run:
            // A default-constructed handle carries no run, so waiting on it lasts only until the
            // next frame.
            return !run.awaited || !run.awaited->running;
        case RoutineRun::Wait::EndOfFrame:
            break;
    }
    return true;
}

// hasHost tells a run started without a host, which may go on, from one whose host has since been
// destroyed; the reference is empty in both cases.
bool hostGone(const RoutineRun& run) { return run.hasHost && !run.host; }

// Runs steps until the routine waits or ends. A finished nested routine hands back to its parent at once.
void advance(RoutineRun& run) {
    run.inStep = true;
    while (run.running && !run.stack.empty()) {
        Enumerator top = run.stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine: ") + e.what());
            finish(run);
            break;
        } catch (...) {
            Log::Error("Exception in a routine");
            finish(run);
            break;
        }
        // The step may have stopped its own run or destroyed its host. What it yielded is then
        // ignored, so that setWait stores no new wait in an ended run.
        if (!run.running || hostGone(run)) {
            break;
        }
        if (!more) {
            run.stack.pop_back();
            continue;
        }
        Enumerator nested = setWait(run, top->Current());
        if (!nested) {
            break;
        }
        // Entering a routine that is already on the stack would make it its own parent. This also
        // catches A yielding B which yields A. setWait has set NextFrame by now, so leaving the
        // loop is enough to wait.
        if (onStack(run, nested)) {
            Log::Error("A routine yielded itself; it waits one frame instead");
            break;
        }
        // The loop goes on and runs the nested routine's first step in this same call. With P
        // yielding C the stack is [P, C]; when C ends it is [P] again and P steps on without
        // losing a frame.
        run.stack.push_back(std::move(nested));
    }
    // Cleared before finish is called below, which would otherwise keep the stack.
    run.inStep = false;
    if (run.stack.empty() || hostGone(run)) {
        finish(run);
    }
    // Covers runs ended during the step, by Stop or by an exception, whose stack finish had to
    // leave in place.
    if (!run.running) {
        run.stack.clear();
    }
}

PassCount& passes() {
    return routineState().passes;
}

void pass(bool endOfFrame) {
    // Routines started during the pass already ran their first step and were added past `end`; they wait
    // for a later pass. Ended ones are erased once no pass runs, so that the indices hold.
    auto& all = runs();
    const size_t end = all.size();
    {
        PassCount::Pass running(passes());
        // `end` leaves out runs added during the pass, and the live size guards against a list
        // that shrank: if StopAll empties it at index 3 of 10, the loop simply ends.
        for (size_t i = 0; i < end && i < all.size(); ++i) {
            // Held: a step may reach StopAll, which clears the list.
            std::shared_ptr<RoutineRun> run = all[i];
            if (!run->running) {
                continue;
            }
            if (hostGone(*run)) {
                finish(*run);
                continue;
            }
            if (waitIsOver(*run, endOfFrame)) {
                advance(*run);
            }
        }
    }
    // Asked after the scope above has closed, so this pass no longer counts itself. A pass running
    // inside another one erases nothing and leaves that to the outer one.
    if (!passes().Running()) {
        std::erase_if(all, [](const auto& r) { return !r->running; });
    }
}

}  // namespace

// A null host is allowed and gives a run that no host can end. A null routine gives a handle to a
// run that has already ended and is never listed.
RoutineHandle RoutineScheduler::Start(Component* host, Enumerator routine) {
    if (host && host->GetSceneObject() && !host->GetSceneObject()->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on " + host->Name() + ": the object is inactive");
        return RoutineHandle();
    }
    auto run = std::make_shared<RoutineRun>();
    if (host) {
        run->hasHost = true;
        run->host = host;
    }
    if (!routine) {
        run->running = false;
        return RoutineHandle(run);
    }
    run->stack.push_back(std::move(routine));
    run->lastStepFrame = Time::FrameCount();
    // Listed before its first step, so that StopAll called from within that step reaches this run
    // too. If the step ends the run, the entry stays until a later pass erases it.
    runs().push_back(run);
    advance(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineRun>& run) {
    if (run) {
        finish(*run);
    }
}

// Also ends the runs of any other host that has been destroyed. Entries are left in the list,
// because a pass may be indexing it.
void RoutineScheduler::StopAllFor(const Component* host) {
    for (const auto& run : runs()) {
        if (run->hasHost && (run->host.Get() == host || !run->host)) {
            finish(*run);
        }
    }
}

// Runs whose host is already destroyed are passed over here; the next pass ends them through
// hostGone.
void RoutineScheduler::StopWhereInactive() {
    for (const auto& run : runs()) {
        Component* host = run->host.Get();
        if (host && run->running && !host->GetSceneObject()->ActiveInHierarchy()) {
            finish(*run);
        }
    }
}

void RoutineScheduler::StopAll() {
    // Taken out of the list first: a routine's frame may start another one as it is destroyed.
    std::vector<std::shared_ptr<RoutineRun>> stopped;
    stopped.swap(runs());
    for (const auto& run : stopped) {
        finish(*run);
    }
}

void RoutineScheduler::RunPass() { pass(false); }

void RoutineScheduler::RunEndOfFramePass() { pass(true); }

// Counts rather than taking the list's size, as ended runs can still be listed.
size_t RoutineScheduler::RunningCount() {
    return static_cast<size_t>(std::count_if(runs().begin(), runs().end(), [](const auto& r) { return r->running; }));
}

bool RoutineHandle::IsRunning() const { return run_ && run_->running; }

void RoutineHandle::Stop() const { RoutineScheduler::Stop(run_); }

}  // namespace Engine

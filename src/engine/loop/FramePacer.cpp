/*
 * Spends the rest of a frame on callbacks and running transfers. WaitForNextFrame alternates a
 * pass over the session's callbacks with the transfer pump until AdvanceUntil returns false, then
 * sleeps to the frame's end. The callback list has no lock, so adding, removing and running belong
 * on one thread; Wake touches the pump alone.
 */
#include "engine/loop/FramePacer.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Application.h"
#include "engine/web/WebTransferPump.h"

namespace Engine {
namespace {

struct WorkEntry {
    FramePacer::WorkId id;
    FramePacer::Work work;
    // A pass walks a copy of the list, so erasing an entry from the list does not stop that pass
    // from reaching it; this flag does.
    bool removed = false;
};

struct PacerState {
    static constexpr SessionStage kSessionStage = SessionStage::Loop;
    std::vector<std::shared_ptr<WorkEntry>> work;
};

PacerState& pacerState() {
    return Session::Current().Get<PacerState>();
}

// Counted for the whole process: an owner that outlives its session never removes another's work.
FramePacer::WorkId nextWorkId() {
    static std::atomic<FramePacer::WorkId> next{1};
    return next++;
}

void runBetweenFramesWork() {
    // A copy: the work may add or remove work, its own included.
    const std::vector<std::shared_ptr<WorkEntry>> entries = pacerState().work;
    for (const auto& entry : entries) {
        if (!entry->removed) {
            entry->work();
        }
    }
}

}  // namespace

std::chrono::steady_clock::duration FramePacer::FrameBudget() {
    const int rate = Application::TargetFrameRate();
    // Whole microseconds: a rate of 60 gives 16666, and zero or less is paced as 60.
    return std::chrono::microseconds(1'000'000 / (rate > 0 ? rate : kDefaultFrameRate));
}

void FramePacer::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
    const auto frameEnd = frameStart + FrameBudget();
    // The body comes first, so the work runs even when the frame has already used up its budget.
    do {
        runBetweenFramesWork();
    } while (WebTransferPump::Instance().AdvanceUntil(frameEnd));
    std::this_thread::sleep_until(frameEnd);
}

FramePacer::WorkId FramePacer::AddBetweenFramesWork(Work work) {
    const WorkId id = nextWorkId();
    pacerState().work.push_back(std::make_shared<WorkEntry>(WorkEntry{id, std::move(work)}));
    return id;
}

void FramePacer::RemoveBetweenFramesWork(WorkId id) {
    std::erase_if(pacerState().work, [id](const auto& entry) {
        // Flagged as well as erased, because a pass under way may still hold the entry in its
        // copy.
        entry->removed = entry->removed || entry->id == id;
        return entry->removed;
    });
}

void FramePacer::Wake() {
    WebTransferPump::Instance().Wake();
}

}  // namespace Engine

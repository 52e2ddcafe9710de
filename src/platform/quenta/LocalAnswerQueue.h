#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Loop.h"

namespace QuentaGameLib {

// The answers a local stand-in gives later, as a native plugin does: each runs on the main thread, early
// in the frame that lies the given number of frames after the one it was queued in, in the order queued.
// Answers still queued when the queue goes are dropped unheard.
class LocalAnswerQueue {
public:
    LocalAnswerQueue();
    ~LocalAnswerQueue();
    LocalAnswerQueue(const LocalAnswerQueue&) = delete;
    LocalAnswerQueue& operator=(const LocalAnswerQueue&) = delete;

    // Fewer than 1 frame is taken as 1: an answer never arrives inside the call that asked for it.
    void Push(int frames, std::function<void()> answer);
    std::size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        int framesLeft;
        std::function<void()> answer;
    };

    void step();

    std::vector<Entry> entries_;
    // Cleared when the queue goes, so that the answers due with one that dropped it stay unheard too.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Engine::Loop::HookId hook_;
};

}  // namespace QuentaGameLib

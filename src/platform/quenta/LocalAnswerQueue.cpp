#include "platform/quenta/LocalAnswerQueue.h"

#include <algorithm>
#include <utility>

namespace QuentaGameLib {

LocalAnswerQueue::LocalAnswerQueue()
    : hook_(Engine::Loop::AddHook(Engine::FramePhase::EarlyUpdate, [this] { step(); })) {}

LocalAnswerQueue::~LocalAnswerQueue() {
    *alive_ = false;
    Engine::Loop::RemoveHook(hook_);
}

void LocalAnswerQueue::Push(int frames, std::function<void()> answer) {
    entries_.push_back({std::max(frames, 1), std::move(answer)});
}

// The due answers leave the queue before any of them runs: an answer may queue the next call's answer,
// or drop the stand-in that owns this queue.
void LocalAnswerQueue::step() {
    std::vector<std::function<void()>> due;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (--entry->framesLeft > 0) {
            ++entry;
            continue;
        }
        due.push_back(std::move(entry->answer));
        entry = entries_.erase(entry);
    }
    const std::shared_ptr<bool> alive = alive_;
    for (const auto& answer : due) {
        if (!*alive) {
            return;
        }
        answer();
    }
}

}  // namespace QuentaGameLib

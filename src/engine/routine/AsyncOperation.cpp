/*
 * Runs each completion listener once, from Complete or at once if added afterwards; Fail stores
 * its error first so that listeners can read it.
 */
#include "engine/routine/AsyncOperation.h"

#include "engine/core/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(Completed listener) {
    if (!listener) {
        return;
    }
    if (done_) {
        listener(*this);
        return;
    }
    listeners_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    // Set before the loop, so a listener that calls Complete again returns at once.
    done_ = true;
    progress_ = 1.0f;
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : listeners) {
        try {
            listener(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a completion listener: ") + e.what());
        }
    }
}

void AsyncOperation::Fail(std::string error) {
    error_ = std::move(error);
    Complete();
}

}  // namespace Engine

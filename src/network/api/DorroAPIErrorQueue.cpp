#include "network/api/DorroAPIErrorQueue.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace Solvane::Http {
namespace {

// Calls left queued are forgotten between two test worlds, as the world that made them is.
struct SharedQueue {
    std::shared_ptr<DorroAPIErrorQueue> queue = std::make_shared<DorroAPIErrorQueue>();
};

}  // namespace

const std::shared_ptr<DorroAPIErrorQueue>& DorroAPIErrorQueue::Instance() {
    return Engine::Session::Current().Get<SharedQueue>().queue;
}

void DorroAPIErrorQueue::Add(const std::shared_ptr<IDorroAPI>& api) {
    if (!api || Contains(api)) {
        return;
    }
    api->MakeActive();
    apis_.push_back(api);
}

void DorroAPIErrorQueue::Remove(const std::shared_ptr<IDorroAPI>& api) {
    std::erase(apis_, api);
}

bool DorroAPIErrorQueue::Contains(const std::shared_ptr<IDorroAPI>& api) const {
    return std::find(apis_.begin(), apis_.end(), api) != apis_.end();
}

void DorroAPIErrorQueue::Abandon() {
    Engine::Log::Info("[http] DorroAPIErrorQueue.Abandon() " + std::to_string(apis_.size()) + " api");
    for (const auto& api : takeAll()) {
        api->Cancel();
    }
}

void DorroAPIErrorQueue::Retry() {
    Engine::Log::Info("[http] DorroAPIErrorQueue.Retry() " + std::to_string(apis_.size()) + " api");
    for (const auto& api : takeAll()) {
        api->Retry(true);
    }
}

// The calls run their handlers as they go, which may queue them again.
std::vector<std::shared_ptr<IDorroAPI>> DorroAPIErrorQueue::takeAll() {
    std::vector<std::shared_ptr<IDorroAPI>> copy;
    copy.swap(apis_);
    return copy;
}

}  // namespace Solvane::Http

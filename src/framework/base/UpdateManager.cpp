#include "framework/base/UpdateManager.h"

#include <algorithm>

namespace Brevant::Core::Manager {

void UpdateManager::init() {
    funcList.clear();
    nowPos = -1;
}

void UpdateManager::Create(Action func) {
    if (func) {
        Instance()->funcList.push_back(std::move(func));
    }
}

void UpdateManager::Destroy(const Action& func) {
    if (!func) {
        return;
    }
    auto& list = Instance()->funcList;
    auto found = std::find(list.begin(), list.end(), func);
    if (found != list.end()) {
        list.erase(found);
    }
}

void UpdateManager::ClearSelf() {
    Engine::Ref<UpdateManager> self = Instance();
    if (self->nowPos < 0 || self->nowPos >= static_cast<int32_t>(self->funcList.size())) {
        return;
    }
    self->funcList.erase(self->funcList.begin() + self->nowPos);
    --self->nowPos;
}

void UpdateManager::OnUpdate() {
    // A throwing action must not leave a run marked as in progress, or a later ClearSelf from outside
    // would remove whatever sits at the stale position.
    struct EndOfRun {
        int32_t& position;
        ~EndOfRun() { position = -1; }
    } endOfRun{nowPos};
    // The length is read before each action: what an action appends runs in the same frame.
    for (nowPos = 0; nowPos < static_cast<int32_t>(funcList.size()); ++nowPos) {
        Action action = funcList[nowPos];
        action();
    }
}

}  // namespace Brevant::Core::Manager

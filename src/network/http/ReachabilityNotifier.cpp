#include "network/http/ReachabilityNotifier.h"

#include <atomic>
#include <memory>

#include "engine/core/Session.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/http/Connectivity.h"

namespace Solvane::Http::Util {
namespace {

struct NotifierState {
    Signals::Signal<> onReachable;
    std::atomic<bool> active{false};  // set on the calling thread, the rest only on the main thread
    std::shared_ptr<Connectivity> connectivity;
    bool checking = false;
};

NotifierState& state() {
    return Engine::Session::Current().Get<NotifierState>();
}

}  // namespace

Signals::Signal<>& ReachabilityNotifier::OnReachable() {
    return state().onReachable;
}

void ReachabilityNotifier::ActivateOnce() {
    if (state().active.exchange(true)) {
        return;
    }
    Common::SolvaneCoroutine::RunInMainThread(&ReachabilityNotifier::start);
}

void ReachabilityNotifier::Cancel() {
    state().active.store(false);
}

bool ReachabilityNotifier::IsActive() {
    return state().active.load();
}

void ReachabilityNotifier::start() {
    NotifierState& s = state();
    s.connectivity = std::make_shared<Connectivity>();
    s.checking = false;
    Common::SolvaneCoroutine::Process(poll(), [] { state().active.store(false); });
}

Engine::Routine ReachabilityNotifier::poll() {
    while (state().active.load()) {
        NotifierState& s = state();
        if (!s.checking) {
            s.checking = true;
            s.connectivity->Check([](Connectivity::Status status) {
                NotifierState& n = state();
                n.checking = false;
                if (status == Connectivity::Status::Available) {
                    n.active.store(false);
                    n.onReachable.Dispatch();
                }
            });
        }
        co_yield nullptr;
    }
}

}  // namespace Solvane::Http::Util

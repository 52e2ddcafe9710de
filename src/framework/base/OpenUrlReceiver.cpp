/*
 * Keeps the receiver, the listeners and the launch address in session state, so listeners and the
 * address can be set before the component starts. OnStart creates the reader and gives it the
 * launch address; later reads come from native messages or from the delayed re-reads that a pause
 * queues. After a read, notify hands the reader to the granted listeners.
 */
#include "framework/base/OpenUrlReceiver.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/customurl/DefaultCustomUrl.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::PellamMC::CustomUrlScheme {
namespace {

struct ReceiverState {
    Engine::Ref<OpenUrlReceiver> instance;
    std::map<std::string, OpenUrlReceiver::Listener> callbackList;
    std::string launchUrl;
};

ReceiverState& state() {
    return Engine::Session::Current().Get<ReceiverState>();
}

}  // namespace

void OpenUrlReceiver::RegisterReceiver() {
    Engine::SceneObject* object = Engine::SceneObject::Find(ObjectName, true);
    if (!object) {
        object = Engine::SceneObject::Create(ObjectName);
    }
    auto* receiver = object->GetComponent<OpenUrlReceiver>();
    if (!receiver) {
        receiver = object->AddComponent<OpenUrlReceiver>();
    }
    object->MarkPersistent();
    state().instance = Engine::Ref<OpenUrlReceiver>(receiver);
}

void OpenUrlReceiver::Grant(const std::string& key, Listener listener) {
    state().callbackList.try_emplace(key, std::move(listener));
}

void OpenUrlReceiver::Revoke(const std::string& key) {
    state().callbackList.erase(key);
}

void OpenUrlReceiver::SetLaunchUrl(std::string url) {
    state().launchUrl = std::move(url);
}

OpenUrlReceiver* OpenUrlReceiver::Instance() {
    return state().instance.Get();
}

void OpenUrlReceiver::OnStart() {
    Engine::Ref<OpenUrlReceiver>& instance = state().instance;
    // A second receiver goes together with its whole object. It leaves before connecting to the
    // pause signal, so its OnDestroy has nothing to disconnect.
    if (instance && instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    instance = Engine::Ref<OpenUrlReceiver>(this);
    impl = std::make_unique<DefaultCustomUrl>();
    pauseListener = Engine::Application::PauseChanged().Connect([this](bool paused) { onPause(paused); });
    // The exchange empties the stored address, so a receiver started later in the session does not
    // get it again.
    impl->OnOpenUrl(std::exchange(state().launchUrl, std::string{}));
    if (impl->IsFromUrl()) {
        notify();
    }
}

void OpenUrlReceiver::OnUpdate() {
    if (pendingRereads.empty()) {
        return;
    }
    const float delta = Engine::Time::UnscaledDeltaTime();
    for (float& wait : pendingRereads) {
        wait -= delta;
    }
    // Waits start equal, join at the back and shrink by the same delta, so the front one is due
    // first and the loop can stop at the first positive value. A frame of 0.016 s takes a fresh
    // 0.0125 to -0.0035, which is due at once.
    while (!pendingRereads.empty() && pendingRereads.front() <= 0.0f) {
        pendingRereads.pop_front();
        impl->OnOpenUrl({});
        notify();
    }
}

void OpenUrlReceiver::OnDestroy() {
    // The connected lambda captures this, so it must not outlive the component.
    if (pauseListener) {
        Engine::Application::PauseChanged().Disconnect(*pauseListener);
    }
}

void OpenUrlReceiver::OnOpenUrl(const std::string& url) {
    if (!impl) {
        Debug::LogWarning("OpenUrlReceiver: an address before the receiver started");
        return;
    }
    impl->OnOpenUrl(url);
    notify();
    // The delivered address stands in for one queued re-read, which would otherwise notify the
    // listeners again.
    if (!pendingRereads.empty()) {
        pendingRereads.pop_front();
    }
}

void OpenUrlReceiver::OnNativeMessage(const std::string& methodName, const std::string& message) {
    if (methodName == OpenUrlMethod) {
        OnOpenUrl(message);
    }
}

// The keys are copied first: a listener may grant or revoke keys, and one revoked by an earlier
// listener of the same round is not called.
void OpenUrlReceiver::notify() {
    std::vector<std::string> keys;
    for (const auto& entry : state().callbackList) {
        keys.push_back(entry.first);
    }
    for (const std::string& key : keys) {
        auto& listeners = state().callbackList;
        const auto found = listeners.find(key);
        if (found == listeners.end()) {
            continue;
        }
        if (!found->second) {
            listeners.erase(found);
            continue;
        }
        // Called through a copy, since a listener that revokes its own key erases the stored
        // function while it runs.
        const Listener listener = found->second;
        listener(*impl);
    }
}

void OpenUrlReceiver::onPause(bool paused) {
    if (paused) {
        // Queued on going to the background, but counted down only by OnUpdate.
        pendingRereads.push_back(RereadDelay);
    }
}

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme

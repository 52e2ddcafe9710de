#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/customurl/CustomUrl.h"
#include "platform/NativeMessage.h"

namespace Brevant::Core::PellamMC::CustomUrlScheme {

// Hands the address the app was opened with to the parts that wait for one, by key: at start, just after
// each return from the background, and whenever the native side delivers an address to the object
// "CutumSchemeUrlReceiver" (method "OnOpenUrl"). One for the whole run, made before the first scene.
class OpenUrlReceiver : public Engine::Component, public Platform::INativeMessageReceiver {
public:
    using Listener = std::function<void(const CustomUrl&)>;

    static constexpr const char* ObjectName = "CutumSchemeUrlReceiver";
    static constexpr const char* OpenUrlMethod = "OnOpenUrl";
    // After a return to the front, the address is read again once the app runs again.
    static constexpr float RereadDelay = 0.0125f;

    // Takes the receiver object of the run, or makes it.
    static void RegisterReceiver();
    // A key already granted keeps its first listener.
    static void Grant(const std::string& key, Listener listener);
    static void Revoke(const std::string& key);
    // The address the platform opened the app with, read once by the receiver's first read (the desktop
    // build takes it from its command line).
    static void SetLaunchUrl(std::string url);
    static OpenUrlReceiver* Instance();

    void OnOpenUrl(const std::string& url);
    void OnNativeMessage(const std::string& methodName, const std::string& message) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void notify();
    void onPause(bool paused);

    std::unique_ptr<CustomUrl> impl;
    // Seconds of running time each pending re-read still waits.
    std::deque<float> pendingRereads;
    std::optional<Engine::Signal<bool>::ListenerId> pauseListener;
};

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme

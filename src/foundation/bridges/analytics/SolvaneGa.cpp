#include "foundation/bridges/analytics/SolvaneGa.h"

#include "engine/loop/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/IGaConfig.h"
#include "foundation/locator/DefaultContainer.h"

void SolvaneGa::Create() {
    if (GA) {
        return;
    }
    const auto config = Solvane::Common::DefaultContainer::Resolve<IGaConfig>();
    // The tracker starts with the settings it holds when it is first enabled, so it is filled while its
    // object is inactive. The object is a child of its own: switching off this component's object
    // would switch off every library singleton that shares it.
    Engine::SceneObject* holder = Engine::SceneObject::Create("AnalyticsTracker", GetTransform());
    holder->SetActive(false);
    auto* tracker = holder->AddComponent<Platform::AnalyticsTracker>();
    GA = tracker;

    Platform::AnalyticsSettings& settings = tracker->settings;
    settings.androidTrackingCode = config->GetAndroidTrackingCode();
    settings.iosTrackingCode = config->GetIOSTrackingCode();
    settings.otherTrackingCode = config->GetOtherTrackingCode();
    settings.productName = Engine::Application::ProductName();
    settings.bundleIdentifier = Engine::Application::BundleIdentifier();
    settings.bundleVersion = Engine::Application::Version();
    settings.dispatchPeriod = config->GetDispatchPeriod();
    settings.sampleFrequency = config->GetSampleFrequency();
    settings.logLevel = config->GetLogLevel();
    settings.anonymizeIP = config->GetAnonymizeIP();
    settings.uncaughtExceptionReporting = config->GetUncaughtExceptionReporting();
    settings.sendLaunchEvent = config->GetSendLaunchEvent();
    settings.dryRun = config->GetDryRun();
    settings.sessionTimeout = config->GetSessionTimeout();

    holder->SetActive(true);
}

void SolvaneGa::OnEnable() {
    sceneListener_ =
        Engine::SceneManager::AddSceneLoadedListener([this](const std::string&) { onSceneLoaded(); });
}

void SolvaneGa::OnDisable() {
    Engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = -1;
}

void SolvaneGa::OnDestroy() {
    if (GA) {
        GA->Dispose();
        Engine::Destroy(GA->GetSceneObject());
    }
}

void SolvaneGa::onSceneLoaded() {
    if (GA && Solvane::Common::DefaultContainer::Resolve<IGaConfig>()->GetAutoLogScene()) {
        GA->LogScreen(Engine::SceneManager::ActiveSceneName());
    }
}

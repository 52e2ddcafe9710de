/*
 * Connects scenes and screens to the developer tools and to the login request. The debug menu and
 * the puzzle read-out are both made by loading a template and instantiating it, and both come back
 * empty when the template cannot be loaded, so callers test the result before using it. The login
 * hook decides from the current scene level and from whether a session id exists.
 */
#include "framework/scene/SceneDebugHooks.h"

#include "devtools/DebugMenuManager.h"
#include "devtools/DebugPanel.h"
#include "devtools/DebugView.h"
#include "devtools/DebugViewTemplate.h"
#include "devtools/HostSelectorDevVmManager.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Application.h"
#include "engine/scene/Template.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/navigation/SceneSwitch.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroUserInfo.h"

namespace Brevant::Core::Scene {

void SceneDebugHooks::LoginIfStartedAlone() {
    using Level = SceneSwitch::SceneLevel;
    Engine::Ref<Manager::ScreenTransitionManager> transitions = Manager::ScreenTransitionManager::Instance();
    if (!transitions) {
        return;
    }
    Level level = transitions->CurrentLevel();
    // These four levels are exempt even without a session id: Title sends no request from here,
    // while a level outside the list does as soon as HasSessionId is false.
    bool startScreen =
        level == Level::Boot || level == Level::Opening || level == Level::Title || level == Level::Loading;
    if (!startScreen && !Solvane::Http::DorroUserInfo::HasSessionId()) {
        Manager::NetworkManager::RequestLogin(nullptr, nullptr, nullptr);
    }
}

Engine::Ref<Engine::SceneObject> SceneDebugHooks::OpenDebugMenu() {
    if (Support::DebugMenuManager::IsHide()) {
        return nullptr;
    }
    if (auto menu = Engine::Resources::Load<Engine::Template>("Prefabs/Common/DebugMenu")) {
        return menu->Instantiate();
    }
    return nullptr;
}

void SceneDebugHooks::OpenOptionsPanel() {
    Support::DebugPanel::Open(Support::DebugPanel::Tab::Options);
}

bool SceneDebugHooks::IsDeveloperMachine() {
    return Support::HostSelectorDevVmManager::IsDevVm();
}

// Content may bring a template of its own at the path; the built-in one is there otherwise.
SceneDebugHooks::PuzzleDebugView SceneDebugHooks::OpenPuzzleDebugView(Engine::Transform* parent) {
    if (!Engine::Application::IsDebugBuild()) {
        return nullptr;
    }
    using Support::DebugViewTemplate;
    // Has to come before the load below, which looks the template up by the same path.
    if (!Engine::Resources::Exists(DebugViewTemplate::Path)) {
        Engine::Resources::Register(DebugViewTemplate::Path, DebugViewTemplate::Make());
    }
    const auto made = Engine::Resources::Load<Engine::Template>(DebugViewTemplate::Path);
    Engine::SceneObject* object = made ? made->Instantiate(parent) : nullptr;
    Support::DebugView* view = object ? object->GetComponent<Support::DebugView>() : nullptr;
    if (!view) {
        // The null turns into an empty std::function. Calling that would throw
        // std::bad_function_call, so the caller has to test it first.
        return nullptr;
    }
    // Captures a Ref and not the raw pointer, because the view can be destroyed with its parent
    // while the caller still keeps this function; a call after that does nothing.
    return [view = Engine::Ref<Support::DebugView>(view)](const Scenes::Puzzle::PuzzleDebugFigures& figures) {
        if (view) {
            view->Show(figures);
        }
    };
}

}  // namespace Brevant::Core::Scene

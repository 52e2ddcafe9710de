#include "framework/ApplicationManager.h"

#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Manager {

void ApplicationManager::createGameManager() {
    Engine::SceneObject* root = Engine::SceneObject::Create(RootObjectName);
    root->AddComponent<ApplicationManager>();
    root->MarkPersistent();
}

void ApplicationManager::QuitGame() {
    Engine::Application::Quit();
}

}  // namespace Brevant::Core::Manager

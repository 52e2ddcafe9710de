#include "framework/ApplicationManager.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"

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

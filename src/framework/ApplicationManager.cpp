#include "framework/ApplicationManager.h"

#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Manager {

void ApplicationManager::createGameManager() {
    // No download has begun yet: a temporary file in the content folder is what a download of the
    // last run left when it was cut short, and nothing would ever read or remove it.
    Engine::AtomicFile::RemoveTemporaryFiles(ResourceDownloadManager::LocalAssetPath());
    Engine::SceneObject* root = Engine::SceneObject::Create(RootObjectName);
    root->AddComponent<ApplicationManager>();
    root->MarkPersistent();
}

void ApplicationManager::QuitGame() {
    Engine::Application::Quit();
}

}  // namespace Brevant::Core::Manager

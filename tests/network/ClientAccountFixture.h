#pragma once

#include <memory>

#include "engine/scene/SceneManager.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/ApplicationManager.h"
#include "network/AccountFixture.h"
#include "network/TitleDialogs.h"
#include "network/wrapper/GameLibErrorHandler.h"

namespace NetworkTests {

// The running client around the account service: the application's root, a title scene and the game's
// error handler, whose dialogs the player answers.
class ClientAccountFixture : public AccountFixture {
protected:
    void StartClient() override {
        RegisterTitleScene();
        // The start-up binds the client's own configuration, its catalogs among it: the tests read theirs.
        Brevant::Core::Manager::ApplicationManager::createGameManager();
    }
    void SetUpSession() override {
        AccountFixture::SetUpSession();
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(
            std::make_shared<Brevant::GameLib::GameLibErrorHandler>());
    }

    static bool InTitleScene() { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }
};

}  // namespace NetworkTests

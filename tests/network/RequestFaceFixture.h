#pragma once

#include <memory>

#include "engine/core/Settings.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/ApiFixture.h"
#include "network/DownloadFixture.h"
#include "network/NetworkManager.h"
#include "network/NoteCalls.h"
#include "network/VersionManager.h"

namespace NetworkTests {

// The request wrapper of version 1.0.0 without the application above it: the game's calls to the local
// server, each answer handed to NetworkManager::Handle as the game's factory does, the failures told to
// the recording listeners in place of the dialogs, no links bound, the records kept in the local store
// and the busy sign only what BusyChanged tells.
class RequestFaceFixture : public NoteCalls<ApiFixture> {
protected:
    void SetUpSession() override {
        NoteCalls::SetUpSession();
        Engine::Settings::Override("app.bundle_version", "1.0.0");
        factory->DefaultFinishHandler = &NetworkManager::Handle;
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
    }
    void SetUp() override {
        NoteCalls::SetUp();
        Brevant::Core::Manager::VersionManager::Instance().Init();
        NetworkManager::BusyChanged().AddListener([this](bool busy) { sign = busy; });
        Solvane::Common::DefaultContainer::Bind<Brevant::Http::IDownloadErrorHandler>(downloadFailures);
    }

    bool Busy() const { return NetworkManager::IsConnecting() && sign; }
    bool Idle() const { return !NetworkManager::IsConnecting() && !sign; }

    bool sign = false;
    std::shared_ptr<RecordingDownloadErrorHandler> downloadFailures =
        std::make_shared<RecordingDownloadErrorHandler>();
};

}  // namespace NetworkTests

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Time.h"
#include "engine/web/CookieJar.h"
#include "engine/web/NetworkReachability.h"
#include "engine/web/Ping.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/download/FileDownloadHandler.h"
#include "network/http/Connection.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/http/IConnectionConfig.h"
#include "network/http/LocalConnectionOperationScheduler.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/GameConnectionConfig.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

namespace NetworkTests {

// One local server for the whole test program: starting one takes longer than most tests.
inline TestSupport::TestServer& Server() {
    static TestSupport::TestServer server;
    return server;
}

// Each run of a test starts with fresh schedulers and signals, the game's settings, a network, folders
// of its own, the local server trusted and probes that nobody answers (no test reaches the internet).
class NetworkFixture : public TestSupport::EngineFixture {
protected:
    void SetUpSession() override {
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IConnectionConfig>(
            std::make_shared<TestSupport::GameConnectionConfig>());
        Engine::Ping::SetResponderForTests([](const std::string&) { return std::nullopt; });
        Engine::ApplicationFolders::RedirectForTests(folders.Path());
        Server().Trust();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        freshServer();
    }

    void TearDown() override {
        // Ends what a test left running, so that no transfer outlives its world.
        Solvane::Http::ConnectionOperationScheduler::SetPaused(false);
        Solvane::Http::ConnectionOperationScheduler::CancelAll();
        Solvane::Http::LocalConnectionOperationScheduler::CancelAll();
        Frames(2);
        EngineFixture::TearDown();
    }

    static TestSupport::TestServer& server() { return Server(); }
    // Forgets the scripts and the record of earlier tests.
    static void freshServer() {
        Server().ClearScripts();
        Server().ClearReceived();
    }

    // The requests the server has had for one path, in the order they came.
    static std::vector<TestSupport::ReceivedRequest> ReceivedAt(const std::string& path) {
        std::vector<TestSupport::ReceivedRequest> found;
        for (TestSupport::ReceivedRequest& request : server().Received()) {
            if (request.path == path) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    static bool until(const std::function<bool()>& condition, int maxFrames = 2000) {
        return TestSupport::StepFramesUntil(condition, maxFrames);
    }

    // Starts the connection and steps frames until it has finished, failed or been cancelled. The
    // handlers it adds touch only a flag of their own, so they may outlive the call.
    static bool runToEnd(const std::shared_ptr<Solvane::Http::Connection>& connection) {
        auto ended = std::make_shared<bool>(false);
        connection->SetEventHandlers([ended](const auto&) { *ended = true; },
                                     [ended](const auto&) { *ended = true; }, [ended] { *ended = true; });
        connection->Start();
        return until([&] { return *ended; });
    }

    TestSupport::TempDir folders{"brevant-network"};
};

}  // namespace NetworkTests

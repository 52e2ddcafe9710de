#pragma once

#include <functional>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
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
        // A scene that finished loading in those frames may have sent a request of its own (Home asks for
        // the day's data as it opens): it is ended too, or its transfer outlives the world and leaks.
        Solvane::Http::ConnectionOperationScheduler::CancelAll();
        Solvane::Http::LocalConnectionOperationScheduler::CancelAll();
        Frames(1);
        EngineFixture::TearDown();
    }

    using Json = nlohmann::json;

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

    // What the server answers on the API path; see tests/server/api.py for the keys.
    static void answer(const std::string& path, Json script) {
        script["cmd"] = "api_answer";
        script["path"] = path;
        server().Command(script);
    }
    static Json error(std::int32_t code, const std::string& reason = "scripted") {
        return Json::array({{{"domain", "test"}, {"code", code}, {"field", ""}, {"reason", reason}}});
    }
    // How many requests came to an API path so far.
    static std::size_t requestsTo(const std::string& path) {
        const Json received = server().Command({{"cmd", "api_requests"}});
        std::size_t count = 0;
        for (const Json& request : received["requests"]) {
            count += request["path"] == path ? 1 : 0;
        }
        return count;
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
    // What the callbacks of a test's calls were told, in order.
    std::vector<std::string> heard;
};

}  // namespace NetworkTests

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/locator/DefaultContainer.h"
#include "network/ClientFixture.h"
#include "network/download/HttpDownload.h"
#include "network/wrapper/DownloadErrorHandler.h"

namespace NetworkTests {

// The download jobs in the running client, with the game's download error handler and a record of the
// downloading indicator.
class DownloadFixture : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        handler = std::make_shared<Brevant::Core::Manager::DownloadErrorHandler>();
        handler->DisplayConnecting = [this](bool shown) { indicator.push_back(shown); };
        Solvane::Common::DefaultContainer::Bind<Brevant::Http::IDownloadErrorHandler>(handler);
    }

    // Answers the path's first request with a stall that outlasts every time limit, later ones at once.
    static void StallOnce(const std::string& path, const std::string& body) {
        server().Script(path, {.body = "x", .times = 1, .stallAfterBytes = 0, .stallSeconds = 60});
        server().Script(path, {.body = body, .queue = true});
    }

    std::shared_ptr<Brevant::Core::Manager::DownloadErrorHandler> handler;
    std::vector<bool> indicator;
};

}  // namespace NetworkTests

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Time.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/NetworkFixture.h"
#include "network/download/HttpDownload.h"
#include "network/download/IDownloadErrorHandler.h"
#include "network/http/HttpStatusName.h"

namespace NetworkTests {

// Writes down what the download jobs tell the player, in place of the game's dialogs.
class RecordingDownloadErrorHandler : public Brevant::Http::IDownloadErrorHandler {
public:
    void OnNetworkError(const Solvane::Http::SolvaneHttpException& exception,
                        const std::shared_ptr<Brevant::Http::HttpDownload>&) override {
        heard.push_back("network error " + Brevant::Http::HttpStatusName(exception.StatusCode));
    }
    void OnNonRecoverableError(const Solvane::Http::SolvaneHttpException& exception,
                               const std::shared_ptr<Brevant::Http::HttpDownload>&) override {
        heard.push_back("non-recoverable " + Brevant::Http::HttpStatusName(exception.StatusCode));
    }
    void OnCancel() override { heard.push_back("cancel"); }

    std::vector<std::string> heard;
};

// Download jobs to the local server on top of a world, whose callbacks write "<name> ok: <body>" and
// "<name> cancel" into `events`.
template <class World>
class DownloadJobs : public World {
protected:
    using HttpDownload = Brevant::Http::HttpDownload;

    std::shared_ptr<HttpDownload> Get(const std::string& path, const std::string& name) {
        return HttpDownload::Request(World::server().Url(path), success(name), nullptr, cancel(name));
    }
    std::shared_ptr<HttpDownload> Post(const std::string& path, const std::string& body,
                                       HttpDownload::HeaderTable headers, const std::string& name) {
        return HttpDownload::Request(World::server().Url(path), HttpDownload::Bytes(body.begin(), body.end()),
                                     std::move(headers), success(name), nullptr, cancel(name));
    }

    // Answers the path's first request with a stall that outlasts every time limit, later ones at once.
    static void StallOnce(const std::string& path, const std::string& body) {
        World::server().Script(path, {.body = "x", .times = 1, .stallAfterBytes = 0, .stallSeconds = 60});
        World::server().Script(path, {.body = body, .queue = true});
    }

    // Lets the jobs' transfers time out once the server holds their requests: their time limit is cut
    // to a second and the clock passes it.
    bool TimeOut(const std::vector<std::shared_ptr<HttpDownload>>& jobs) {
        auto arrived = [&] {
            std::vector<TestSupport::ReceivedRequest> received = World::server().Received();
            return std::all_of(jobs.begin(), jobs.end(), [&](const auto& job) {
                return std::any_of(received.begin(), received.end(), [&](const auto& request) {
                    return World::server().Url(request.path) == job->Connection()->Url();
                });
            });
        };
        if (!World::until(arrived)) {
            return false;
        }
        for (const auto& job : jobs) {
            job->Connection()->SetTimeout(1.0f);
        }
        Engine::MonotonicClock::AdvanceForTests(2.0);
        return World::until([&] {
            return std::all_of(jobs.begin(), jobs.end(), [](const auto& job) { return job->isError(); });
        });
    }
    bool TimeOut(const std::shared_ptr<HttpDownload>& job) { return TimeOut(std::vector{job}); }

    bool Ended(const std::string& event) {
        return World::until([&] { return std::find(events.begin(), events.end(), event) != events.end(); });
    }

    HttpDownload::RequestCallback success(const std::string& name) {
        return [this, name](const HttpDownload::WebRequest& request) {
            const auto& body = request->Body();
            events.push_back(name + " ok: " + std::string(body.begin(), body.end()));
        };
    }
    HttpDownload::CancelCallback cancel(const std::string& name) {
        return [this, name] { events.push_back(name + " cancel"); };
    }

    std::vector<std::string> events;
};

// The download jobs without the client: a failure is only written down, and a test answers for the
// player through HttpDownload::Retry and HttpDownload::Abandon, as the game's dialog does.
class DownloadFixture : public DownloadJobs<NetworkFixture> {
protected:
    void SetUp() override {
        DownloadJobs::SetUp();
        Solvane::Common::DefaultContainer::Bind<Brevant::Http::IDownloadErrorHandler>(handler);
    }

    std::shared_ptr<RecordingDownloadErrorHandler> handler = std::make_shared<RecordingDownloadErrorHandler>();
};

}  // namespace NetworkTests

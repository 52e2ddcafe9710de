#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "network/WrapperFixture.h"
#include "network/wire/DorroResError.h"

namespace ServiceTests {

// What became of one call: the answer it was handed, and the error when that was a logical error.
template <class Response>
struct CallEnd {
    bool ended = false;
    std::optional<Response> answer;
    std::optional<Solvane::Http::DorroResError> error;
};

// A logged-in client against the local server, which answers the services' paths with its sample
// answers or with what a test scripts.
class ServiceFixture : public NetworkTests::WrapperFixture {
protected:
    template <class Response>
    using OnSuccess = std::function<void(const std::optional<Response>&)>;
    template <class Response>
    using OnError = std::function<void(const Solvane::Http::DorroResError&, const std::optional<Response>&)>;

    // The path's answer is the server's sample (tests/server/samples.py), with script's keys added.
    static void sample(const std::string& path, Json script = Json::object()) {
        script["cmd"] = "api_sample";
        script["path"] = path;
        server().Command(script);
    }

    // The payload of the last request to the path, as the server unpacked it; null when none came.
    static Json sentPayload(const std::string& path) {
        Json last;
        const Json received = server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            if (request["path"] == path) {
                last = request["container"]["payload"];
            }
        }
        return last;
    }

    // Starts the call with callbacks that note what they were handed, and steps frames until one ran.
    template <class Response>
    static CallEnd<Response> run(const std::function<void(OnSuccess<Response>, OnError<Response>)>& call) {
        auto heard = std::make_shared<CallEnd<Response>>();
        call(
            [heard](const std::optional<Response>& answer) {
                heard->answer = answer;
                heard->ended = true;
            },
            [heard](const Solvane::Http::DorroResError& error, const std::optional<Response>& answer) {
                heard->error = error;
                heard->answer = answer;
                heard->ended = true;
            });
        EXPECT_TRUE(until([&] { return heard->ended; })) << "no callback ran";
        return *heard;
    }

    // Posts to the path in the response form, as the services whose answer only decodes here would.
    template <class Response>
    static CallEnd<Response> answerOf(const std::string& path) {
        sample(path);
        return run<Response>([&](OnSuccess<Response> onSuccess, OnError<Response> onError) {
            NetworkManager::Post<Response>(path, NetworkManager::PayloadHandlers<Response>{
                                                     .onSuccess = onSuccess, .onLogicalError = onError});
        });
    }
};

}  // namespace ServiceTests

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/CookieJar.h"
#include "network/WrapperFixture.h"
#include "network/wire/DorroResError.h"
#include "storage/records/LocalDBManager.h"

namespace ServiceTests {

// What became of one call: the answer it was handed, and the error when that was a logical error.
template <class Response>
struct CallEnd {
    bool ended = false;
    bool cancelled = false;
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

    // Logs in as a new account of the local server with the session its login opened, the cookie kept
    // as the login answer sets it, so that the server answers from that account's own player data.
    // Returns the account's user id.
    static std::uint32_t logInToNewAccount(const std::string& uuid) {
        server().Command({{"cmd", "player_clear"}});
        const Json opened = server().Command({{"cmd", "login_open"}, {"uuid", uuid}});
        const auto userId = opened["userId"].get<std::uint32_t>();
        Solvane::Http::DorroUserInfo::SetUserId(userId);
        const std::string session = opened["sessionId"].get<std::string>();
        Solvane::Http::DorroUserInfo::SetSessionId(session);
        Engine::CookieJar::Shared().Store(server().BaseUrl() + "/api/login",
                                          "PHPSESSID=" + session + "; Path=/; Secure; HttpOnly");
        return userId;
    }

    // Stores the master rows and steps frames until the table has read at least that many.
    template <class Row, class Table>
    static void insertMasterRows(std::vector<Row> rows, Table& table) {
        const auto count = static_cast<int>(rows.size());
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, count] { return table.GetCount() >= count; }));
    }

    // The API paths requested so far, in the order they came.
    static std::vector<std::string> sentPaths() {
        std::vector<std::string> paths;
        const Json received = server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            paths.push_back(request["path"]);
        }
        return paths;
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

    // Whether the last request to the path came without a request container.
    static bool sentEmpty(const std::string& path) {
        bool empty = false;
        const Json received = server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            if (request["path"] == path) {
                empty = request["empty"].get<bool>();
            }
        }
        return empty;
    }

    // Starts the call with callbacks that note what they were handed, and steps frames until one ran.
    template <class Response>
    static CallEnd<Response> run(const std::function<void(OnSuccess<Response>, OnError<Response>)>& call) {
        auto heard = std::make_shared<CallEnd<Response>>();
        call(noteAnswer(heard), noteError(heard));
        EXPECT_TRUE(until([&] { return heard->ended; })) << "no callback ran";
        return *heard;
    }
    // As run, for a call that may be given up too: an error dialog that comes up is closed, which gives
    // the call up.
    template <class Response>
    static CallEnd<Response> runCancellable(
        const std::function<void(OnSuccess<Response>, OnError<Response>, std::function<void()>)>& call) {
        auto heard = std::make_shared<CallEnd<Response>>();
        call(noteAnswer(heard), noteError(heard), [heard] {
            heard->cancelled = true;
            heard->ended = true;
        });
        EXPECT_TRUE(until([&] { return heard->ended || !Dialogs().empty(); })) << "nothing came";
        if (!heard->ended) {
            Dialogs().back()->BottomClose().Press();
            EXPECT_TRUE(until([&] { return heard->ended; })) << "no callback ran";
        }
        return *heard;
    }
    // An answer with this code shows a dialog, and closing it gives the call up.
    static constexpr std::int32_t GivenUpCode = 52003;

    // Posts to the path in the response form, as the services whose answer only decodes here would.
    template <class Response>
    static CallEnd<Response> answerOf(const std::string& path) {
        sample(path);
        return run<Response>([&](OnSuccess<Response> onSuccess, OnError<Response> onError) {
            NetworkManager::Post<Response>(path, NetworkManager::PayloadHandlers<Response>{
                                                     .onSuccess = onSuccess, .onLogicalError = onError});
        });
    }

private:
    template <class Response>
    static OnSuccess<Response> noteAnswer(const std::shared_ptr<CallEnd<Response>>& heard) {
        return [heard](const std::optional<Response>& answer) {
            heard->answer = answer;
            heard->ended = true;
        };
    }
    template <class Response>
    static OnError<Response> noteError(const std::shared_ptr<CallEnd<Response>>& heard) {
        return [heard](const Solvane::Http::DorroResError& error, const std::optional<Response>& answer) {
            heard->error = error;
            heard->answer = answer;
            heard->ended = true;
        };
    }
};

}  // namespace ServiceTests

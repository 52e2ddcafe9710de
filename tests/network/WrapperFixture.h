#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "foundation/records/Record.h"
#include "network/ClientFixture.h"
#include "network/NetworkManager.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/clock/ActionTime.h"
#include "network/config/EnvironmentDefine.h"
#include "network/download/HttpDownload.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace NetworkTests {

struct NoteReq {
    std::string text;
    SOLVANE_RECORD(NoteReq, text)
};

struct NoteRes {
    std::string text;
    SOLVANE_RECORD(NoteRes, text)
};

// The client as start-up leaves it: the request wrapper made, every configuration bound by the game's
// own set-up with the production game server on the local server, a logged-in session and a frozen
// device clock.
class WrapperFixture : public ClientFixture {
protected:
    using Json = nlohmann::json;
    using NetworkManager = Brevant::Core::Manager::NetworkManager;

    void SetUp() override {
        ClientFixture::SetUp();
        Engine::DeviceClock::FreezeForTests(
            Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
        QuentaGameLib::Payment::initialize("wrapper-test-app", "unused", {});
        server().Command({{"cmd", "api_clear"}});
        if (startClient) {
            NetworkManager::Instance();
            useTestCatalogs(BREVANT_TEST_LOCALES_DIR);
            logIn();
        }
    }
    static void logIn() {
        Solvane::Http::DorroUserInfo::SetUUID(QuentaGameLib::Payment::getUUID());
        Solvane::Http::DorroUserInfo::SetUserId(4321);
        // A session of its own at every login, as the game server hands out.
        static int logins = 0;
        Solvane::Http::DorroUserInfo::SetSessionId("session-w" + std::to_string(++logins));
        Solvane::Http::DorroUserInfo::SetActionToken("token-w");
    }

    // What the server answers on the path; see tests/server/api.py for the keys.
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

    // The calls out to the path time out: they have reached the server, which holds them, and the
    // time limit passes.
    bool TimeOutAt(const std::string& path, std::size_t calls = 1) {
        if (!until([&] { return requestsTo(path) >= calls; })) {
            return false;
        }
        Engine::MonotonicClock::AdvanceForTests(60.0);
        return until([] { return !Dialogs().empty(); });
    }

    // Steps frames until a dialog with the text is up.
    static bool Shown(const std::string& text) {
        return until([&] {
            for (const std::string& shown : DialogTexts()) {
                if (shown == text) {
                    return true;
                }
            }
            return false;
        });
    }

    static Solvane::Http::DorroAPIErrorQueue& queue() {
        return *Solvane::Http::DorroAPIErrorQueue::Instance();
    }

    // Posts a payload call to the path that writes what became of it into `heard`.
    void PostNote(const std::string& path, const std::string& text = "n") {
        NetworkManager::Post<NoteReq, NoteRes>(
            path, NoteReq{text},
            NetworkManager::PayloadHandlers<NoteRes>{
                .onSuccess =
                    [this, path](const std::optional<NoteRes>& res) {
                        heard.push_back(path + " ok" + (res ? ":" + res->text : ""));
                    },
                .onLogicalError =
                    [this, path](const Solvane::Http::DorroResError& e, const std::optional<NoteRes>&) {
                        heard.push_back(path + " error:" + std::to_string(e.code));
                    },
                .onCancel = [this, path] { heard.push_back(path + " cancel"); }});
    }
    bool Heard(const std::string& what) {
        return until([&] { return std::find(heard.begin(), heard.end(), what) != heard.end(); });
    }

    std::vector<std::string> heard;
};

}  // namespace NetworkTests

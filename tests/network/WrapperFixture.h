#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "engine/loop/Time.h"
#include "network/ClientFixture.h"
#include "network/NetworkManager.h"
#include "network/NoteCalls.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/clock/ActionTime.h"
#include "network/config/EnvironmentDefine.h"
#include "network/download/HttpDownload.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace NetworkTests {

// The client as start-up leaves it: the request wrapper made, every configuration bound by the game's
// own set-up with the production game server on the local server, a logged-in session and a frozen
// device clock.
class WrapperFixture : public NoteCalls<ClientFixture> {
protected:
    void SetUp() override {
        NoteCalls::SetUp();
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
};

}  // namespace NetworkTests

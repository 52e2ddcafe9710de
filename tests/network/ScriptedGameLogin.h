/*
 * Test doubles for both ends of a login sequence: one plays the game server, the other the
 * application that reacts. The sequence's own login post is caught and kept as a request, and the
 * test later feeds a success or a refusal into the inherited continuation. The handler turns each
 * callback into a short fixed text, so a test can compare a whole login with one ordered list.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/account/GameLibLoginSequence.h"

namespace NetworkTests {

// A login whose game server the test plays: it keeps each login request and answers when told.
class ScriptedGameLogin : public Solvane::GameLib::Login::GameLibLoginSequence {
public:
    using GameLibLoginSequence::GameLibLoginSequence;

    void Succeed(const Solvane::GameLib::Login::LoginRes& res) { onLoginSucceeded(res); }
    void Refuse(const Solvane::Http::DorroResError& error,
                const std::optional<Solvane::GameLib::Login::LoginRes>& res) {
        onLoginLogicalError(error, res);
    }

    // Nothing here removes an entry, so the size is the number of logins posted so far.
    std::vector<Solvane::GameLib::Login::LoginReq> requests;

protected:
    void postLogin(Solvane::GameLib::Login::LoginReq request) override {
        // No answer is given from here, so the login stays pending until Succeed or Refuse is
        // called.
        requests.push_back(std::move(request));
    }
};

// Each outcome of a login, in order; the device change is confirmed at once unless told otherwise.
class RecordingLoginHandler : public Solvane::GameLib::Login::IGameLibLoginEventHandler {
public:
    void OnGameLibRestrationRequired(std::function<void()> confirmed) override {
        events.push_back("restoration required");
        // Runs after the record, so whatever the confirmation sets off is listed behind
        // "restoration required".
        confirmed();
    }
    void OnGameLibRestorationSuccess() override { events.push_back("restoration success"); }
    void OnGameLibRestorationFailure(std::int32_t code, const std::string&) override {
        events.push_back("restoration failure " + std::to_string(code));
    }
    void OnGameLibServerMaintenance() override { events.push_back("maintenance"); }
    void OnGameLibInvalidUser() override { events.push_back("invalid user"); }
    void OnGameLibMigratedDevice() override { events.push_back("migrated device"); }
    void OnGameLibLoginFailure(std::int32_t code, const std::string&) override {
        // Only the code is kept and the message is dropped: code 12 gives "login failure 12".
        events.push_back("login failure " + std::to_string(code));
    }
    void OnPaymentLoginSuccess() override { events.push_back("payment login success"); }
    void OnDorroBannedUser() override { events.push_back("banned"); }
    void OnLoginSuccess() override { events.push_back("login success"); }
    void OnDorroLoginFailure(const Solvane::Http::DorroResError& error,
                             const std::optional<Solvane::GameLib::Login::LoginRes>& res) override {
        // The suffix tells a refusal that came with a result from one without: code 5 with a
        // result gives "game login failure 5 with answer".
        events.push_back("game login failure " + std::to_string(error.code) + (res ? " with answer" : ""));
    }

    std::vector<std::string> events;
};

}  // namespace NetworkTests

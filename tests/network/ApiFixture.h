/*
 * Runs API calls against the local server and records what comes back at two levels. SetUpSession
 * binds the configuration, identity and factory that the calls are built from, then bindHandlers
 * routes their errors and cancels to the event manager, which reports to the recording listener.
 * The callbacks given by post() write to `heard` instead, so a test can compare what the dialogs
 * were told with what the caller was told. The handlers capture the fixture itself, so calls have
 * to end before it does; NetworkFixture::TearDown cancels those still scheduled.
 */
#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceClock.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/records/Record.h"
#include "network/NetworkFixture.h"
#include "network/api/APISigning.h"
#include "network/api/DorroAPIErrorQueue.h"
#include "network/api/DorroAPIEventManager.h"
#include "network/api/DorroConfig.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/DorroMsgPackAPIFactory.h"
#include "network/api/IDorroAPIEventListener.h"
#include "network/api/IDorroConfig.h"
#include "network/clock/ActionTime.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"
#include "support/WireConfig.h"

namespace NetworkTests {

struct EchoReq {
    std::string text;
    SOLVANE_RECORD(EchoReq, text)
};

// post() receives this as an optional, so an answer without a payload can be told from one with an
// empty text.
struct EchoRes {
    std::string text;
    SOLVANE_RECORD(EchoRes, text)
};

// Writes down what the API client tells the error dialogs, in place of showing them.
class RecordingListener : public Solvane::Http::IDorroAPIEventListener {
public:
    using Api = std::shared_ptr<Solvane::Http::IDorroAPI>;
    using Exception = Solvane::Http::SolvaneHttpException;

    // One notification. `attempts` is filled by OnRetry alone and stays 0 elsewhere; `reason` is
    // empty when the notification came without an exception. The shared pointer keeps the call
    // alive for as long as the event is kept.
    struct Event {
        std::string name;
        Api api;
        std::int32_t attempts = 0;
        std::optional<Exception::Reason> reason;
    };

    void OnRetry(const Api& api, std::int32_t attemptTimes) override {
        events.push_back({"OnRetry", api, attemptTimes});
    }
    void OnRetryExpired(const Api& api) override { events.push_back({"OnRetryExpired", api}); }
    void OnNetworkError(const Api& api, const Exception& exception) override {
        events.push_back({"OnNetworkError", api, 0, exception.ErrorReason});
    }
    void OnNonRecoverableError(const Api& api) override { events.push_back({"OnNonRecoverableError", api}); }
    // Recorded under the same name as the overload without an exception, so only `reason` tells
    // the two apart. The 0 merely fills the attempts field to reach it.
    void OnNonRecoverableError(const Api& api, const Exception& exception) override {
        events.push_back({"OnNonRecoverableError", api, 0, exception.ErrorReason});
    }
    void OnCancel(const Api& api) override { events.push_back({"OnCancel", api}); }

    // Drops the details to compare the order alone: an OnRetry followed by an OnRetryExpired gives
    // {"OnRetry", "OnRetryExpired"}.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    std::vector<Event> events;
};

// Calls of the game's own configuration (one automatic retry, polling every second for 5 seconds) to
// the local server, with the retry policy reporting to a recording listener, a frozen device clock and
// a known session.
class ApiFixture : public NetworkFixture {
protected:
    // The base session comes first, then the bindings, and the factory last, once everything its
    // handlers refer to exists.
    void SetUpSession() override {
        NetworkFixture::SetUpSession();
        TestSupport::BindWireConfig();
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Brevant::Core::Config::DorroConfig>(server().BaseUrl()));
        // Comes before the getUUID() below, so that the user info takes its UUID from an
        // initialized payment service.
        QuentaGameLib::Payment::initialize("api-test-app", "unused", {});
        // A fixed instant, counted in seconds from the clock's epoch, makes the times read from
        // this clock the same in every run.
        Engine::DeviceClock::FreezeForTests(
            Engine::DeviceClock::TimePoint(std::chrono::seconds(1'700'000'000)));
        Solvane::Http::DorroUserInfo::SetUUID(QuentaGameLib::Payment::getUUID());
        Solvane::Http::DorroUserInfo::SetUserId(4321);
        Solvane::Http::DorroUserInfo::SetSessionId("session-a");
        Solvane::Http::DorroUserInfo::SetActionToken("token-a");

        listener = std::make_shared<RecordingListener>();
        // Must be assigned before bindHandlers runs: that takes a weak pointer from `events`, and
        // one taken from a null pointer never locks, so errors and cancels would vanish without a
        // record.
        events = std::make_shared<Solvane::Http::DorroAPIEventManager>();
        events->EventListener = listener;
        events->ErrorQueue = Solvane::Http::DorroAPIErrorQueue::Instance();
        factory = std::make_shared<Solvane::Http::DorroMsgPackAPIFactory>();
        bindHandlers(*factory);
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroAPIFactory>(factory);
    }
    void SetUp() override {
        NetworkFixture::SetUp();
        // The API paths have a log of their own, cleared by command in addition to the scripts and
        // requests that the base set-up forgets.
        server().Command({{"cmd", "api_clear"}});
    }

    // The handlers start-up gives the factory, with the finish handler counting the answers. The calls
    // hold the event manager only weakly: a call queued at the end of a test must not keep it alive.
    void bindHandlers(Solvane::Http::DorroMsgPackAPIFactory& target) {
        std::weak_ptr<Solvane::Http::DorroAPIEventManager> manager = events;
        target.DefaultFinishHandler = [this](const auto&) { ++finishes; };
        // lock() holds the manager for the length of the handler. Once the manager is gone the
        // error is dropped and `next` is not run from here.
        target.DefaultLogicalErrorHandler = [manager](const auto& api, const auto& next) {
            if (auto m = manager.lock()) {
                m->LogicalErrorHandler(api, next);
            }
        };
        target.DefaultErrorHandler = [manager](const auto& api, const auto& exception) {
            if (auto m = manager.lock()) {
                m->ErrorHandler(api, exception);
            }
        };
        target.DefaultCancelHandler = [manager](const auto& api) {
            if (auto m = manager.lock()) {
                m->CancelHandler(api);
            }
        };
        // Signing is the game's real function and not a recorder, and it needs nothing from the
        // fixture.
        target.DefaultSignHandler = &Solvane::GameLib::APISigning::Sign;
    }

    // What came to the API paths so far.
    static Json requests() { return server().Command({{"cmd", "api_requests"}})["requests"]; }
    static std::string url(const std::string& path) { return server().Url(path); }

    // An echo call whose callbacks write down in `heard` what they were told.
    Solvane::Http::DorroDataAPI::Call<EchoReq, EchoRes> post(const std::string& path,
                                                             const std::string& text = "hello") {
        return Solvane::Http::DorroDataAPI::Post<EchoReq, EchoRes>(
            url(path), EchoReq{text},
            Solvane::Http::PayloadHandlers<EchoRes>{
                .onSuccess =
                    [this](const std::optional<EchoRes>& res) {
                        // A payload with the text "hello" gives "success:hello", an empty text
                        // gives "success:" and a missing payload "success:-".
                        heard.push_back("success:" + (res ? res->text : "-"));
                    },
                .onLogicalError =
                    [this](const Solvane::Http::DorroResError& e, const std::optional<EchoRes>&) {
                        // Only the code is kept, so an error with code 7 reads "logical:7".
                        heard.push_back("logical:" + std::to_string(e.code));
                    },
                .onCancel = [this] { heard.push_back("cancel"); }});
    }

    // The same instance that SetUpSession gives the event manager, so a test looks at the very
    // queue the manager uses.
    static Solvane::Http::DorroAPIErrorQueue& queue() {
        return *Solvane::Http::DorroAPIErrorQueue::Instance();
    }

    std::shared_ptr<RecordingListener> listener;
    std::shared_ptr<Solvane::Http::DorroAPIEventManager> events;
    std::shared_ptr<Solvane::Http::DorroMsgPackAPIFactory> factory;
    // Raised by the factory's default finish handler, separately from the callbacks that write to
    // `heard`.
    int finishes = 0;
};

}  // namespace NetworkTests

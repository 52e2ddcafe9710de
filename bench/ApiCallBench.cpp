// One API call to the local server, from DorroDataAPI::Post to its success callback: the main thread's
// share (container, packing, encryption and signing, the connection, the answer's headers and the
// dispatch; the answer is decrypted and unpacked on the thread pool), beside the bare PostConnection
// round trip of the same encrypted body to the same path in the same run. The CPU column is the main
// thread's time; the difference of the two rows is what the call adds there. A third row runs the call
// in frames at 60 Hz as the application's loop paces them, against the frame's budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/Loop.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/records/Record.h"
#include "network/api/APISigning.h"
#include "network/api/DorroConfig.h"
#include "network/api/DorroDataAPI.h"
#include "network/api/DorroMsgPackAPIFactory.h"
#include "network/api/DorroMsgPackCodec.h"
#include "network/http/IConnectionConfig.h"
#include "network/http/PostConnection.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"
#include "support/FrameStepping.h"
#include "support/GameConnectionConfig.h"
#include "support/TestServer.h"
#include "support/WireConfig.h"

namespace {

constexpr const char* kPath = "/api/bench/echo";

struct EchoReq {
    std::string text;
    std::vector<std::int32_t> values;
    SOLVANE_RECORD(EchoReq, text, values)
};

struct EchoRes {
    std::string text;
    std::vector<std::int32_t> values;
    SOLVANE_RECORD(EchoRes, text, values)
};

EchoReq request() {
    return EchoReq{std::string(200, 'r'), std::vector<std::int32_t>(50, 70000)};
}

// The server with its scripted answer, the game's wire settings and a logged-in session, so that
// every call is signed as in play.
struct Fixture {
    TestSupport::TestServer server;

    Fixture() {
        Engine::Loop::BindMainThread();
        TestSupport::BindWireConfig();
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IConnectionConfig>(
            std::make_shared<TestSupport::GameConnectionConfig>());
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Brevant::Core::Config::DorroConfig>(server.BaseUrl()));
        auto factory = std::make_shared<Solvane::Http::DorroMsgPackAPIFactory>();
        factory->DefaultSignHandler = &Solvane::GameLib::APISigning::Sign;
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroAPIFactory>(factory);
        QuentaGameLib::Payment::initialize("bench-app", "unused", {});
        Solvane::Http::DorroUserInfo::SetUUID(QuentaGameLib::Payment::getUUID());
        Solvane::Http::DorroUserInfo::SetUserId(1);
        Solvane::Http::DorroUserInfo::SetSessionId("bench-session");
        server.Command(
            {{"cmd", "api_answer"},
             {"path", kPath},
             {"payload", {{"text", std::string(200, 'a')}, {"values", std::vector<int>(50, 70000)}}}});
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bool stepUntil(const std::function<bool()>& condition) {
    return TestSupport::StepFramesUntil(condition, 1'000'000, 1.0f / 60.0f, 50);
}

void BM_ApiCallPostToSuccess(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string url = f.server.Url(kPath);
    for (auto _ : state) {
        bool succeeded = false;
        Solvane::Http::DorroDataAPI::Post<EchoReq, EchoRes>(
            url, request(),
            Solvane::Http::PayloadHandlers<EchoRes>{
                .onSuccess = [&](const std::optional<EchoRes>& res) { succeeded = res.has_value(); }});
        if (!stepUntil([&] { return succeeded; })) {
            state.SkipWithError("the call did not succeed");
        }
    }
}

// The whole call as the application's loop runs it: frames at 60 Hz, the rest of each frame's budget
// spent between frames by the frame pacer. The call is posted as a frame ends, as a routine would post
// it; the time is its wall time from there to the success callback, the goal one frame plus 2 ms
// ("frame_budget_ms" beside it); "frames" is how many frames it took.
void BM_ApiCallInFramesAt60Hz(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture& f = fixture();
    const std::string url = f.server.Url(kPath);
    Engine::Application::SetTargetFrameRate(60);
    std::int64_t frames = 0;
    for (auto _ : state) {
        bool succeeded = false;
        Clock::time_point frameStart = Clock::now();
        Engine::Loop::Step(1.0f / 60.0f);
        const Clock::time_point posted = Clock::now();
        Clock::time_point answered = posted;
        Solvane::Http::DorroDataAPI::Post<EchoReq, EchoRes>(
            url, request(),
            Solvane::Http::PayloadHandlers<EchoRes>{.onSuccess = [&](const std::optional<EchoRes>& res) {
                succeeded = res.has_value();
                answered = Clock::now();
            }});
        for (int frame = 0; frame < 600 && !succeeded; ++frame) {
            Engine::FramePacer::WaitForNextFrame(frameStart);
            if (!succeeded) {
                frameStart = Clock::now();
                Engine::Loop::Step(1.0f / 60.0f);
                ++frames;
            }
        }
        if (!succeeded) {
            state.SkipWithError("the call did not succeed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(answered - posted).count());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frame_budget_ms"] =
        std::chrono::duration<double, std::milli>(Engine::FramePacer::FrameBudget()).count();
}

// Baseline: the same encrypted body posted by a bare connection; done when its finish event fires.
void BM_Baseline_PostConnectionRoundTrip(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string url = f.server.Url(kPath);
    const Solvane::Http::DorroReqContainer<EchoReq> container(request());
    const auto body = *Solvane::Http::DorroMsgPackCodec::EncodeRequest(container);
    for (auto _ : state) {
        bool finished = false;
        auto connection =
            Solvane::Http::PostConnection::Create(url, body, {{"Content-Type", "application/x-msgpack"}});
        connection->SetEventHandlers([&](const auto&) { finished = true; });
        connection->Start();
        if (!stepUntil([&] { return finished; })) {
            state.SkipWithError("the transfer did not finish");
        }
    }
}

}  // namespace

BENCHMARK(BM_ApiCallPostToSuccess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApiCallInFramesAt60Hz)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PostConnectionRoundTrip)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

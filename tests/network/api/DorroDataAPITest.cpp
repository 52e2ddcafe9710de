#include "network/api/DorroDataAPI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/ApiFixture.h"
#include "network/account/LoginAPI.h"
#include "network/wire/DorroEmptyReq.h"
#include "network/wire/DorroEmptyRes.h"

namespace {

using NetworkTests::EchoReq;
using NetworkTests::EchoRes;
using Solvane::Http::ContainerHandlers;
using Solvane::Http::DorroDataAPI;
using Solvane::Http::DorroEmptyReq;
using Solvane::Http::DorroEmptyRes;
using Solvane::Http::DorroResContainer;
using Solvane::Http::DorroResError;
using Solvane::Http::IDorroAPIOf;
using Solvane::Http::PayloadHandlers;

class DorroDataAPITest : public NetworkTests::ApiFixture {};

// Each form hands its success callback what it promises, from an answer that carries both a payload
// and, on the second path, an error.
TEST_F(DorroDataAPITest, EveryFormHandsItsCallbacksWhatItPromises) {
    answer("/api/ok", {{"payload", {{"text", "fine"}}}});
    answer("/api/bad", {{"payload", {{"text", "partial"}}}, {"errors", error(10001)}});
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) { heard.push_back(what); };
    const auto cancel = [&] { note("cancel"); };

    using Typed = std::shared_ptr<IDorroAPIOf<EchoReq, EchoRes>>;
    using TypedEmptyRes = std::shared_ptr<IDorroAPIOf<EchoReq, DorroEmptyRes>>;
    using TypedEmptyReq = std::shared_ptr<IDorroAPIOf<DorroEmptyReq, EchoRes>>;
    using Container = std::shared_ptr<DorroResContainer<EchoRes>>;
    using EmptyContainer = std::shared_ptr<DorroResContainer<DorroEmptyRes>>;

    DorroDataAPI::Post<EchoReq, EchoRes>(
        url("/api/ok"), EchoReq{"a"},
        {.onSuccess = [&](const Typed& api) { note("call:" + api->ResponsePayload()->text); },
         .onLogicalError = [&](const Typed&) { note("wrong"); },
         .onCancel = cancel});
    DorroDataAPI::Post<EchoReq>(
        url("/api/ok"), EchoReq{"b"},
        {.onSuccess = [&](const TypedEmptyRes& api) { note(api->ResponsePayload() ? "call" : "?"); },
         .onLogicalError = [&](const TypedEmptyRes&) { note("wrong"); },
         .onCancel = cancel});
    DorroDataAPI::Post<EchoRes>(
        url("/api/ok"),
        {.onSuccess = [&](const TypedEmptyReq& api) { note("call:" + api->ResponsePayload()->text); },
         .onLogicalError = [&](const TypedEmptyReq&) { note("wrong"); },
         .onCancel = cancel});
    DorroDataAPI::Post<EchoReq, EchoRes>(
        url("/api/ok"), EchoReq{"c"},
        {.onSuccess = [&](const Container& c) { note("container:" + c->payload->text); },
         .onLogicalError = [&](const Container&) { note("wrong"); },
         .onCancel = cancel});
    DorroDataAPI::Post<EchoReq>(url("/api/ok"), EchoReq{"d"},
                                {.onSuccess = [&](const EmptyContainer& c) { note(c ? "container" : "?"); },
                                 .onLogicalError = [&](const EmptyContainer&) { note("wrong"); },
                                 .onCancel = cancel});
    DorroDataAPI::Post<EchoRes>(
        url("/api/ok"), {.onSuccess = [&](const Container& c) { note("container:" + c->payload->text); },
                         .onLogicalError = [&](const Container&) { note("wrong"); },
                         .onCancel = cancel,
                         .onError = [&](const auto&, const auto&) { note("wrong"); }});
    DorroDataAPI::Post<EchoReq, EchoRes>(url("/api/bad"), EchoReq{"e"},
                                         {.onSuccess = [&](const std::optional<EchoRes>&) { note("wrong"); },
                                          .onLogicalError =
                                              [&](const DorroResError& e, const std::optional<EchoRes>& p) {
                                                  note("payload:" + std::to_string(e.code) + ":" + p->text);
                                              },
                                          .onCancel = cancel});
    DorroDataAPI::Post<EchoReq>(
        url("/api/ok"), EchoReq{"f"},
        {.onSuccess = [&](const std::optional<DorroEmptyRes>& p) { note(p ? "payload" : "?"); },
         .onLogicalError = [&](const DorroResError&, const std::optional<DorroEmptyRes>&) { note("wrong"); },
         .onCancel = cancel});
    DorroDataAPI::Post<EchoRes>(
        url("/api/ok"),
        {.onSuccess = [&](const std::optional<EchoRes>& p) { note("payload:" + p->text); },
         .onLogicalError = [&](const DorroResError&, const std::optional<EchoRes>&) { note("wrong"); },
         .onCancel = cancel});

    ASSERT_TRUE(until([&] { return heard.size() >= 9; }));
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"call", "call:fine", "call:fine", "container",
                                               "container:fine", "container:fine", "payload",
                                               "payload:10001:partial", "payload:fine"}));
    EXPECT_EQ(finishes, 9);
    EXPECT_TRUE(listener->events.empty());
}

TEST_F(DorroDataAPITest, WithoutALogicalErrorCallbackAnErrorReachesTheDefaultHandlersAlone) {
    answer("/api/bad", {{"errors", error(10001)}});
    bool succeeded = false;
    auto api = DorroDataAPI::Post<EchoReq, EchoRes>(
        url("/api/bad"), EchoReq{"a"},
        ContainerHandlers<EchoRes>{
            .onSuccess = [&](const std::shared_ptr<DorroResContainer<EchoRes>>&) { succeeded = true; }});
    ASSERT_TRUE(until([&] { return !api->MoveNext(); }));
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(api->OnLogicalError);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(api->FirstResError()->code, 10001);
}

TEST_F(DorroDataAPITest, LoginPostsItsRequestToTheLoginPath) {
    answer("/api/login", {{"payload", {{"text", "welcome"}}}});
    std::optional<EchoRes> result;
    auto api = Solvane::Login::LoginAPI::Login<EchoReq, EchoRes>(
        EchoReq{"me"}, [&](const std::optional<EchoRes>& res) { result = res; }, {}, {});
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    EXPECT_EQ(result->text, "welcome");
    EXPECT_EQ(api->Url(), url("/api/login"));
    const Json sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["container"]["payload"]["text"], "me");
    EXPECT_EQ(sent[0]["signature"], "valid");
}

}  // namespace

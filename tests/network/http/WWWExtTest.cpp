/*
 * Checks how a status number is read from error text, and what a SolvaneHttpException takes over
 * from the request it is built with. The first test is a plain table; the second sends a request
 * to a scripted server, steps frames until it is done, and then compares it with a request that
 * was never sent.
 */
#include "network/http/WWWExt.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Loop.h"
#include "engine/web/WebRequest.h"
#include "network/http/SolvaneHttpException.h"
#include "support/FrameStepping.h"
#include "support/TestServer.h"

namespace {

using Solvane::Http::SolvaneHttpException;
using Solvane::Http::Util::WWWExt;

TEST(WWWExtTest, StatusIsTheFirstWordOfTheErrorText) {
    // The number has to be a whole word, ended by a space or a colon: "500:Internal" gives 500,
    // but "12x Odd" gives 0, as do missing and empty texts.
    struct Case {
        std::optional<std::string> text;
        int status;
    } cases[] = {
        {std::nullopt, 0},
        {"404 Not Found", 404},
        {"503 Service Unavailable", 503},
        {"Service Unavailable", 0},
        {"500:Internal", 500},
        {"", 0},
        {"12x Odd", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WWWExt::ErrorStatusCode(c.text), c.status) << c.text.value_or("(none)");
    }
}

TEST(WWWExtTest, AFailedRequestBecomesAFailureWithItsAnswer) {
    Engine::Loop::BindMainThread();
    TestSupport::TestServer server;
    server.Script("/busy", {.status = 503, .headers = {{"Retry-After", "1"}}, .body = "later"});
    auto request = Engine::WebRequest::Get(server.Url("/busy"));
    request->Send();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(WWWExt::HasErrorStatusCode(*request));

    const SolvaneHttpException failure(SolvaneHttpException::Reason::ServerError, *request);
    EXPECT_STREQ(failure.what(), "503 Service Unavailable");
    EXPECT_EQ(failure.Url, server.Url("/busy"));
    EXPECT_EQ(failure.StatusCode, 503);
    EXPECT_TRUE(failure.HasResponse);
    EXPECT_EQ(std::string(failure.Response.begin(), failure.Response.end()), "later");
    // The server sent "Retry-After", so finding it in capitals shows that the lookup ignores case.
    EXPECT_EQ(failure.ResponseHeaders.at("RETRY-AFTER"), "1");
    EXPECT_EQ(failure.ToString(), "ServerError: 503 Service Unavailable(" + server.Url("/busy") + ")");

    auto unsent = Engine::WebRequest::Get(server.Url("/busy"));
    // Nothing was sent, so only the given message is there to report.
    const SolvaneHttpException early(SolvaneHttpException::Reason::Offline, "offline", *unsent);
    EXPECT_EQ(early.RawErrorMessage, "offline");
    EXPECT_TRUE(early.ResponseHeaders.empty());
    EXPECT_FALSE(early.HasResponse);
    EXPECT_EQ(early.StatusCode, 0);
}

}  // namespace

/*
 * Sends typed records through BasicAPI with a JSON and a MessagePack protocol, then checks what
 * the server received and how each request ended for its caller. Callbacks write into an Outcome,
 * while decoding failures bypass the caller and collect in the fixture's deserializeErrors. A test
 * therefore scripts an answer, sends, and waits with settle, which watches both places. The last
 * test uses the static JsonDataAPI instead, whose listeners and protocol outlive a single test and
 * have to be put back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "network/NetworkFixture.h"
#include "network/http/BasicAPI.h"
#include "network/http/DefaultJsonProtocol.h"
#include "network/http/DorroMsgPackProtocol.h"
#include "network/http/JsonDataAPI.h"
#include "network/wire/DorroResContainer.h"
#include "support/LogCapture.h"
#include "support/SettingOverrides.h"
#include "support/allocation/AllocationMeter.h"
#include "support/WireConfig.h"

namespace PlainClient {

struct Greeting {
    std::string text;
    std::int32_t count = 0;
    std::vector<std::int32_t> values;

    // The order of the fields here is the order in the JSON text, which a test below compares
    // character by character.
    SOLVANE_RECORD(Greeting, text, count, values)
};

}  // namespace PlainClient

namespace {

using nlohmann::json;
using PlainClient::Greeting;
using Solvane::Http::BasicAPI;
using Solvane::Http::Connection;
using Solvane::Http::DefaultJsonProtocol;
using Solvane::Http::DorroMsgPackProtocol;
using Solvane::Http::DorroResContainer;
using Solvane::Http::JsonDataAPI;
using Solvane::Http::SolvaneHttpException;
using TestSupport::ScriptedAnswer;

// What reached the caller of one request.
struct Outcome {
    // The optional is stored as received, so a null result counts as one entry and differs from a
    // callback that was not called.
    std::vector<std::optional<Greeting>> results;
    std::vector<SolvaneHttpException> errors;
    int cancels = 0;

    bool Ended() const { return !results.empty() || !errors.empty() || cancels > 0; }
};

// Gives each test one client per protocol and one shared list of decoding failures, with helpers
// that script answers and build callbacks recording into an Outcome.
class BasicAPITest : public NetworkTests::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        TestSupport::BindWireConfig();
        server().Command({{"cmd", "plain_clear"}});
        // Both clients report into the same list, so settle can watch one place whichever client a
        // test uses.
        json_->OnDeserializeError().Add(decodeFailures());
        msgpack_->OnDeserializeError().Add(decodeFailures());
    }

    Solvane::Signals::Delegate<SolvaneHttpException> decodeFailures() {
        return [this](const SolvaneHttpException& failure) { deserializeErrors.push_back(failure); };
    }

    static void answerJson(const std::string& path, const std::string& body, int status = 200) {
        ScriptedAnswer answer;
        answer.status = status;
        answer.headers = {{"Content-Type", "application/json"}};
        answer.body = body;
        server().Script(path, answer);
    }
    // The value travels to the server as JSON together with the name of the key to use. An answer
    // under "raw" is one the MessagePack client can decode; one under "payload" is not.
    static void answerMsgPack(const std::string& path, const json& value, const std::string& key = "raw") {
        server().Command({{"cmd", "plain_answer"}, {"path", path}, {"value", value}, {"key", key}});
    }
    // Returns the server's own reading of the requests, with fields such as `container`,
    // `content_type` and `error`, so the tests can check a MessagePack body without decoding it
    // themselves.
    static std::vector<json> plainRequests() {
        return server().Command({{"cmd", "plain_requests"}})["requests"].get<std::vector<json>>();
    }

    // The callbacks hold the Outcome by reference, so it must live until the request has ended.
    // That is why tests wait for the end before the Outcome goes out of scope.
    BasicAPI::ResultCallback<Greeting> onResult(Outcome& outcome) {
        return [&outcome](std::optional<Greeting> result) { outcome.results.push_back(std::move(result)); };
    }
    BasicAPI::ErrorCallback onError(Outcome& outcome) {
        return [&outcome](const SolvaneHttpException& error) { outcome.errors.push_back(error); };
    }
    BasicAPI::CancelCallback onCancel(Outcome& outcome) {
        return [&outcome] { ++outcome.cancels; };
    }

    // Until the caller heard of the request or a decoding failure was raised.
    bool settle(const Outcome& outcome, std::size_t failuresBefore = 0) {
        // A decoding failure calls none of the caller's callbacks, so waiting for the Outcome
        // alone would not notice it. With the default of 0, a failure left from an earlier request
        // satisfies the condition at once (1 > 0); clear the list first or pass its current size.
        return until([&] { return outcome.Ended() || deserializeErrors.size() > failuresBefore; });
    }

    std::shared_ptr<BasicAPI> json_ = BasicAPI::Create(std::make_shared<DefaultJsonProtocol>());
    std::shared_ptr<BasicAPI> msgpack_ = BasicAPI::Create(std::make_shared<DorroMsgPackProtocol>());
    std::vector<SolvaneHttpException> deserializeErrors;
};

// The envelope around a Greeting. The JSON library turns a braced list into an object when each
// element is a pair starting with a string, so `payload` becomes an object while {9, 10} stays an
// array.
const json kContainer = {{"ctag", nullptr},
                         {"status", 0},
                         {"errors", nullptr},
                         {"payload", {{"text", "back"}, {"count", 5}, {"values", {9, 10}}}}};

TEST_F(BasicAPITest, JsonRecordsGoOutAsJsonTextAndAnswersDecodeIntoTheResultRecord) {
    // The unknown field and the trailing newline are deliberate: neither may stop the answer from
    // decoding.
    answerJson("/json/greet", R"({"text":"back","count":5,"values":[9,10],"unknown":true})"
                              "\n");
    Outcome post;
    json_->Post<Greeting, Greeting>(server().Url("/json/greet"), Greeting{"hello", 2, {7}}, onResult(post),
                                    onError(post), onCancel(post));
    ASSERT_TRUE(settle(post));
    ASSERT_EQ(post.results.size(), 1u);
    ASSERT_TRUE(post.results[0].has_value());
    EXPECT_EQ(post.results[0]->text, "back");
    EXPECT_EQ(post.results[0]->values, (std::vector<std::int32_t>{9, 10}));

    Outcome empty;
    json_->Post<Greeting>(server().Url("/json/greet"), onResult(empty));
    Outcome get;
    json_->Get<Greeting>(server().Url("/json/greet"), onResult(get));
    ASSERT_TRUE(settle(empty) && settle(get));
    EXPECT_EQ(get.results.at(0)->count, 5);

    // The expected order is the post with a record, the post without one, then the GET.
    const auto requests = server().Received();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, R"({"text":"hello","count":2,"values":[7]})");
    EXPECT_EQ(requests[1].body, "null") << "a POST without a record";
    EXPECT_EQ(requests[2].method, "GET");
    for (const auto& request : requests) {
        EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=utf-8") << request.method;
    }
}

TEST_F(BasicAPITest, AnEmptyOrNullJsonAnswerIsANullResult) {
    // No body at all, a bare null, and a null surrounded by whitespace must each call the result
    // callback once with an empty optional, and none may count as a decoding failure.
    for (const char* body : {"", "null", " null\r\n"}) {
        SCOPED_TRACE(std::string("\"") + body + "\"");
        answerJson("/json/nothing", body);
        Outcome outcome;
        json_->Post<Greeting>(server().Url("/json/nothing"), onResult(outcome), onError(outcome));
        ASSERT_TRUE(settle(outcome));
        ASSERT_EQ(outcome.results.size(), 1u);
        EXPECT_FALSE(outcome.results[0].has_value());
    }
    EXPECT_TRUE(deserializeErrors.empty());
}

TEST_F(BasicAPITest, AnAnswerThatDoesNotDecodeIsRaisedOnceAsADecodeErrorAndNothingElseIsCalled) {
    struct Case {
        const char* name;
        const char* body;
        bool get;
    };
    // The cases break at different stages: text that does not parse, valid JSON that is not an
    // object, and an object whose `count` is a string where an integer is needed. The last one
    // takes the GET path.
    const Case cases[] = {
        {"not JSON, posted", "{\"text\": \"cut off", false},
        {"an array, posted", "[1, 2]", false},
        {"a wrong field type, posted", R"({"count": "three"})", false},
        {"not JSON, fetched", "<html>busy</html>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerJson("/json/bad", c.body);
        // settle compares against zero failures, so those of the previous case have to go before
        // the next request.
        deserializeErrors.clear();
        TestSupport::LogCapture log;
        Outcome outcome;
        const std::string url = server().Url("/json/bad");
        if (c.get) {
            json_->Get<Greeting>(url, onResult(outcome), onError(outcome), onCancel(outcome));
        } else {
            json_->Post<Greeting>(url, onResult(outcome), onError(outcome), onCancel(outcome));
        }
        ASSERT_TRUE(settle(outcome));
        // A few more frames give a second report or a late callback the chance to show up before
        // the counts are checked.
        Frames(3);
        ASSERT_EQ(deserializeErrors.size(), 1u);
        EXPECT_EQ(deserializeErrors[0].ErrorReason, SolvaneHttpException::Reason::DecodeError);
        EXPECT_EQ(deserializeErrors[0].Url, url);
        EXPECT_TRUE(deserializeErrors[0].InnerException);
        EXPECT_FALSE(outcome.Ended()) << "neither success, error nor cancel";
        EXPECT_EQ(log.Count("[http] DecodeError"), 1u);
    }
}

TEST_F(BasicAPITest, TransportFailuresAndCancellingReachTheCallersOwnCallbacks) {
    // The body would decode as a Greeting, so an empty result list shows that the status alone
    // sends the answer to the error callback.
    answerJson("/json/missing", R"({"text": "not this"})", 404);
    Outcome failed;
    json_->Get<Greeting>(server().Url("/json/missing"), onResult(failed), onError(failed));
    ASSERT_TRUE(settle(failed));
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_EQ(failed.errors[0].StatusCode, 404);
    EXPECT_TRUE(failed.results.empty());

    ScriptedAnswer slow;
    slow.body = "{}";
    // Far longer than the two frames before Cancel, so the request cannot finish by itself first.
    slow.delaySeconds = 30;
    server().Script("/json/slow", slow);
    Outcome cancelled;
    auto connection = json_->Post<Greeting>(server().Url("/json/slow"), onResult(cancelled),
                                            onError(cancelled), onCancel(cancelled));
    Frames(2);
    connection->Cancel();
    ASSERT_TRUE(settle(cancelled));
    EXPECT_EQ(cancelled.cancels, 1);
    EXPECT_TRUE(cancelled.results.empty() && cancelled.errors.empty());
    EXPECT_TRUE(deserializeErrors.empty());
}

TEST_F(BasicAPITest, AnAnswerOverTheLimitEndsOnTheCallersErrorPathWithMemoryBounded) {
    constexpr std::size_t kLimit = 256 * 1024;
    TestSupport::SettingOverrides settings;
    settings.Set("api.max_answer_bytes", std::to_string(kLimit));
    // The text around the filler takes 11 characters, 9 before it and 2 after. With a limit of
    // 262144 the filler is 262133 long and the body is exactly at the limit.
    const std::string atLimit = R"({"text":")" + std::string(kLimit - 11, 'x') + R"("})";
    ASSERT_EQ(atLimit.size(), kLimit);
    // Each oversized body is 8 MiB, 32 times the limit. With an announced length the excess is
    // known from the headers; a chunked answer gives no length, so there it shows only as the
    // bytes come in.
    const struct Case {
        const char* what;
        std::string body;
        bool chunked;
    } cases[] = {
        {"announced length", std::string(8 * 1024 * 1024, ' '), false},
        {"chunked, no length", std::string(8 * 1024 * 1024, ' '), true},
        {"at the limit", atLimit, false},
    };
    for (const Case& c : cases) {
        ScriptedAnswer answer;
        answer.body = c.body;
        answer.chunked = c.chunked;
        server().Script("/json/huge", answer);
        Outcome outcome;
        TestSupport::AllocationMeter meter;
        json_->Get<Greeting>(server().Url("/json/huge"), onResult(outcome), onError(outcome));
        ASSERT_TRUE(settle(outcome)) << c.what;
        // The limit is inclusive: a body of exactly kLimit bytes must decode normally, and the
        // checks for a refusal are skipped for it.
        if (c.body.size() <= kLimit) {
            ASSERT_EQ(outcome.results.size(), 1u) << c.what;
            EXPECT_EQ(outcome.results[0]->text.size(), kLimit - 11) << c.what;
            continue;
        }
        // Three times the limit is 786432 bytes, far below the 8388608 of the body, so a client
        // that buffered the whole answer before refusing it would fail here.
        EXPECT_LE(meter.PeakBytes(), 3 * kLimit) << c.what << ": what the refused answer held at most";
        EXPECT_TRUE(outcome.results.empty()) << c.what;
        ASSERT_EQ(outcome.errors.size(), 1u) << c.what;
        // A refusal counts as a network error with its own message, not as a decoding failure, so
        // it reaches the caller's error callback.
        EXPECT_EQ(outcome.errors[0].ErrorReason, SolvaneHttpException::Reason::NetworkError) << c.what;
        EXPECT_NE(std::string(outcome.errors[0].what()).find("larger than"), std::string::npos) << c.what;
    }
    EXPECT_TRUE(deserializeErrors.empty());
}

TEST_F(BasicAPITest, ARecordThatCannotBeWrittenCancelsBeforeTheFailureReachesTheCallerAndSendsNothing) {
    Outcome outcome;
    bool cancelledFirst = false;
    auto cancel = [&] { ++outcome.cancels; };
    try {
        // These two bytes are not valid UTF-8, so the record cannot be written as JSON text. The
        // exception comes out of Post itself, before any frame runs.
        json_->Post<Greeting, Greeting>(server().Url("/json/greet"), Greeting{"\xff\xfe", 0, {}},
                                        onResult(outcome), onError(outcome), cancel);
        ADD_FAILURE() << "the failure must reach the caller";
    } catch (const std::exception&) {
        // Read inside the handler: a count of 1 at this point proves that cancel ran before the
        // exception arrived here.
        cancelledFirst = outcome.cancels == 1;
    }
    EXPECT_TRUE(cancelledFirst);
    // Lets some frames pass, so that a request queued by mistake would have time to reach the
    // server.
    Frames(5);
    EXPECT_TRUE(server().Received().empty());
}

TEST_F(BasicAPITest, MessagePackRequestsAndAnswersUseTheConfiguredKeyItself) {
    answerMsgPack("/plain/greet", kContainer);
    Outcome posted;
    std::optional<DorroResContainer<Greeting>> answer;
    // The result type is the container, which onResult does not accept. This callback keeps the
    // answer itself and adds an empty entry to posted.results, so that settle sees the end.
    msgpack_->Post<Greeting, DorroResContainer<Greeting>>(
        server().Url("/plain/greet"), Greeting{"hello", 2, {7}},
        [&](std::optional<DorroResContainer<Greeting>> result) {
            answer = std::move(result);
            posted.results.emplace_back();
        },
        onError(posted));
    ASSERT_TRUE(settle(posted));
    ASSERT_TRUE(answer && answer->payload);
    EXPECT_FALSE(answer->HasError());
    EXPECT_EQ(answer->payload->text, "back");
    EXPECT_EQ(answer->payload->values, (std::vector<std::int32_t>{9, 10}));

    Outcome empty;
    // The path still answers with the container, here read as a bare Greeting. Only the end of the
    // call and the request it sent are used, not the content of the result.
    msgpack_->Post<Greeting>(server().Url("/plain/greet"), onResult(empty));
    answerMsgPack("/plain/doc", {{"text", "doc"}, {"count", 1}, {"values", json::array()}});
    Outcome fetched;
    msgpack_->Get<Greeting>(server().Url("/plain/doc"), onResult(fetched));
    ASSERT_TRUE(settle(empty) && settle(fetched));
    EXPECT_EQ(fetched.results.at(0)->text, "doc");

    const std::vector<json> requests = plainRequests();
    ASSERT_EQ(requests.size(), 3u);
    // Covers the two posts, which carry a container. The GET at index 2 is checked separately
    // below.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(requests[i]["error"].is_null()) << requests[i]["error"];
        EXPECT_FALSE(requests[i]["payload_key_reads"]) << "not under the API's derived key";
        EXPECT_EQ(requests[i]["content_type"], "application/x-msgpack");
        EXPECT_TRUE(requests[i]["container"].contains("sessionId"));
    }
    EXPECT_EQ(requests[0]["container"]["payload"], json({{"text", "hello"}, {"count", 2}, {"values", {7}}}));
    // Presence is asserted first because the entries are const, and reading a missing key from a
    // const JSON object with [] is not allowed.
    ASSERT_TRUE(requests[1]["container"].contains("payload"));
    EXPECT_TRUE(requests[1]["container"]["payload"].is_null()) << "a container with a null payload";
    EXPECT_EQ(requests[2]["method"], "GET");
    EXPECT_EQ(requests[2]["content_type"], "application/x-msgpack");
}

TEST_F(BasicAPITest, AMessagePackAnswerUnderTheDerivedKeyDoesNotDecode) {
    answerMsgPack("/plain/derived", kContainer, "payload");
    Outcome outcome;
    msgpack_->Post<DorroResContainer<Greeting>>(
        server().Url("/plain/derived"), [&](auto) { ++outcome.cancels; }, onError(outcome));
    ASSERT_TRUE(settle(outcome));
    Frames(3);
    ASSERT_EQ(deserializeErrors.size(), 1u);
    EXPECT_EQ(deserializeErrors[0].ErrorReason, SolvaneHttpException::Reason::DecodeError);
    EXPECT_FALSE(outcome.Ended());
}

TEST_F(BasicAPITest, TheJsonClientRelaysItsDecodingFailuresAndItsProtocolCanBeReplaced) {
    EXPECT_NE(std::dynamic_pointer_cast<DefaultJsonProtocol>(JsonDataAPI::Protocol()), nullptr);
    std::vector<SolvaneHttpException> relayed;
    // Kept in a variable because Remove needs the same delegate that was added.
    Solvane::Signals::Delegate<SolvaneHttpException> listener(
        [&](const SolvaneHttpException& failure) { relayed.push_back(failure); });
    JsonDataAPI::OnDeserializeError().Add(listener);

    answerJson("/json/bad", "{oops");
    Outcome outcome;
    JsonDataAPI::Get<Greeting>(server().Url("/json/bad"), onResult(outcome));
    // Waits on `relayed` instead of using settle, since the fixture listens only to its own two
    // clients and not to JsonDataAPI.
    const bool raised = until([&] { return !relayed.empty(); });
    // Removed before the assertion, which would leave the test on failure. The listener refers to
    // a local vector and must not stay registered after it is gone.
    JsonDataAPI::OnDeserializeError().Remove(listener);
    ASSERT_TRUE(raised);
    EXPECT_EQ(relayed[0].ErrorReason, SolvaneHttpException::Reason::DecodeError);

    const std::shared_ptr<Solvane::Http::IConnectionProtocol> original = JsonDataAPI::Protocol();
    JsonDataAPI::SetProtocol(std::make_shared<DorroMsgPackProtocol>());
    answerMsgPack("/plain/doc", {{"text", "doc"}, {"count", 1}, {"values", json::array()}});
    Outcome fetched;
    JsonDataAPI::Get<Greeting>(server().Url("/plain/doc"), onResult(fetched));
    const bool ended = settle(fetched);
    // The protocol is shared by all users of JsonDataAPI, so it is put back before any assertion
    // can end the test early.
    JsonDataAPI::SetProtocol(original);
    ASSERT_TRUE(ended);
    EXPECT_EQ(fetched.results.at(0)->text, "doc");
}

}  // namespace

/*
 * Runs the stage and content-announcement calls against prepared answers and checks which handler
 * runs and what it receives. A test sets the answer for a path with sample() or answer(), then
 * hands the call to end(), which supplies both handlers, waits until one has run and returns the
 * outcome. An errors entry or an unreadable stage list leads to onError, while a refusal written
 * in the payload still leads to onSuccess. The answer must be set before the call, and
 * sentPayload() is read after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/ServiceFixture.h"
#include "services/calls/contentopen/ContentsOpenService.h"
#include "services/calls/stageplay/StagePlayService.h"
#include "services/contentopen/ContentOpenRecord.h"

namespace {
namespace StagePlayServiceTests {

using Brevant::Data::Record::ContentOpen::ContentOpenRecord;
using Brevant::Data::Service::ContentOpen::ContentsOpenService;
using Brevant::Data::Service::StagePlay::StagePlayService;
using Brevant::Data::TypeMap::ContentOpen::AddContentTypeRes;
using Brevant::Data::TypeMap::ContentOpen::GetContentTypeList;
using Brevant::Data::TypeMap::StagePlay::AddStageIdRes;

// How a call of these two services ended: what onSuccess was handed, or that onError ran.
template <class Value>
struct Ended {
    std::optional<Value> value;
    bool failed = false;
};

class StagePlayServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Value is what the service hands to onSuccess. Where that is itself an optional response, the
    // result holds two layers: the outer one says that onSuccess ran, the inner one whether a
    // response came with it.
    template <class Value, class Call>
    static Ended<Value> end(const Call& call) {
        auto ended = std::make_shared<Ended<Value>>();
        bool done = false;
        call(
            [ended, &done](const auto& value) {
                ended->value = value;
                done = true;
            },
            [ended, &done] {
                ended->failed = true;
                done = true;
            });
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. If the
        // wait gives up, the result has no value and failed is false, which matches neither way of
        // ending.
        EXPECT_TRUE(until([&] { return done; }));
        return *ended;
    }

    // Whether the call reached onSuccess and whether it reached onError.
    template <class Value, class Call>
    static std::pair<bool, bool> reached(const Call& call) {
        const Ended<Value> ended = end<Value>(call);
        // has_value() looks at the outer layer alone, so an onSuccess that was handed an empty
        // response still counts as reached.
        return {ended.value.has_value(), ended.failed};
    }
};

TEST_F(StagePlayServiceTest, ThePlayedStagesArriveDecodedAndAnUnreadableListIsAnError) {
    sample(StagePlayService::UrlGetStageIdList);
    const auto read = end<std::vector<std::int32_t>>(
        [](auto onSuccess, auto onError) { StagePlayService::RequestGetStageIdList(onSuccess, onError); });
    EXPECT_EQ(read.value, (std::vector<std::int32_t>{3, 7}));

    // The list travels as text inside the payload. Here the payload itself is well formed and the
    // inner text "{oops" is what cannot be decoded, so onError has to run although the answer has
    // no errors entry.
    answer(StagePlayService::UrlGetStageIdList, {{"payload", {{"getStageIdList", "{oops"}}}});
    const auto unreadable = end<std::vector<std::int32_t>>(
        [](auto onSuccess, auto onError) { StagePlayService::RequestGetStageIdList(onSuccess, onError); });
    EXPECT_TRUE(unreadable.failed) << "not an empty list the caller would keep";
    EXPECT_FALSE(unreadable.value);

    answer(StagePlayService::UrlGetStageIdList, {{"errors", error(10001)}});
    EXPECT_TRUE((end<std::vector<std::int32_t>>([](auto onSuccess, auto onError) {
                     StagePlayService::RequestGetStageIdList(onSuccess, onError);
                 }).failed));
}

TEST_F(StagePlayServiceTest, ARegistrationTheServerRefusedStillReachesOnSuccess) {
    sample(StagePlayService::UrlAddStageId);
    const auto added = end<std::optional<AddStageIdRes>>([](auto onSuccess, auto onError) {
        StagePlayService::RequestRegisterStageId(42, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(StagePlayService::UrlAddStageId), Json({{"stageId", 42}}));
    // Both layers are tested before the double dereference below: first that onSuccess ran, then
    // that it was handed a response.
    ASSERT_TRUE(added.value && *added.value);
    // A refused registration is a 0 in the payload. No onError follows, so a caller has to ask
    // IsSuccess() to notice it.
    EXPECT_EQ((*added.value)->addStageId, 0);
    EXPECT_FALSE((*added.value)->IsSuccess());
}

TEST_F(StagePlayServiceTest, TheAnnouncedContentsArriveForTheCallerToDecode) {
    sample(ContentsOpenService::UrlGetContentTypeList);
    auto listed = end<std::optional<GetContentTypeList>>([](auto onSuccess, auto onError) {
        ContentsOpenService::RequestGetContentTypeList(onSuccess, onError);
    });
    ASSERT_TRUE(listed.value && *listed.value);
    // Unlike the stage list, which arrives as a vector, this response keeps its content types
    // encoded until the caller decodes them.
    EXPECT_EQ((*listed.value)->DecodeContentTypes(), (std::vector<std::int32_t>{4, 27}));

    sample(ContentsOpenService::UrlAddContentType);
    const auto added = end<std::optional<AddContentTypeRes>>([](auto onSuccess, auto onError) {
        ContentsOpenService::RequestAddContentType(27, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(ContentsOpenService::UrlAddContentType), Json({{"contentType", 27}}));
    ASSERT_TRUE(added.value && *added.value);
    EXPECT_TRUE((*added.value)->IsSuccess());
    // The answer gives a plain number; putting it in a record lets ToEnum() show that it names the
    // expected content type.
    ContentOpenRecord row;
    row.contentType = (*added.value)->addContentType;
    EXPECT_EQ(row.ToEnum(), ContentOpenRecord::ContentType::CrossVoice);
}

TEST_F(StagePlayServiceTest, EveryCallsLogicalErrorReachesOnErrorAlone) {
    // The three calls have different response types. Reducing each outcome to a pair of bools lets
    // them share one table and one expectation.
    struct ErrorCase {
        std::string path;
        std::function<std::pair<bool, bool>()> call;
    };
    const std::vector<ErrorCase> cases = {
        {StagePlayService::UrlAddStageId,
         [] {
             return reached<std::optional<AddStageIdRes>>([](auto onSuccess, auto onError) {
                 StagePlayService::RequestRegisterStageId(42, onSuccess, onError);
             });
         }},
        {ContentsOpenService::UrlGetContentTypeList,
         [] {
             return reached<std::optional<GetContentTypeList>>([](auto onSuccess, auto onError) {
                 ContentsOpenService::RequestGetContentTypeList(onSuccess, onError);
             });
         }},
        {ContentsOpenService::UrlAddContentType,
         [] {
             return reached<std::optional<AddContentTypeRes>>([](auto onSuccess, auto onError) {
                 ContentsOpenService::RequestAddContentType(27, onSuccess, onError);
             });
         }},
    };
    for (const ErrorCase& c : cases) {
        answer(c.path, {{"errors", error(10001)}});
        // The pair is (onSuccess ran, onError ran). Comparing both halves also catches an error
        // that reaches both handlers, which would give (true, true).
        EXPECT_EQ(c.call(), std::make_pair(false, true)) << c.path;
    }
}

}  // namespace StagePlayServiceTests
}  // namespace

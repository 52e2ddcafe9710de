/*
 * Drives the keyword filter through loading, judging, unloading, failure and restriction, against
 * a server whose lists hold one black word and one gray word. Answers arrive as frames are
 * stepped, so checks placed before and after Frames tell an immediate callback from a waiting one.
 * While the lists load there is room for one waiting text, and a load that ends, well or badly,
 * answers it. The callbacks write into one shared list, which makes their order and number
 * visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "network/AccountFixture.h"
#include "network/account/KeywordFilter.h"

namespace NetworkTests {
namespace {

using Solvane::GameLib::KeywordFilter;
using Result = KeywordFilter::Result;
using ::testing::ElementsAre;

class KeywordFilterTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        QuentaGameLib::Payment::initialize("test-payment-app", "test-payment-secret", {});
        server->SetKeywords({"禁止"}, {"微妙"});
    }

    // The callback keeps a reference to the vector and its own copy of the name, so the vector
    // must outlive every pending answer. The result is recorded as its number: in these tests 0 is
    // BLACK, 2 is OK and 3 is an error.
    KeywordFilter::OnComplete Keep(std::vector<std::string>& results, const std::string& name) {
        return [&results, name](Result result) {
            results.push_back(name + ":" + std::to_string(static_cast<int>(result)));
        };
    }

    std::vector<std::string> results;
};

TEST_F(KeywordFilterTest, LoadedListsJudgeEachText) {
    bool loaded = false;
    KeywordFilter::Load([&] { loaded = true; }, {});
    Frames(1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(plugin->IsCacheEnabled());
    const struct {
        const char* text;
        Result result;
    } cases[] = {{"禁止された言葉", Result::BLACK}, {"ちょっと微妙", Result::GRAY}, {"よろしく", Result::OK}};
    for (const auto& c : cases) {
        std::optional<Result> result;
        EXPECT_TRUE(KeywordFilter::Filter(c.text, [&](Result r) { result = r; }));
        Frames(1);
        EXPECT_EQ(result, c.result) << c.text;
    }
    // A judgement that fails has no error handler of its own. It comes back through the ordinary
    // callback as 3.
    plugin->InjectFailure("filterWithBase64EncodedString", 1000, QuentaGameLib::ErrorLevelType::Warning);
    KeywordFilter::Filter("よろしく", Keep(results, "failed"));
    Frames(1);
    EXPECT_THAT(results, ElementsAre("failed:3"));

    KeywordFilter::Unload();
    EXPECT_FALSE(plugin->IsCacheEnabled());
    // Unloading switches the plugin's cache off, yet the text is still judged and gives 2. Before
    // any load the same text would give 3.
    KeywordFilter::Filter("よろしく", Keep(results, "after unload"));
    Frames(1);
    EXPECT_THAT(results, ElementsAre("failed:3", "after unload:2")) << "the filter stays loaded";
}

TEST_F(KeywordFilterTest, OneTextWaitsForTheListsAndAnyFurtherOneIsAnErrorAtOnce) {
    KeywordFilter::Filter("よろしく", Keep(results, "before load"));
    // No frame has been stepped yet, so the callback must have run inside Filter itself.
    EXPECT_THAT(results, ElementsAre("before load:3")) << "no list, no judgement";

    KeywordFilter::Load({}, {});
    EXPECT_TRUE(KeywordFilter::Filter("禁止", Keep(results, "first")));
    // True does not promise a judgement. Both calls return it, but the first text holds the
    // waiting place and this one is answered with 3 during the call.
    EXPECT_TRUE(KeywordFilter::Filter("よろしく", Keep(results, "second")));
    EXPECT_THAT(results, ElementsAre("before load:3", "second:3"));
    // The load and a judgement take a frame each, so the waiting text needs two before its 0
    // arrives, after the refusal.
    Frames(2);
    EXPECT_THAT(results, ElementsAre("before load:3", "second:3", "first:0"));
}

TEST_F(KeywordFilterTest, AnEmptyTextWaitsLikeAnyOther) {
    KeywordFilter::Load({}, {});
    KeywordFilter::Filter("", Keep(results, "empty"));
    // This text is refused with 3, which shows that the one before it really holds the waiting
    // place. The waiting one is judged after the load and so comes last.
    KeywordFilter::Filter("よろしく", Keep(results, "second"));
    Frames(2);
    EXPECT_THAT(results, ElementsAre("second:3", "empty:2"));
}

TEST_F(KeywordFilterTest, ASecondLoadWhileLoadingIsIgnored) {
    std::vector<std::string> loads;
    KeywordFilter::Load([&] { loads.push_back("first"); }, {});
    // The second callback is dropped, not queued behind the first: only "first" is heard, and the
    // server is asked once.
    KeywordFilter::Load([&] { loads.push_back("second"); }, {});
    Frames(2);
    EXPECT_THAT(loads, ElementsAre("first"));
    EXPECT_EQ(plugin->CountOf("queryKeywordList"), 1u);

    KeywordFilter::Load([&] { loads.push_back("reload"); }, {});
    Frames(1);
    EXPECT_THAT(loads, ElementsAre("first", "reload")) << "an ended load may be made again";
}

TEST_F(KeywordFilterTest, AFailedLoadKeepsItsErrorAndAnswersTheWaitingText) {
    plugin->InjectFailure("queryKeywordList", 1000, QuentaGameLib::ErrorLevelType::Warning);
    std::optional<std::int32_t> failed;
    KeywordFilter::Load({}, [&](std::int32_t code, const std::string&) { failed = code; });
    // The failed load settles this text too. It gets 3 in the same frame in which the load's error
    // handler hears 1000, so a caller is not left waiting for lists that did not come.
    KeywordFilter::Filter("よろしく", Keep(results, "waiting"));
    Frames(1);
    EXPECT_EQ(failed, 1000);
    EXPECT_EQ(KeywordFilter::ErrorCode(), 1000);
    EXPECT_EQ(KeywordFilter::ErrorDescription(), "injected failure of queryKeywordList");
    EXPECT_THAT(results, ElementsAre("waiting:3"));
    KeywordFilter::Filter("よろしく", Keep(results, "later"));
    EXPECT_THAT(results, ElementsAre("waiting:3", "later:3"));
}

TEST_F(KeywordFilterTest, ARestrictedPlayerHasNoTextJudged) {
    KeywordFilter::Load({}, {});
    Frames(1);
    plugin->SetRestricted("chat", true);
    EXPECT_TRUE(KeywordFilter::IsRestricted());
    // False means that the callback will not be called. The restriction wins even though the lists
    // are loaded, and the text does not reach the plugin.
    EXPECT_FALSE(KeywordFilter::Filter("よろしく", Keep(results, "restricted")));
    Frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(plugin->CountOf("filterWithBase64EncodedString"), 0u);
}

}  // namespace
}  // namespace NetworkTests

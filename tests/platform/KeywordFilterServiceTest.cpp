#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/PaymentFixture.h"
#include "platform/quenta/KeywordFilterService.h"

namespace PlatformTests {
namespace {

using QuentaGameLib::KeywordFilter::Result;
using QuentaGameLib::KeywordFilter::Service;

class KeywordFilterServiceTest : public PaymentFixture {
protected:
    std::optional<Result> filter(const std::string& text) {
        std::optional<Result> result;
        Service::Filter(text, [&](Result r) { result = r; });
        Frames(1);
        return result;
    }
};

TEST_F(KeywordFilterServiceTest, TextsAreJudgedAgainstTheListsOnceTheyAreLoaded) {
    QuentaGameLib::Payment::initialize("app", "app-secret", {});
    server->SetKeywords({"禁止語"}, {"微妙"});
    EXPECT_EQ(filter("こんにちは"), Result::ERROR) << "no list yet";

    bool loaded = false;
    Service::UpdateKeywordList([&] { loaded = true; }, {});
    Frames(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(filter("これは禁止語です"), Result::BLACK);
    EXPECT_EQ(filter("少し微妙かも"), Result::GRAY);
    EXPECT_EQ(filter("こんにちは"), Result::OK);
    EXPECT_EQ(filter(""), Result::OK);
    // The text travels as the Base64 of its UTF-8 bytes.
    EXPECT_EQ(plugin->Calls().back().arguments.at(0), "");
    filter("ab");
    EXPECT_EQ(plugin->Calls().back().arguments.at(0), "YWI=");
}

TEST_F(KeywordFilterServiceTest, StatusesOutsideTheThreeAndFailuresAreErrors) {
    QuentaGameLib::Payment::initialize("app", "app-secret", {});
    Service::UpdateKeywordList({}, {});
    Frames(1);
    struct Case {
        const char* answer;
        Result result;
    };
    const Case cases[] = {
        {R"({"filter_status": "0"})", Result::BLACK},
        {R"({"filter_status": 1})", Result::GRAY},
        {R"({"filter_status": "2"})", Result::OK},
        {R"({"filter_status": "3"})", Result::ERROR},
        {R"({"filter_status": -1})", Result::ERROR},
        {R"({"filter_status": "x"})", Result::BLACK},
        {R"([])", Result::ERROR},
    };
    for (const Case& c : cases) {
        plugin->ScriptAnswerText("filterWithBase64EncodedString", c.answer);
        EXPECT_EQ(filter("text"), c.result) << c.answer;
    }
    plugin->InjectFailure("filterWithBase64EncodedString", 1000, QuentaGameLib::ErrorLevelType::Warning);
    EXPECT_EQ(filter("text"), Result::ERROR);
}

TEST_F(KeywordFilterServiceTest, RestrictionsAndTheCacheSwitch) {
    EXPECT_FALSE(Service::isRestricted("chat"));
    plugin->SetRestricted("chat", true);
    EXPECT_TRUE(Service::isRestricted("chat"));
    EXPECT_FALSE(Service::isRestricted("profile"));
    Service::SetCacheEnabled(true);
    EXPECT_TRUE(plugin->IsCacheEnabled());
    Service::SetCacheEnabled(false);
    EXPECT_FALSE(plugin->IsCacheEnabled());
}

}  // namespace
}  // namespace PlatformTests

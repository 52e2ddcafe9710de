/*
 * Parses the addresses that open the app and follows them to the listeners that asked for them.
 * The first two tests hand addresses straight to a DefaultCustomUrl and read the query back. The
 * others go through OpenUrlReceiver: listeners are granted under a key, the receiver is
 * registered, and an address arrives at launch, by native message or by a direct call, while a
 * return to the front brings none. What listeners hear is written down as text, so one comparison
 * covers the number of calls, their order and their content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "foundation/customurl/CustomUrl.h"
#include "foundation/customurl/DefaultCustomUrl.h"
#include "framework/base/OpenUrlReceiver.h"
#include "platform/NativeMessage.h"
#include "support/EngineFixture.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::PellamMC::CustomUrlScheme::CustomUrl;
using Brevant::Core::PellamMC::CustomUrlScheme::DefaultCustomUrl;
using Brevant::Core::PellamMC::CustomUrlScheme::OpenUrlReceiver;
using ::testing::ElementsAre;

TEST(CustomUrlTest, TheQueryIsReadPieceByPieceDecodedWithLaterNamesWinning) {
    struct Case {
        const char* address;
        std::map<std::string, std::string> query;
    };
    // `bare` has no equals sign and gives no entry, the empty piece in `&&` is dropped, and `=x`
    // is kept under an empty name. Only the first equals sign splits a piece, so `k=a=b` reads as
    // `a=b`. `%G1` and the cut-off `%4` are not valid escapes and stay as written. The fragment is
    // cut at `#`, so `a` is `1`.
    const std::vector<Case> cases{
        {"brevant://auth?oauth_token=t1&oauth_verifier=v1", {{"oauth_token", "t1"}, {"oauth_verifier", "v1"}}},
        {"brevant://auth?bare&a=1&&=x", {{"a", "1"}, {"", "x"}}},
        {"brevant://auth?a=1&a=2", {{"a", "2"}}},
        {"brevant://auth?k=a=b", {{"k", "a=b"}}},
        {"brevant://auth?n=%E3%81%82+b%2Fc&bad=%G1%4", {{"n", "\xE3\x81\x82 b/c"}, {"bad", "%G1%4"}}},
        {"brevant://auth?a=1#frag=2", {{"a", "1"}}},
        {"brevant://auth", {}},
    };
    for (const Case& c : cases) {
        DefaultCustomUrl url;
        url.OnOpenUrl(c.address);
        EXPECT_TRUE(url.IsFromUrl()) << c.address;
        EXPECT_EQ(url.GetUrl(), c.address);
        // Collecting into a map makes the comparison independent of the order in which the names
        // are listed.
        std::map<std::string, std::string> read;
        for (const std::string& name : url.GetQueryNames()) {
            read[name] = url.GetQuery(name);
        }
        EXPECT_EQ(read, c.query) << c.address;
        EXPECT_EQ(url.HasQuery(), !c.query.empty()) << c.address;
        EXPECT_EQ(url.GetQuery("absent"), "") << c.address;
    }
}

// An install-attribution link carries the app's own link: its arguments join where the outer address
// names none of its own.
TEST(CustomUrlTest, ANestedLinksArgumentsJoinWhereTheOuterAddressHasNone) {
    DefaultCustomUrl url;
    url.OnOpenUrl("brevant://open?b=outer&adjust_deeplink=brevant%3A%2F%2Fx%3Fa%3Dinner%26b%3Dinner");
    EXPECT_EQ(url.GetQuery("a"), "inner");
    EXPECT_EQ(url.GetQuery("b"), "outer");
    DefaultCustomUrl plain;
    // A nested link without a query adds no names, and the argument that carried it stays listed.
    plain.OnOpenUrl("brevant://open?adjust_deeplink=brevant%3A%2F%2Fx");
    EXPECT_THAT(plain.GetQueryNames(), ElementsAre("adjust_deeplink"));

    // Reading an empty address resets the from-URL state but leaves the earlier query in place,
    // which is why the copy can still answer `a` with `inner`.
    url.OnOpenUrl("");
    EXPECT_FALSE(url.IsFromUrl()) << "an empty read holds no address";
    const auto copy = url.Clone();
    EXPECT_EQ(copy->GetQuery("a"), "inner") << "a copy is of the same kind and holds the same query";
}

class OpenUrlReceiverTest : public TestSupport::EngineFixture {
protected:
    // Every call of the key's listener: the address it was handed, empty when none was held.
    std::vector<std::string>& listen(const std::string& key) {
        // References into a std::map stay valid when other keys are added, so a listener may hold
        // on to its vector until the entry itself is erased.
        std::vector<std::string>& heard = calls[key];
        OpenUrlReceiver::Grant(key, [&heard](const CustomUrl& url) {
            // The token is appended to show that the query is already parsed when the listener
            // runs.
            heard.push_back(url.IsFromUrl() ? url.GetUrl() + " token=" + url.GetQuery("oauth_token") : "");
        });
        return heard;
    }
    static void start() {
        OpenUrlReceiver::RegisterReceiver();
        Frames(1);
    }

    std::map<std::string, std::vector<std::string>> calls;
};

TEST_F(OpenUrlReceiverTest, ALaunchAddressReachesItsKeysListenerAndAPlainStartNotifiesNone) {
    std::vector<std::string>& heard = listen("twitter-auth");
    // The listener and the address are both in place before start() registers the receiver, so
    // neither call may depend on a registered one.
    OpenUrlReceiver::SetLaunchUrl("brevant://auth?oauth_token=t1");
    start();
    EXPECT_THAT(heard, ElementsAre("brevant://auth?oauth_token=t1 token=t1"));

    // The restart has to come before clear(), which destroys the vector that `heard` and the first
    // listener refer to. It must also drop that listener, because Grant keeps the first one of a
    // key and would ignore the new one.
    RestartSession();
    calls.clear();
    std::vector<std::string>& none = listen("twitter-auth");
    start();
    EXPECT_TRUE(none.empty());
}

TEST_F(OpenUrlReceiverTest, AReturnToTheFrontNotifiesEveryListenerOnceAfterItsDelayHoldingNoAddress) {
    start();
    std::vector<std::string>& first = listen("a");
    std::vector<std::string>& second = listen("b");
    // Going to the background and coming back are two calls; the listeners are still silent right
    // after the second.
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    EXPECT_TRUE(first.empty()) << "the re-read waits";
    Frames(3);
    // One empty entry shows both things at once: a single call, and no address held.
    EXPECT_THAT(first, ElementsAre(""));
    EXPECT_THAT(second, ElementsAre(""));
}

// The native side delivers by the object's name; the delivery takes the place of the re-read the return
// to the front would have made.
TEST_F(OpenUrlReceiverTest, ANativeDeliveryNotifiesAtOnceAndCancelsThePendingReRead) {
    start();
    std::vector<std::string>& heard = listen("twitter-auth");
    Engine::Application::NotifyPause(true);
    // The message is handled inside the call, since the listener's record is checked before
    // another frame runs.
    ASSERT_TRUE(Platform::SendNativeMessage(OpenUrlReceiver::ObjectName, OpenUrlReceiver::OpenUrlMethod,
                                            "brevant://auth?oauth_token=t2"));
    EXPECT_THAT(heard, ElementsAre("brevant://auth?oauth_token=t2 token=t2"));
    // Enough frames for a further notification to show up as a second entry.
    Frames(5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(OpenUrlReceiverTest, GrantKeepsTheFirstListenerAndAKeyRevokedDuringARoundIsSkipped) {
    std::vector<std::string> order;
    OpenUrlReceiver::Grant("a", [&order](const CustomUrl&) {
        order.emplace_back("a");
        // Revoking `b` from inside `a` changes the listeners while a round is running. `b` comes
        // later in that round and must already be skipped.
        OpenUrlReceiver::Revoke("b");
    });
    OpenUrlReceiver::Grant("a", [&order](const CustomUrl&) { order.emplace_back("second a"); });
    OpenUrlReceiver::Grant("b", [&order](const CustomUrl&) { order.emplace_back("b"); });
    // A null listener is accepted here and must not break the round that reaches it.
    OpenUrlReceiver::Grant("c", nullptr);
    start();
    OpenUrlReceiver::Instance()->OnOpenUrl("brevant://x");
    // A single `a` also shows that the second grant for the same key was ignored and that start()
    // without a launch address notified nobody.
    EXPECT_THAT(order, ElementsAre("a"));
    order.clear();
    OpenUrlReceiver::Instance()->OnOpenUrl("brevant://x");
    EXPECT_THAT(order, ElementsAre("a")) << "b stays revoked";
    OpenUrlReceiver::Grant("c", [&order](const CustomUrl&) { order.emplace_back("c"); });
    OpenUrlReceiver::Instance()->OnOpenUrl("brevant://x");
    // `order` was not cleared before this round: the first `a` belongs to the previous one, the
    // last two entries to this one.
    EXPECT_THAT(order, ElementsAre("a", "a", "c")) << "the empty listener was dropped, so c could be granted";
}

TEST_F(OpenUrlReceiverTest, ASecondReceiverRemovesItselfAndTheFirstStays) {
    start();
    OpenUrlReceiver* first = OpenUrlReceiver::Instance();
    Engine::SceneObject* other = Engine::SceneObject::Create("OtherReceiver");
    other->AddComponent<OpenUrlReceiver>();
    Frames(2);
    EXPECT_EQ(OpenUrlReceiver::Instance(), first);
    // The whole object goes, not just the component, so the name can no longer be found.
    EXPECT_EQ(Engine::SceneObject::Find("OtherReceiver"), nullptr);
}

}  // namespace
}  // namespace FrameworkTests

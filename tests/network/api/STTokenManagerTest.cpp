#include "network/api/STTokenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/locator/SolvaneRootObject.h"
#include "network/TokenFixture.h"

namespace {

using Solvane::Akamai::STToken;
using Solvane::Akamai::STTokenManager;

class STTokenManagerTest : public NetworkTests::TokenFixture {
protected:
    static int childrenNamed(const std::string& name) {
        int count = 0;
        for (Engine::Transform* child :
             Solvane::Common::SolvaneRootObject::Instance()->GetTransform()->Children()) {
            count += child->Name() == name ? 1 : 0;
        }
        return count;
    }

    // A new run: the world and the singletons are gone, the preference store is read from its file again.
    void restart() {
        ASSERT_TRUE(Engine::Preferences::Save());
        RestartSession();
    }
};

TEST_F(STTokenManagerTest, TheManagerLivesOnItsOwnChildOfTheLibraryRoot) {
    Engine::Ref<STTokenManager> manager = STTokenManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetSceneObject()->Name(), "akamai-shorttime-token");
    EXPECT_EQ(manager->GetTransform()->Parent(),
              Solvane::Common::SolvaneRootObject::Instance()->GetTransform());
    EXPECT_EQ(STTokenManager::Instance().Get(), manager.Get());
    EXPECT_EQ(childrenNamed("akamai-shorttime-token"), 1);
}

TEST_F(STTokenManagerTest, AnObjectOfThatNameAlreadyBelowTheRootIsTakenOver) {
    // A manager that finds its object taken would otherwise be none, and every renewal would silently
    // do nothing.
    Engine::SceneObject* existing = Engine::SceneObject::Create(
        "akamai-shorttime-token", Solvane::Common::SolvaneRootObject::Instance()->GetTransform());
    Engine::Ref<STTokenManager> manager = STTokenManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetSceneObject(), existing);
    EXPECT_EQ(childrenNamed("akamai-shorttime-token"), 1);
}

TEST_F(STTokenManagerTest, TheTokenIsStoredAsTextAndReadBackAfterARestart) {
    const STToken token = tokenExpiringAt(kDeviceNow + 600, "first");
    storeToken(token);
    EXPECT_EQ(Engine::Preferences::GetString(kTokenKey), token.ToString());

    restart();
    ASSERT_TRUE(storedToken());
    EXPECT_EQ(storedToken()->ToString(), token.ToString());

    STTokenManager::Instance()->SetToken(std::nullopt);
    EXPECT_FALSE(storedToken());
    EXPECT_FALSE(Engine::Preferences::HasKey(kTokenKey));
    restart();
    EXPECT_FALSE(storedToken());
}

TEST_F(STTokenManagerTest, AStoredTextThatDoesNotParseReadsAsAnExpiredToken) {
    Engine::Preferences::SetString(kTokenKey, "not a token");
    ASSERT_TRUE(storedToken());
    EXPECT_EQ(storedToken()->exp, 0);
    EXPECT_TRUE(storedToken()->IsExpired());
}

TEST_F(STTokenManagerTest, AValidTokenIsAnsweredAtOnceAndAnExpiredOneIsRenewed) {
    const STToken valid = tokenExpiringAt(kDeviceNow + 1, "valid");
    storeToken(valid);
    std::vector<std::string> answered;
    const auto note = [&answered](const std::string& text) { answered.push_back(text); };
    STTokenManager::GetToken(note);
    EXPECT_EQ(answered, std::vector<std::string>{valid.ToString()});

    // Expired by the device's clock the moment the clock reaches exp.
    storeToken(tokenExpiringAt(kDeviceNow, "old"));
    const STToken renewed = tokenExpiringAt(kDeviceNow + 600, "new");
    issue(renewed);
    Engine::RoutineHandle renewal = STTokenManager::GetToken(note);
    EXPECT_FALSE(Engine::Preferences::HasKey(kTokenKey));  // the old one is dropped before the request
    ASSERT_TRUE(until([&] { return !renewal.IsRunning(); }));
    EXPECT_EQ(answered, (std::vector<std::string>{valid.ToString(), renewed.ToString()}));
    EXPECT_EQ(Engine::Preferences::GetString(kTokenKey), renewed.ToString());
    EXPECT_EQ(tokenRequests(), 1u);
}

}  // namespace

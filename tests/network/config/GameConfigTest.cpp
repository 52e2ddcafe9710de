/*
 * Checks the configuration objects for login, attribution and crash reports against the sources
 * they read: settings, the active environment and the device's preferences. The tests change a
 * source and ask again, which shows whether an object keeps its first answer, as the crypto key
 * does, or follows the source, as the attribution environment does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "network/account/FennisoftIdDefaultConfig.h"
#include "network/config/AdjustConfig.h"
#include "network/config/CrashReportConfig.h"
#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineProd.h"
#include "network/config/LoginCryptoConfig.h"
#include "network/wire/Hash.h"
#include "support/SettingOverrides.h"
#include "support/TempDir.h"
#include "support/WireConfig.h"

namespace NetworkTests {
namespace {

using Brevant::Core::Config::EnvironmentDefine;

// The game's configuration reads its secrets from settings.
class GameConfigTest : public ::testing::Test {
protected:
    // Production is bound anew for each test, so the redirect made in one does not reach the next.
    void SetUp() override {
        Engine::Preferences::UseFolder(preferences.Path());
        EnvironmentDefine::Bind(std::make_shared<Brevant::Core::Config::EnvironmentDefineProd>());
        TestSupport::BindWireConfig();
    }
    void setting(const std::string& key, const std::string& value) { settings.Set(key, value); }

    TestSupport::TempDir preferences;
    TestSupport::SettingOverrides settings;
};

TEST_F(GameConfigTest, CryptoKeyIsWorkedOutOnceAndKept) {
    Brevant::Core::Config::LoginCryptoConfig config;
    const std::string first = config.CryptoKey();
    EXPECT_EQ(first.size(), 16u);
    // The seed changes after the first call, so an equal key from the same object shows that it
    // was kept.
    setting("crypto.crypto_key_seed", "otherSd8");
    EXPECT_EQ(config.CryptoKey(), first);
    EXPECT_NE(Brevant::Core::Config::LoginCryptoConfig().CryptoKey(), first) << "a new one reads the seed again";
}

TEST_F(GameConfigTest, AttributionGoesToTheSandboxOnceRedirected) {
    // One object is asked before and after the redirect: it looks at the environment at each call
    // and not when it is made.
    Brevant::Core::Config::AdjustConfig config;
    EXPECT_EQ(config.GetAdjustEnvironment(), Platform::AttributionEnvironment::Production);
    ASSERT_TRUE(EnvironmentDefine::Redirect());
    EXPECT_EQ(config.GetAdjustEnvironment(), Platform::AttributionEnvironment::Sandbox);
}

TEST_F(GameConfigTest, AttributionSecretsAreSetNumbersAndAMalformedOneReadsAsUnset) {
    setting("attribution.secret_id", "7");
    // This number does not fit in 32 bits, so it also shows that the full 64-bit range is read.
    setting("attribution.info1", "9876543210");
    // The whole text has to be a number: "12ab" does not read as 12, nor the empty text as 0.
    setting("attribution.info2", "12ab");
    setting("attribution.info3", "");
    Brevant::Core::Config::AdjustConfig config;
    EXPECT_EQ(config.GetSecretId(), std::optional<std::int64_t>(7));
    EXPECT_EQ(config.GetInfo1(), std::optional<std::int64_t>(9876543210));
    EXPECT_EQ(config.GetInfo2(), std::nullopt);
    EXPECT_EQ(config.GetInfo3(), std::nullopt);
}

TEST_F(GameConfigTest, CrashReportAccountIdIsKeptUnderTheGamesKey) {
    Brevant::Core::Config::CrashReportConfig config;
    config.SetUserId("user-42");
    // The entry is read by its literal name, since an id kept under one name would not be found
    // under another.
    EXPECT_EQ(Engine::Preferences::GetString("Solvane.CrashReport.PPNameForUserId"), "user-42");
    EXPECT_EQ(config.GetUserId(), "user-42");
}

// Base64 may hold "/", which a preference name cannot; the entry's name swaps it for "!".
TEST_F(GameConfigTest, TheMakersIdEntryIsTheHashedInputWithoutSlashes) {
    std::string input;
    std::string plain;
    // Tries numbered inputs until a hash contains a slash; without one the swap would go untested.
    // The empty start value contains none, so at least one hash is made.
    for (int i = 0; plain.find('/') == std::string::npos; ++i) {
        input = "TestFennisoftId" + std::to_string(i);
        plain = Solvane::Crypto::Hash::HashString(input, 0);
    }
    setting("fennisoft.preference_key_input", input);
    const std::string key = Solvane::GameLib::Login::FennisoftIdDefaultConfig().GetAndroidPreferenceKey();
    // The swap is one character for one. Equal lengths also keep the index into the plain hash
    // within bounds in the loop below.
    ASSERT_EQ(key.size(), plain.size());
    EXPECT_EQ(key.find_first_of("/*?"), std::string::npos);
    for (std::size_t i = 0; i < key.size(); ++i) {
        EXPECT_EQ(key[i], plain[i] == '/' ? '!' : plain[i]) << i;
    }
}

}  // namespace
}  // namespace NetworkTests

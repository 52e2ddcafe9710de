/*
 * Checks which culture is current and when it is stored, which folder a message catalog is read
 * from, and how long a catalog is kept. The fixture supplies catalogs whose text for one id
 * differs, so the text that comes back tells which file was read. Culture and scene matter when a
 * catalog is created; afterwards the cache answers by domain until it is cleared. That is why the
 * tests clear the catalogs between a change and the lookup that should show it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/LocalizationFixture.h"
#include "foundation/config/LocalizeConfigDefault.h"
#include "foundation/text/LocalizeUtil.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Localizer::LocalizeUtil;
using Engine::Preferences;
using Solvane::Localize::LocalizedManager;
using Solvane::Localize::T;

class LocalizationTest : public TestSupport::LocalizationFixture {};

TEST_F(LocalizationTest, FirstRequestFixesTheConfiguredCultureAndStoresIt) {
    EXPECT_FALSE(Preferences::HasKey("current_culture"));
    EXPECT_EQ(LocalizedManager::GetCurrentLanguageCulture().name, "ja-JP");
    // The same culture with an underscore, the form the catalog folders are named in, as in
    // ja_JP/LC_MESSAGES.
    EXPECT_EQ(LocalizedManager::GetCurrentLanguageIdentificationCode(), "ja_JP");
    Preferences::Reload();  // saved at once, not only kept in memory
    EXPECT_EQ(Preferences::GetString("current_culture"), "ja-JP");
}

TEST_F(LocalizationTest, StoredCultureWinsAndChangingItKeepsCachedCatalogs) {
    // The value has to be stored before the first culture request, since that request settles the
    // current culture.
    Preferences::SetString("current_culture", "en-US");
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kDownloadedText) << "the en_US catalog";

    // With the key removed, any write by the next call would show up as the key being back.
    Preferences::DeleteKey("current_culture");
    LocalizedManager::SetCurrentLanguageCulture("en-US");
    EXPECT_FALSE(Preferences::HasKey("current_culture"))
        << "setting the current culture again writes nothing";
    LocalizedManager::SetCurrentLanguageCulture("ja-JP");
    EXPECT_EQ(Preferences::GetString("current_culture"), "ja-JP");
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kDownloadedText) << "cached catalogs are not reloaded";
    // The cache goes by domain and not by culture, so the en_US catalog answers under ja-JP until
    // this call.
    T::ClearAllCatalogs();
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kShippedText);
}

TEST_F(LocalizationTest, FolderFollowsTheSceneActiveWhenTheCatalogIsCreated) {
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kShippedText);
    EnterScene("SceneHome");
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kShippedText)
        << "a catalog made on the title keeps serving";
    // Entering a scene alone changes no text. The folder is picked again only when the next Get
    // has to create a catalog: downloaded texts in SceneHome, shipped ones in SceneLoading.
    T::ClearAllCatalogs();
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kDownloadedText);
    EnterScene("SceneLoading");
    T::ClearAllCatalogs();
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kShippedText);
}

TEST_F(LocalizationTest, TheCollectionBookFromTheTitleReadsTheShippedTexts) {
    // A fresh device opens the book before its first login, which is what brings the downloaded texts.
    EnterScene("SceneCollectionBook");
    T::ClearAllCatalogs();
    EXPECT_EQ(T::Get()->GetString("Network_0013"), kShippedText);
}

TEST_F(LocalizationTest, CacheKeepsOneCatalogPerDomainUntilCleared) {
    std::shared_ptr<T> first = T::Get();
    EXPECT_EQ(T::Get("messages"), first);
    EXPECT_EQ(T::Get("/ignored/once/cached", "messages"), first) << "the directory only matters on creation";
    T::ClearCatalog("other");
    EXPECT_EQ(T::Get(), first) << "clearing a domain that is not cached does nothing";
    T::ClearCatalog();
    // The pointer held in first keeps the old catalog alive, so the new one cannot get the same
    // address and the comparison means something.
    EXPECT_NE(T::Get(), first);
}

TEST_F(LocalizationTest, LocalizeUtilTurnsBackslashNIntoLineBreaks) {
    EXPECT_EQ(LocalizeUtil::GetString("Test_0001"), "一行目\n二行目");
    EXPECT_EQ(T::Get()->GetString("Test_0001"), "一行目\\n二行目")
        << "the catalog itself keeps the text as typed";
    EXPECT_EQ(LocalizeUtil::GetString("Test_0002", 9), "ハート9個");
    // A text with a broken placeholder is returned unformatted instead of failing, so the 9 does
    // not appear in it.
    EXPECT_EQ(LocalizeUtil::GetString("Test_0003", 9), "残り{0}個 {") << "stray brace: shown as written";
    EXPECT_EQ(LocalizeUtil::GetPluralString("DateTime_0004", 3, 3), "残り3日");
    // An id without an entry comes back as its own text.
    EXPECT_EQ(LocalizeUtil::GetString("Network_9999"), "Network_9999");
}

TEST_F(LocalizationTest, MissingCatalogFailsNamingTheDirectory) {
    // Caught by hand because the exact message is compared. It names the directory but not the
    // domain.
    try {
        T::Get("/no/such/folder", "absent");
        ADD_FAILURE() << "created a catalog without a file";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can not find MO file name in locale directory \"/no/such/folder\".");
    }
}

TEST_F(LocalizationTest, DamagedCatalogIsLoggedOnceAndScreensShowTheirLabels) {
    fs::path file = ShippedFolder() / "ja_JP/LC_MESSAGES/messages.mo";
    // Half of the file is cut off, so it is still found and opened but cannot be read as a whole
    // catalog.
    fs::resize_file(file, fs::file_size(file) / 2);
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    EXPECT_EQ(LocalizeUtil::GetString("Network_0013"), "Network_0013");
    // The second lookup must add no error of its own: the failure is logged for the first one and
    // not repeated.
    EXPECT_EQ(LocalizeUtil::GetString("Test_0002", 1), "Test_0002");
    // The sink writes to a local vector, so it is taken out before the assertion below, which may
    // leave the test early.
    Engine::Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged message catalog"), std::string::npos);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos);
}

TEST_F(LocalizationTest, LibraryDefaultLooksBelowThePersistentFolder) {
    Solvane::Localize::LocalizeConfigDefault config;
    // The library's own default has no region, unlike the ja-JP that the game's configuration
    // gives above.
    EXPECT_EQ(config.GetDefaultLanguageCulture().name, "ja");
    EXPECT_EQ(config.GetDefaultMessageCatalogDirectoryPath(),
              Engine::ApplicationFolders::PersistentDataPath() + "/locales");
    EXPECT_EQ(config.GetDefaultMessageCatalogDomainName(), "messages");
}

}  // namespace

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "assets/contents/ResourceDownloadManager.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/config/LocalizeConfigBrevantJp.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "foundation/text/LocalizedManager.h"
#include "foundation/text/T.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace TestSupport {

// A fresh run with the Japanese configuration bound, an empty preference store and the test catalogs
// in place: the ja_JP and en_US catalogs shipped in the streaming-assets folder, and as the downloaded
// ja_JP catalog the English one, so that a text shows which folder it came from. Starts on the title
// scene, where the shipped catalogs serve.
class LocalizationFixture : public EngineFixture {
protected:
    static inline const std::string kShippedText = "通信に失敗しました。タイトルに戻ります。";
    static inline const std::string kDownloadedText = "Connection failed. Returning to the title.";

    void SetUp() override {
        EngineFixture::SetUp();
        namespace fs = std::filesystem;
        Engine::ApplicationFolders::RedirectForTests(root_.Path());
        Engine::Preferences::UseFolder(root_ / "preferences");
        fs::path shipped = fs::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "locales";
        fs::create_directories(shipped);
        fs::copy(BREVANT_TEST_LOCALES_DIR, shipped, fs::copy_options::recursive);
        fs::path downloaded =
            fs::path(Engine::ApplicationFolders::TemporaryCachePath()) / "localize/locales/ja_JP/LC_MESSAGES";
        fs::create_directories(downloaded);
        fs::copy_file(shipped / "en_US/LC_MESSAGES/messages.mo", downloaded / "messages.mo");

        Solvane::Localize::LocalizeConfigManager::SetConfig(
            std::make_shared<Brevant::Localizer::LocalizeConfigBrevantJp>(
                &Brevant::Core::Manager::ResourceDownloadManager::LocalAssetPath));
        Solvane::Localize::T::ClearAllCatalogs();
        EnterScene("SceneTitle");
    }

    void EnterScene(const std::string& name) {
        Engine::SceneManager::Register(name, [] {});
        Engine::SceneManager::LoadSceneAsync(name);
        Frames(2);
        ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), name);
    }

    std::filesystem::path ShippedFolder() const {
        return std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "locales";
    }

    TempDir root_;
};

}  // namespace TestSupport

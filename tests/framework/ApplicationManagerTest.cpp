/*
 * Boots the whole framework and checks what the started application does by itself. It sweeps
 * stale temporary files from the download folder, tags the push service with the user's choices
 * and each login's id, and disables buttons while the network is busy. Each test prepares its
 * files or services before Boot when startup must find them, then drives the running game through
 * NetworkManager.
 */
#include "framework/ApplicationManager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/device/ApplicationFolders.h"
#include "framework/FrameworkFixture.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/PushService.h"
#include "ui/widgets/UIButton.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::ResourceDownloadManager;

class ApplicationManagerTest : public FrameworkTests::FrameworkFixture {
protected:
    // Creates the parent folders as well, since a fresh test folder does not have them yet.
    static void plant(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "bytes";
    }
};

TEST_F(ApplicationManagerTest, StartRemovesTheStaleTemporaryFilesOfDownloadsAndNothingElse) {
    const fs::path content = ResourceDownloadManager::LocalAssetPath();
    // Startup deletes files below this path, so the test stops here unless the path begins with
    // the fixture's own folder. rfind with position 0 tests for a prefix.
    ASSERT_EQ(content.string().rfind(folders.Path().string(), 0), 0u)
        << "the content folder is the test's own";
    // The name comes from AtomicFile itself, so the test keeps matching the sweep if the naming of
    // temporary files changes.
    const fs::path stale = Engine::AtomicFile::TemporaryPath(content / "images" / "piece.png");
    const fs::path finished = content / "images" / "piece.png";
    // This file is temporary by name too, but lies outside the content folder, so the sweep must
    // go by place as well as by name.
    const fs::path persistent = Engine::AtomicFile::TemporaryPath(
        fs::path(Engine::ApplicationFolders::PersistentDataPath()) / "x.db");
    for (const fs::path& path : {stale, finished, persistent}) {
        plant(path);
    }

    Boot();

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(finished)) << "the file beside it stays";
    EXPECT_TRUE(fs::exists(persistent)) << "only the download folder is swept";
}

TEST_F(ApplicationManagerTest, TheStartedGameTagsThePushChoicesAndEachLoginsUserId) {
    auto push = std::make_shared<Platform::LocalPushService>();
    // The service has to be installed before Boot, because the push choices are tagged during
    // startup.
    Platform::PushService::Install(push);

    Boot();
    EXPECT_EQ(std::get<std::int32_t>(push->Tags().at("37-news")), 1);
    EXPECT_FALSE(push->Tags().contains("37-userId")) << "no login yet";

    // The first id is above 2,147,483,647 and would turn negative in a signed 32-bit number; the
    // tag holds it as text. The second login shows that a new id replaces the old one.
    for (const std::uint32_t userId : {4000000123u, 17u}) {
        // The id must be stored before the login signal goes out, as the signal carries no id and
        // its listener has to look it up.
        Solvane::Http::DorroUserInfo::SetUserId(userId);
        Brevant::Core::Manager::NetworkManager::OnLoginComplete().Dispatch();
        EXPECT_EQ(std::get<std::string>(push->Tags().at("37-userId")), std::to_string(userId));
    }
}

TEST_F(ApplicationManagerTest, TheStartedGameBlocksEveryButtonWhileARequestOrADownloadIsOut) {
    using Brevant::Core::Manager::NetworkManager;
    Boot();
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<Brevant::UI::UIButton>();
    ASSERT_TRUE(button->isEnabled());

    // Requests and downloads are reported separately, so each is switched on and off by itself to
    // show that either one is enough to block the button and that its end releases it.
    NetworkManager::SetConnectingStatus(true, "/api/profile/change_name");
    EXPECT_FALSE(button->isEnabled()) << "a request is out";
    NetworkManager::SetConnectingStatus(false, "/api/profile/change_name");
    EXPECT_TRUE(button->isEnabled());
    NetworkManager::SetDownloadingStatus(true);
    EXPECT_FALSE(button->isEnabled()) << "a download runs";
    NetworkManager::SetDownloadingStatus(false);
    EXPECT_TRUE(button->isEnabled());
}

}  // namespace

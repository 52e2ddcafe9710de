#include "framework/ApplicationManager.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/device/ApplicationFolders.h"
#include "framework/FrameworkFixture.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::ResourceDownloadManager;

class ApplicationManagerTest : public FrameworkTests::FrameworkFixture {
protected:
    static void plant(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "bytes";
    }
};

TEST_F(ApplicationManagerTest, StartRemovesTheStaleTemporaryFilesOfDownloadsAndNothingElse) {
    const fs::path content = ResourceDownloadManager::LocalAssetPath();
    ASSERT_EQ(content.string().rfind(folders.Path().string(), 0), 0u)
        << "the content folder is the test's own";
    const fs::path stale = Engine::AtomicFile::TemporaryPath(content / "images" / "piece.png");
    const fs::path finished = content / "images" / "piece.png";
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

}  // namespace

#include "assets/reset/AssetsDeleter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ContentFixture.h"
#include "assets/contents/FileManager.h"
#include "foundation/config/ApplicationVariables.h"
#include "network/VersionManager.h"
#include "player/prefs/GameOption.h"
#include "services/twitter/FollowByTwitterRecord.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "ui/widgets/LoadingSign.h"

namespace AssetsTests {
namespace {
namespace AssetsDeleterTests {

namespace fs = std::filesystem;
using Brevant::App::ClientData::Prefs::GameOption;
using Brevant::Core::Manager::FileManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::VersionManager;
using Brevant::Core::Utility::AssetsDeleter;
using Brevant::UI::LoadingSign;
using DataType = FileManager::DataType;

fs::path persistent(const std::string& folder) {
    return fs::path(Solvane::Common::ApplicationVariables::persistentDataPath() + folder);
}

// A device that has run the game: two start-up packages downloaded, files in every folder of the
// game, a stored preference and a stored master version.
class AssetsDeleterTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        item = name("item", "item00000001");
        localize = name("localize", "localize00000001");
        publish({{item, 100}, {localize, 200}});
        ASSERT_EQ(prepare().size, 300u);
        std::shared_ptr<Run> run = downloadAll();
        ASSERT_TRUE(until([&] { return run->ended(); }));
        ASSERT_EQ(prepare().size, 0u);

        ASSERT_TRUE(FileManager::WriteText(DataType::User, "profile", "user", false));
        ASSERT_TRUE(FileManager::WriteText(DataType::System, "settings", "system", true));
        ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "v0", "the sound list", true));
        ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "music/puzzle00000001.acb", "bank", false));
        ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "voice/Member00012101.acb", "bank", false));
        GameOption option;
        option.BgmVolume = 3;
        KvsManager::Instance().SetData(option);
        VersionManager& versions = VersionManager::Instance();
        versions.Init();
        versions.UpdateServerVersion({{"X-MASTER-VERSION", "1.2.0.0"}});
        ASSERT_TRUE(versions.ApplyVersion(VersionManager::Category::MASTER));
    }

    struct Cleared {
        std::vector<bool> ends;
        int framesShown = 0;
    };
    // Runs the clear to its end, counting the frames the busy sign is up.
    Cleared clear() {
        Cleared cleared;
        AssetsDeleter::Start([&cleared](bool succeeded) { cleared.ends.push_back(succeeded); });
        EXPECT_TRUE(until(
            [&] {
                cleared.framesShown += LoadingSign::IsEnabled() ? 1 : 0;
                return !cleared.ends.empty();
            },
            3000));
        Frames(3);
        return cleared;
    }

    void expectFirstStart() {
        EXPECT_TRUE(fs::is_empty(persistent(FileManager::UserDataPath)));
        EXPECT_TRUE(fs::is_empty(persistent(FileManager::SystemDataPath)));
        EXPECT_FALSE(fs::exists(persistent(FileManager::SoundDataPath) / "music"));
        EXPECT_FALSE(fs::exists(persistent(FileManager::SoundDataPath) / "voice"));
        EXPECT_FALSE(KvsManager::Instance().GetDataSync<GameOption>());
        EXPECT_FALSE(fs::exists(ResourceDownloadManager::LocalCRCPath()));
        EXPECT_FALSE(fs::exists(deviceFile(item)));
        EXPECT_FALSE(fs::exists(deviceFile(localize)));
        EXPECT_EQ(VersionManager::Instance().GetLocalVersion(VersionManager::Category::MASTER), "0.0.0.0");
        EXPECT_FALSE(LoadingSign::IsEnabled());
    }

    std::string item, localize;
};

TEST_F(AssetsDeleterTest, TheClearLeavesAFirstStartAndWorksTwiceInARow) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const Cleared cleared = clear();
        EXPECT_EQ(cleared.ends, std::vector<bool>{true});
        EXPECT_GT(cleared.framesShown, 5) << "the busy sign is up while the steps run";
        expectFirstStart();
        EXPECT_EQ(prepare().size, 300u) << "the next start downloads the whole start-up set";
    }
}

// The sound list lies directly in the Sound folder and stays, but its key went with the System folder:
// it reads as nothing, and a list written afresh reads back.
TEST_F(AssetsDeleterTest, TheSoundListStaysButReadsAsNothingUntilWrittenAgain) {
    ASSERT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), "the sound list");
    ASSERT_EQ(clear().ends, std::vector<bool>{true});
    EXPECT_TRUE(FileManager::IsFileExists(DataType::Sound, "v0"));
    FileManager::Startup();
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), std::nullopt);
    ASSERT_TRUE(FileManager::WriteText(DataType::Sound, "v0", "rebuilt", true));
    EXPECT_EQ(FileManager::ReadText(DataType::Sound, "v0", true), "rebuilt");
}

// The follow history's file cannot be looked at (a link to itself): that step is logged and reported,
// the steps after it still run, and the busy sign still goes down.
TEST_F(AssetsDeleterTest, AStepTheFileSystemRefusesIsReportedAndTheRestRuns) {
    const fs::path history(Brevant::Core::Manager::LocalDBManager::localCachePath<
                           Brevant::Data::Record::History::FollowByTwitterRecord>());
    fs::create_directories(history.parent_path());
    fs::create_symlink(history.filename(), history);
    TestSupport::LogCapture log;
    const Cleared cleared = clear();
    EXPECT_EQ(cleared.ends, std::vector<bool>{false});
    expectFirstStart();
    bool named = false;
    for (const std::string& line : log.Errors()) {
        named = named || line.find("follow history") != std::string::npos;
    }
    EXPECT_TRUE(named);
    fs::remove(history);
}

// One version step a frame: MASTER, RESOURCE, CLIENT, the checksums, the new read, then the end.
TEST_F(AssetsDeleterTest, TheVersionResetTakesOneStepAFrame) {
    int ends = 0;
    AssetsDeleter::deleteVersion([&ends] { ++ends; });
    VersionManager& versions = VersionManager::Instance();
    EXPECT_EQ(versions.GetLocalVersion(VersionManager::Category::MASTER), "0.0.0.0");
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(ends, 0) << frame;
        Frames(1);
    }
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    Frames(2);
    EXPECT_EQ(ends, 1);
}

}  // namespace AssetsDeleterTests
}  // namespace
}  // namespace AssetsTests

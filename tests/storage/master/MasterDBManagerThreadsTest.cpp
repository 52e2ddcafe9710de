// The master pass's hand-over between threads: each download is stored on the database worker, whose
// end the pass learns on the main thread, where alone the recorded checksums change. The host here
// stores the rows it is given as the game's host stores a download's, so that this program, which the
// thread sanitizer runs, watches the same hand-over.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "foundation/locator/DefaultContainer.h"
#include "storage/StorageFixture.h"
#include "storage/master/IMasterDataHost.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterTableList.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace MasterDBManagerThreadsTests {

using Brevant::Core::Manager::IMasterDataHost;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Core::Manager::MasterDBManager;
using namespace Brevant::Data::TypeMap::MasterData;
using Version = IMasterDataHost::Version;

// A pass of 52 tables, each expanded frame by frame, under a sanitizer.
constexpr int PassFrames = 20000;

// The server's list and rows, and what the pass did with them. Every member but the stored flags is
// touched on the main thread only: a write from the worker is a race the sanitizer reports.
class WorkerStoringHost : public IMasterDataHost {
public:
    std::vector<Version> served;
    std::vector<AmenityMst> amenities;
    std::vector<TitleMst> titles;

    std::map<std::string, std::int64_t> recorded;
    std::vector<std::string> downloaded;
    int applied = 0;
    int writesOffTheMainThread = 0;
    std::atomic<int> storesOnTheMainThread{0};

    void CheckVersions(OnVersions onSuccess, Action) override { onSuccess(served); }

    void Download(std::type_index table, std::string path, OnStored onStored) override {
        downloaded.push_back(path);
        auto onWorker = [this, onStored](bool stored) {
            if (std::this_thread::get_id() == mainThread) {
                ++storesOnTheMainThread;
            }
            onStored(stored);
        };
        auto stored = [onWorker] { onWorker(true); };
        auto failed = [onWorker] { onWorker(false); };
        if (table == typeid(AmenityMstTable)) {
            LocalDBManager::ReplaceTableAsync(amenities, stored, failed);
        } else if (table == typeid(TitleMstTable)) {
            LocalDBManager::ReplaceTableAsync(titles, stored, failed);
        } else {
            onStored(false);
        }
    }

    bool IsVersionUp(const Version& version) override {
        const auto found = recorded.find(version.tableName);
        return found == recorded.end() || found->second != version.checksum;
    }
    void WriteVersion(const Version& version) override {
        writesOffTheMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
        recorded[version.tableName] = version.checksum;
    }
    void ApplyMasterVersion() override { ++applied; }
    void ResetMasterVersion() override {}

private:
    std::thread::id mainThread = std::this_thread::get_id();
};

Version version(std::int32_t id, std::string name, std::int64_t checksum) {
    Version entry;
    entry.masterTableVersionMstId = id;
    entry.tableName = std::move(name);
    entry.checksum = checksum;
    return entry;
}

std::vector<AmenityMst> amenityRows(std::int32_t first, std::int32_t count) {
    std::vector<AmenityMst> rows(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].amenityMstId = first + i;
        rows[static_cast<std::size_t>(i)].productId = "product." + std::to_string(first + i);
    }
    return rows;
}

class MasterDBManagerThreadsTest : public StorageTests::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Solvane::Common::DefaultContainer::Bind<IMasterDataHost>(host);
        // Every table gets its file, empty, so that the pass can expand the ones it does not download.
        RegisteredMasterTables::ForEach(
            []<class Table>() { LocalDBManager::RecreateTable<typename Table::Rows::value_type>(true); });
        host->amenities = amenityRows(1, 500);
        host->titles.resize(3);
        for (std::int32_t i = 0; i < 3; ++i) {
            host->titles[static_cast<std::size_t>(i)].titleMstId = 10 + i;
        }
        host->served = {version(1, "AmenityMst", 7), version(2, "SceneCardMst", 1),
                        version(3, "TitleMst", 4)};
    }

    static MasterDBManager& manager() { return MasterDBManager::Instance(); }

    // Runs a pass to its end; onFinish's calls and answer.
    std::vector<bool> ready() {
        auto ends = std::make_shared<std::vector<bool>>();
        manager().Ready([ends](bool success) { ends->push_back(success); });
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return !ends->empty(); }, PassFrames));
        Frames(3);
        return *ends;
    }

    std::shared_ptr<WorkerStoringHost> host = std::make_shared<WorkerStoringHost>();
};

TEST_F(MasterDBManagerThreadsTest, StoresEndOnTheWorkerAndChecksumsChangeOnTheMainThread) {
    EXPECT_EQ(ready(), std::vector<bool>{true});
    EXPECT_TRUE(manager().IsReady);
    EXPECT_EQ(host->downloaded,
              (std::vector<std::string>{"/api/master/get_amenity_master", "/api/master/get_title_master"}));
    EXPECT_EQ(host->storesOnTheMainThread.load(), 0) << "the rows are stored on the database worker";
    EXPECT_EQ(host->writesOffTheMainThread, 0);
    EXPECT_EQ(host->recorded, (std::map<std::string, std::int64_t>{{"AmenityMst", 7}, {"TitleMst", 4}}));
    EXPECT_EQ(host->applied, 1);
    EXPECT_EQ(manager().Get<AmenityMstTable>().GetCount(), 500);
    EXPECT_EQ(manager().Get<TitleMstTable>().GetCount(), 3);

    // Again with one changed checksum: only that table comes, and its new rows replace the old ones.
    host->downloaded.clear();
    host->amenities = amenityRows(1000, 20);
    host->served[0].checksum = 8;
    EXPECT_EQ(ready(), std::vector<bool>{true});
    EXPECT_EQ(host->downloaded, std::vector<std::string>{"/api/master/get_amenity_master"});
    EXPECT_EQ(manager().Get<AmenityMstTable>().GetCount(), 20);
    EXPECT_EQ(LocalDBManager::GetDataSync<AmenityMst>().size(), 20u);
    EXPECT_EQ(host->recorded["AmenityMst"], 8);
    EXPECT_EQ(host->writesOffTheMainThread, 0);
}

// Rows that break the table's key fail in the worker's transaction: the failure, too, is learnt there
// and handed to the main thread, the old rows stay and the checksum stays unrecorded.
TEST_F(MasterDBManagerThreadsTest, AStoreThatFailsOnTheWorkerKeepsTheOldRowsAndItsChecksum) {
    ASSERT_EQ(ready(), std::vector<bool>{true});
    host->downloaded.clear();
    host->amenities = {amenityRows(1, 1)[0], amenityRows(1, 1)[0]};
    host->served[0].checksum = 9;
    host->served[2].checksum = 5;

    EXPECT_EQ(ready(), std::vector<bool>{false});
    EXPECT_FALSE(manager().IsReady);
    EXPECT_EQ(host->downloaded,
              (std::vector<std::string>{"/api/master/get_amenity_master", "/api/master/get_title_master"}))
        << "the next table still came";
    EXPECT_EQ(host->recorded["AmenityMst"], 7);
    EXPECT_EQ(host->recorded["TitleMst"], 5);
    EXPECT_EQ(host->applied, 1) << "the master version stays where it was";
    EXPECT_EQ(LocalDBManager::GetDataSync<AmenityMst>().size(), 500u);
    EXPECT_EQ(host->storesOnTheMainThread.load(), 0);
    EXPECT_EQ(host->writesOffTheMainThread, 0);
}

}  // namespace MasterDBManagerThreadsTests
}  // namespace

/*
 * Follows an item icon request from the asset manager through download, storage on the device and
 * opening, against a local content server. Set-up publishes one built package and prepares the
 * content, and each test then requests icon 1 under a different condition: twice at once, over a
 * stale copy, with the file missing, or cancelled midway. The server's list of requested paths
 * shows how many downloads really took place, and IsDownload tells whether the file still has to
 * be fetched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "assets/AssetManager.h"
#include "assets/ContentFixture.h"
#include "assets/loaders/LoaderFixture.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace LoaderDownloadTests {

namespace fs = std::filesystem;
using Brevant::Core::Manager::AssetManager;
using TexturePtr = std::shared_ptr<Engine::Texture>;
using Brevant::UI::UIPopupFramePrefabBase;

// The asset manager against the local server's content network, item 1 published as built.
class LoaderDownloadTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(TestSupport::kFrame);
        // The start-up made the manager on the application's root.
        assets = AssetManager::SharedInstance().Get();
        ASSERT_NE(assets, nullptr);
        item = name("item", "item00000001");
        publish({{.name = item, .body = built(item)}});
        ASSERT_TRUE(prepare().size);
    }

    // A missing file is reported and gives an empty string. EXPECT is used because ASSERT cannot
    // return from a function that has a result.
    static std::string built(const std::string& assetName) {
        std::ifstream file(fs::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android" / assetName,
                           std::ios::binary);
        EXPECT_TRUE(file) << assetName;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Counts requests that reached the server for this one path, so a repeated fetch shows up even
    // if the first one failed.
    int downloads() const {
        int count = 0;
        for (const std::string& path : requested()) {
            count += path == item ? 1 : 0;
        }
        return count;
    }

    AssetManager* assets = nullptr;
    std::string item;
};

TEST_F(LoaderDownloadTest, TwoRequestsForOnePackageShareOneDownloadAndOneOpen) {
    Answers<TexturePtr> got;
    // Both requests are made before any frame runs, so the second finds the first unfinished and
    // has to join it.
    assets->ItemIcon()->loadAsset(1, got.recorder());
    assets->ItemIcon()->loadAsset(1, got.recorder());
    ASSERT_TRUE(until([&] { return got.got.size() == 2; }));
    ASSERT_TRUE(got.got[0]);
    EXPECT_EQ(got.got[0], got.got[1]) << "one open hands out one texture";
    EXPECT_EQ(downloads(), 1);
    EXPECT_FALSE(manager().IsDownload(item));
    EXPECT_FALSE(assets->IsAnyLoading());
}

TEST_F(LoaderDownloadTest, AStaleDeviceCopyIsDownloadedBeforeItOpens) {
    // The file exists but its content is not the published one, so the manager must still report
    // it as due for download.
    TestSupport::WriteFile(deviceFile(item), "an older package");
    ASSERT_TRUE(manager().IsDownload(item));
    Answers<TexturePtr> got;
    assets->ItemIcon()->loadAsset(1, got.recorder());
    ASSERT_TRUE(until([&] { return got.got.size() == 1; }));
    EXPECT_TRUE(got.got[0]) << "the stored download opened";
    EXPECT_EQ(downloads(), 1);
}

TEST_F(LoaderDownloadTest, AMissingPackageCallsBackOnceWithNothing) {
    fault(item, {{"fault", "status"}, {"status", 404}});
    Answers<TexturePtr> got;
    assets->ItemIcon()->loadAsset(1, got.recorder());
    // A file the network does not have ends the session: the notice first, the request after its OK.
    ASSERT_TRUE(until([&] { return !Dialogs().empty(); }));
    EXPECT_TRUE(got.got.empty());
    // The request stays unanswered until the notice is closed, so without this press the wait
    // below would run out.
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([&] { return !got.got.empty(); }));
    // Further frames give a second callback the chance to appear before the count is checked.
    Frames(10);
    ASSERT_EQ(got.got.size(), 1u);
    EXPECT_FALSE(got.got[0]);
    EXPECT_FALSE(assets->IsAnyLoading());
    EXPECT_FALSE(fs::exists(deviceFile(item)));
}

TEST_F(LoaderDownloadTest, ARequestCancelledDuringItsDownloadIsNeverCalledBack) {
    // The delay keeps the download under way past the single frame below, so the stop meets it in
    // flight.
    fault(item, {{"fault", "delay"}, {"seconds", 0.3}});
    Answers<TexturePtr> cancelled;
    assets->ItemIcon()->loadAsset(1, cancelled.recorder());
    Frames(1);
    ASSERT_TRUE(assets->IsAnyLoading());
    // This drops the request but not the transfer: the file still arrives, with nobody left to
    // open it for.
    assets->StopAllLoadProcess();
    EXPECT_FALSE(assets->IsAnyLoading());
    ASSERT_TRUE(until([&] { return !manager().IsDownload(item); }))
        << "the download goes on and stores its file";
    Frames(10);
    EXPECT_TRUE(cancelled.got.empty());
    EXPECT_EQ(assets->GetLoadProcessCount(), 0) << "nothing opened for it";

    Answers<TexturePtr> later;
    assets->ItemIcon()->loadAsset(1, later.recorder());
    ASSERT_TRUE(until([&] { return later.got.size() == 1; }));
    EXPECT_TRUE(later.got[0]);
    // The one download is the cancelled request's own; the later request opened the file it left
    // on the device.
    EXPECT_EQ(downloads(), 1) << "the stored file is current";
    EXPECT_TRUE(cancelled.got.empty());
}

}  // namespace LoaderDownloadTests
}  // namespace AssetsTests

/*
 * Runs loads through a bounded package cache and looks at three things: what the loads answer,
 * which entries the cache keeps, and how many opens and forced collections that takes. A load of
 * an uncached path makes an empty entry at once, the fixture's queue opens the package over later
 * frames, and the package then replaces the empty entry. Exist therefore sees an entry from the
 * start, while IsCached turns true only once the package is in. Answers are gathered per asset
 * type, and tests pump frames until the expected number has arrived.
 */
#include "assets/loaders/AssetPackageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/loaders/CollectionCounter.h"
#include "assets/loaders/PackageFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Template.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace PackageCacheTests {

namespace fs = std::filesystem;
using Brevant::Core::Manager::AssetPackageCache;
using LoadType = AssetPackageCache::LoadType;

// What the loads of one asset type have answered, in order.
template <class T>
struct Answers {
    // For an array type such as Sprite[] one answer is a whole vector of assets, so got[0][1] is
    // the second sprite of the first load.
    std::vector<AssetPackageCache::Asset<T>> got;
    // The callback points back at this object, which must stay in place and outlive the loads that
    // were given it.
    AssetPackageCache::OnLoad<T> recorder() {
        return [this](const AssetPackageCache::Asset<T>& asset) { got.push_back(asset); };
    }
};

class AssetPackageCacheTest : public PackageFixture {
protected:
    // Process runs the load up to its first wait before returning, so a cached asset is already in
    // answers when this returns; otherwise frames must be run.
    template <class T>
    void load(AssetPackageCache& cache, const std::string& assetPath, const std::string& assetName,
              Answers<T>& answers, LoadType type = LoadType::DLCaches) {
        Solvane::Common::SolvaneCoroutine::Process(
            cache.LoadAsset<T>(type, assetPath, assetName, answers.recorder()), nullptr);
    }
};

TEST_F(AssetPackageCacheTest, TheSkillCacheUnloadsItsLeastRecentlyUsedPackageAtAFourth) {
    // The first argument is the number of packages kept, here 3, so the fourth load has to push
    // one out.
    AssetPackageCache skill(3, 7);
    std::vector<std::string> paths;
    for (int id = 1; id <= 4; ++id) {
        paths.push_back(install("skillcutin", "skillcutin0000000" + std::to_string(id)));
    }
    Answers<Engine::Template> answers;
    CollectionCounter collections;
    load(skill, paths[0], "skillcutin00000001", answers);
    EXPECT_TRUE(answers.got.empty()) << "a first open is never served inside the call";
    EXPECT_TRUE(skill.Exist(LoadType::DLCaches, paths[0]));
    EXPECT_FALSE(skill.IsCached(LoadType::DLCaches, paths[0])) << "an empty entry while the open runs";
    ASSERT_TRUE(until([&] { return answers.got.size() == 1; }));
    ASSERT_TRUE(answers.got[0]);
    EXPECT_EQ(collections.Since(), 1u) << "the package replaced the empty entry";
    const std::shared_ptr<Engine::Template> first = answers.got[0];

    // Each load is finished before the next begins, which fixes the order of use: when the fourth
    // package comes, paths[0] is the oldest.
    for (int i = 1; i < 3; ++i) {
        load(skill, paths[i], "skillcutin0000000" + std::to_string(i + 1), answers);
        ASSERT_TRUE(until([&] { return answers.got.size() == static_cast<std::size_t>(i + 1); }));
    }
    // Called for its side effect: it resets the counter, so the check below sees only the
    // collections of the fourth load.
    collections.Since();
    load(skill, paths[3], "skillcutin00000004", answers);
    ASSERT_TRUE(until([&] { return answers.got.size() == 4; }));
    ASSERT_TRUE(answers.got[3]);
    EXPECT_FALSE(skill.Exist(LoadType::DLCaches, paths[0])) << "the least recently used package left";
    EXPECT_TRUE(skill.IsCached(LoadType::DLCaches, paths[1]));
    EXPECT_EQ(collections.Since(), 2u) << "the empty entry evicted, then the package replaced it";

    Engine::SceneObject* cutin = first->Instantiate();
    auto* face = cutin->GetComponentInChildren<Engine::WorldSprite>();
    ASSERT_NE(face, nullptr) << "a template taken before its package was unloaded still instantiates";
    ASSERT_TRUE(face->GetSprite());
    EXPECT_EQ(face->GetSprite()->GetTexture()->Width(), 212);

    // The test still holds the first template, so its address cannot be reused and a differing
    // pointer really means a new copy.
    load(skill, paths[0], "skillcutin00000001", answers);
    ASSERT_TRUE(until([&] { return answers.got.size() == 5; }));
    ASSERT_TRUE(answers.got[4]);
    EXPECT_NE(answers.got[4], first) << "opened again, a fresh copy";
}

TEST_F(AssetPackageCacheTest, ADamagedMissingOrMisnamedPackageGivesNothing) {
    AssetPackageCache cache(4, 1);
    const std::string good = install("stagebg", "stagebg00000001");
    const std::string damaged = install("skillcutin", "skillcutin00000001");
    std::string bytes = TestSupport::ReadFile(cacheFolder() / damaged);
    // Flipping one bit leaves the length as it was, so the damage shows only when the content is
    // checked.
    bytes[bytes.size() / 2] ^= 0x01;
    TestSupport::WriteFile(cacheFolder() / damaged, bytes);

    Answers<Engine::Template> answers;
    load(cache, damaged, "skillcutin00000001", answers);
    load(cache, "skillcutin/missing", "skillcutin00000001", answers);
    load(cache, good, "NoSuchTemplate", answers);
    // The three answers are all expected to be empty, so the order in which the opens finish does
    // not matter.
    ASSERT_TRUE(until([&] { return answers.got.size() == 3; }));
    EXPECT_FALSE(answers.got[0]) << "the checksum fails";
    EXPECT_FALSE(answers.got[1]);
    EXPECT_FALSE(answers.got[2]);
    // A failed open takes its empty entry away again, so the path does not go on occupying one of
    // the places.
    EXPECT_FALSE(cache.Exist(LoadType::DLCaches, damaged));
    EXPECT_FALSE(cache.Exist(LoadType::DLCaches, "skillcutin/missing"));
    EXPECT_TRUE(cache.IsCached(LoadType::DLCaches, good)) << "the package is whole; only the name is missing";
}

TEST_F(AssetPackageCacheTest, OpensOfOneFileAreSharedAndFoldersKeepTheirOwnFiles) {
    AssetPackageCache cache(4, 1);
    const std::string red = install("skillcutin", "skillcutin00000001");
    // The same file name in another folder, holding another picture.
    const std::string blue = "elsewhere/" + fs::path(red).filename().string();
    // Both paths end in the same file name but hold different packages, so a cache that told files
    // apart by name alone would serve one picture for both.
    fs::create_directories(cacheFolder() / "elsewhere");
    fs::copy_file(builtPackage("skillcutin", "skillcutin00000002"), cacheFolder() / blue);

    // The opens of the two files finish in either order: each load answers to its own record.
    Answers<Engine::Texture> first;
    Answers<Engine::Texture> second;
    Answers<Engine::Texture> other;
    load(cache, red, "cutin", first);
    load(cache, red, "cutin", second);
    load(cache, blue, "cutin", other);
    // No frame has run yet, so both opens are still waiting and counted; the second load of red
    // joined the first instead of pushing a third.
    EXPECT_EQ(queue->GetAllProcessCount(), 2) << "one open for the two loads of a file";
    // With one answer per load, a total of 3 means one in each record, which makes the reads of
    // index 0 below valid.
    ASSERT_TRUE(until([&] { return first.got.size() + second.got.size() + other.got.size() == 3; }));
    ASSERT_TRUE(first.got[0]);
    EXPECT_EQ(second.got[0], first.got[0]);
    ASSERT_TRUE(other.got[0]);
    // Comparing a pixel shows that the contents differ, which two unequal pointers alone would
    // not.
    EXPECT_NE(other.got[0]->GetPixel(106, 106), first.got[0]->GetPixel(106, 106)) << "two packages";

    EXPECT_EQ(cache.GetCache<Engine::Texture>(LoadType::DLCaches, red, "cutin"), first.got[0]);
    EXPECT_EQ(cache.Capacity(), 4u);
    const auto absolute = (cacheFolder() / red).string();
    // An absolute path passes through unchanged, so it ends up at the same entry as the relative
    // path used for the load.
    EXPECT_EQ(AssetPackageCache::getFilePath(LoadType::DLCaches, absolute), absolute);
    EXPECT_TRUE(cache.IsCached(LoadType::DLCaches, absolute)) << "an absolute path names the same file";
}

TEST_F(AssetPackageCacheTest, CachedAssetsAreServedAtOnceAndNothingElseOpens) {
    AssetPackageCache cache(2, 1);
    const std::string home = install("homebgimage", "homebgimage00000001");
    // A miss on an array type gives an empty vector, not a null pointer.
    EXPECT_TRUE(cache.GetCache<Engine::Sprite[]>(LoadType::DLCaches, home, "homebgimage00000001").empty());
    std::vector<std::vector<std::shared_ptr<Engine::Sprite>>> async;
    // The callback runs inside Process even on a miss, so the answer can be checked without
    // running a frame.
    Solvane::Common::SolvaneCoroutine::Process(
        cache.GetCacheAsync<Engine::Sprite[]>(LoadType::DLCaches, home, "homebgimage00000001",
                                              [&](const auto& sprites) { async.push_back(sprites); }),
        nullptr);
    ASSERT_EQ(async.size(), 1u);
    EXPECT_TRUE(async[0].empty());
    Frames(1);
    EXPECT_EQ(queue->GetAllProcessCount(), 0) << "asking the cache opens nothing";

    Answers<Engine::Sprite[]> answers;
    load(cache, home, "homebgimage00000001", answers);
    ASSERT_TRUE(until([&] { return answers.got.size() == 1; }));
    ASSERT_EQ(answers.got[0].size(), 2u) << "the atlas's sprites";
    EXPECT_EQ(answers.got[0][0]->Name(), "sky");
    EXPECT_EQ(answers.got[0][1]->Name(), "hill");

    load(cache, home, "homebgimage00000001", answers);
    EXPECT_EQ(answers.got.size(), 2u) << "served inside the call, without a wait";
    // The vectors compare their shared pointers, so this holds only if the very same sprites were
    // served again.
    EXPECT_EQ(answers.got[1], answers.got[0]);

    CollectionCounter collections;
    cache.Remove(LoadType::DLCaches, home);
    EXPECT_FALSE(cache.Exist(LoadType::DLCaches, home));
    EXPECT_EQ(collections.Since(), 1u);
    EXPECT_EQ(answers.got[0][0]->GetTexture()->Width(), answers.got[0][1]->GetTexture()->Width())
        << "what was taken outlives the package";
}

TEST_F(AssetPackageCacheTest, AStoppedOpenAnswersNeverAndADisposedOneNothing) {
    AssetPackageCache cache(2, 1);
    const std::string path = install("stagebg", "stagebg00000001");
    Answers<Engine::Template> answers;
    load(cache, path, "StageBg", answers);
    // One frame starts the open, so the stop below cuts off a running open and not one that is
    // still waiting.
    Frames(1);
    queue->StopAllProcess();
    until([] { return false; }, 5);
    EXPECT_TRUE(answers.got.empty()) << "a stopped load calls back not at all";
    // The stopped load leaves its empty entry behind. The next load must not take that for an open
    // in progress, or it would wait forever.
    EXPECT_TRUE(cache.Exist(LoadType::DLCaches, path));
    EXPECT_FALSE(cache.IsCached(LoadType::DLCaches, path));

    load(cache, path, "StageBg", answers);
    ASSERT_TRUE(until([&] { return answers.got.size() == 1; })) << "the next load opens it afresh";
    EXPECT_TRUE(answers.got[0]);

    cache.Dispose();
    EXPECT_FALSE(cache.Exist(LoadType::DLCaches, path));
    // This open is already running when the second Dispose comes. Unlike a stopped load, it still
    // calls back, but with nothing.
    load(cache, path, "StageBg", answers);
    Frames(1);
    cache.Dispose();
    ASSERT_TRUE(until([&] { return answers.got.size() == 2; }));
    EXPECT_FALSE(answers.got[1]) << "an open that Dispose overtook serves nothing";
    // The extra wait gives the overtaken open time to put its package back, which the next check
    // rules out.
    until([] { return false; }, 3);
    EXPECT_FALSE(cache.Exist(LoadType::DLCaches, path)) << "and its package is not kept";
}

TEST_F(AssetPackageCacheTest, PackagesOfTheStreamingFolderAreReadWhole) {
    AssetPackageCache cache(2, 1);
    const fs::path streaming = Solvane::Common::ApplicationVariables::streamingAssetsPath();
    // Installed under the streaming folder instead of the cache folder, so the load has to use the
    // Local type to find it.
    const std::string path = install("stagebg", "stagebg00000001", streaming);
    Answers<Engine::Texture> answers;
    load(cache, path, "background", answers, LoadType::Local);
    ASSERT_TRUE(until([&] { return answers.got.size() == 1; }));
    ASSERT_TRUE(answers.got[0]);
    EXPECT_EQ(answers.got[0]->Width(), 72);
    // Made after the good load has finished, so the errors searched below belong to the missing
    // file.
    TestSupport::LogCapture log;
    load(cache, "stagebg/missing", "background", answers, LoadType::Local);
    ASSERT_TRUE(until([&] { return answers.got.size() == 2; }));
    EXPECT_FALSE(answers.got[1]);
    EXPECT_TRUE(cache.IsCached(LoadType::Local, path));
    EXPECT_FALSE(cache.Exist(LoadType::Local, "stagebg/missing"));
    bool reported = false;
    for (const std::string& line : log.Errors()) {
        // The text means "failed to load"; finding it anywhere in a line is enough, so the rest of
        // the message may change.
        reported = reported || line.find("読み込みに失敗") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

}  // namespace PackageCacheTests
}  // namespace
}  // namespace AssetsTests

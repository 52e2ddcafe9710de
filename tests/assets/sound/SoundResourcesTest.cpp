/*
 * Checks how the bank list is obtained, which banks a download of everything fetches, and how
 * saves are recorded in the device's own list. The tests publish banks with a list, prepare,
 * download, and then compare three views: the callbacks, the requests the server saw and the files
 * on the device. Listed sizes and real bodies are made to differ on purpose where a refusal is
 * wanted. Preparing has to succeed before a download does anything, and one test holds that rule
 * itself.
 */
#include "assets/sound/SoundResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/sound/SoundResourcesFixture.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace SoundResourcesTests {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

constexpr const char* kHome = "main/MainHome.acb";
constexpr const char* kMusic = "music/puzzle00000001.acb";
constexpr const char* kVoice = "voice/Member00012101.acb";
constexpr const char* kSkill = "spskill/SPSkill00000005.acb";

class SoundResourcesTest : public SoundResourcesFixture {
protected:
    // The last line leaves out its size although the bank has 5 bytes, so the listed total is 10 +
    // 20 + 30 = 60 and not 65.
    void publishFour() {
        publishSound(
            {{kHome, 10}, {kMusic, 20}, {kVoice, 30}, {kSkill, 5}},
            "main/MainHome.acb,h1,10\nmusic/puzzle00000001.acb,h2,20\nvoice/Member00012101.acb,h3,30\n"
            "spskill/SPSkill00000005.acb,h4\n");
    }
};

TEST_F(SoundResourcesTest, AFirstStartFetchesTheSystemAndMusicBanksAndListsEachSave) {
    publishFour();
    // Set to true beforehand, so that the false checked below can only come from preparing.
    Brevant::Core::Manager::ResourceDownloadManager::Instance().SetIsReady(true);
    const Prepared prepared = prepareSound();
    EXPECT_EQ(prepared.size, 60u) << "no local list: every size counts, a missing one as 0";
    EXPECT_EQ(prepared.errors, 0);
    EXPECT_EQ(resources->State(), SoundResources::DownloadState::Complete);
    EXPECT_FALSE(Brevant::Core::Manager::ResourceDownloadManager::Instance().IsReady());

    // Holding the music bank back for 0.3 s opens a window in which only the home bank is saved;
    // without it both could be on the device before the list is first read.
    soundFault(kMusic, {{"fault", "delay"}, {"seconds", 0.3}});
    std::shared_ptr<Run> run = downloadAllSound();
    ASSERT_TRUE(until([&] { return fs::exists(deviceBank(kHome)); }));
    EXPECT_THAT(soundList().value_or(decltype(soundList())::value_type{}),
                ElementsAre(Pair(kHome, "h1"), Pair(kMusic, ""), Pair(kVoice, ""), Pair(kSkill, "")))
        << "the encrypted list, rewritten after the first save";
    ASSERT_TRUE(until([&] { return run->ended(); }));
    EXPECT_EQ(run->completed, 1);
    EXPECT_EQ(run->failed + run->cancelled, 0);
    EXPECT_FLOAT_EQ(run->progress.back(), 1.0f);
    // The order is left open because the two banks are fetched side by side; the voice and skill
    // banks are listed but must not be requested.
    EXPECT_THAT(soundRequests(), UnorderedElementsAre("v0", kHome, kMusic));
    EXPECT_THAT(soundList().value_or(decltype(soundList())::value_type{}),
                ElementsAre(Pair(kHome, "h1"), Pair(kMusic, "h2"), Pair(kVoice, ""), Pair(kSkill, "")));
    EXPECT_EQ(fs::file_size(deviceBank(kMusic)), 20u);
    EXPECT_FALSE(fs::exists(deviceBank(kVoice))) << "voices wait for the screen that needs them";

    // Preparing again compares with the device's list: h1 and h2 match and drop out, the voice
    // adds its 30 and the skill bank, without a size, adds 0.
    EXPECT_EQ(prepareSound().size, 30u) << "the local hashes are taken over";
    EXPECT_FALSE(resources->IsNeedDownloadAcb(kHome));
    // The hash in the device's list still matches after this, so only the absent file can change
    // the answer.
    fs::remove(deviceBank(kHome));
    EXPECT_TRUE(resources->IsNeedDownloadAcb(kHome)) << "a matching hash without its file";
}

TEST_F(SoundResourcesTest, TwoWorkersRunAtOnceAndAFailedSaveStopsTheQueue) {
    publishSound({{"main/A.acb", 10}, {"main/B.acb", 10}, {"main/C.acb", 10}},
                 "main/A.acb,a,10\nmain/B.acb,b,10\nmain/C.acb,c,10\n");
    ASSERT_EQ(prepareSound().size, 30u);
    // A plain file takes the place of the "main" directory, so the transfers succeed and the saves
    // below it cannot.
    TestSupport::WriteFile(deviceBank("main"), "a file where the folder goes");
    std::shared_ptr<Run> run = downloadAllSound();
    ASSERT_TRUE(until([&] { return run->failed == 2; })) << "both workers' saves failed";
    // Extra frames give a third request or a late callback the chance to show up before the counts
    // are checked again.
    Frames(10);
    EXPECT_EQ(run->failed, 2);
    EXPECT_EQ(run->completed, 0);
    EXPECT_THAT(soundRequests(), UnorderedElementsAre("v0", "main/A.acb", "main/B.acb"))
        << "the third was discarded with the queue";
    // The device's list is written after a successful save, and here there was none.
    EXPECT_EQ(soundList(), std::nullopt);
}

TEST_F(SoundResourcesTest, ABodyOfAnotherLengthThanListedIsRefused) {
    // The body has 12 bytes and the list says 10; the prepared size follows the list, so the
    // mismatch comes out only at the download.
    publishSound({{kHome, 12}}, "main/MainHome.acb,h1,10\n");
    ASSERT_EQ(prepareSound().size, 10u);
    std::shared_ptr<Run> run = downloadAllSound();
    ASSERT_TRUE(until([&] { return run->ended(); }));
    EXPECT_EQ(run->failed, 1);
    EXPECT_FALSE(fs::exists(deviceBank(kHome)));
    EXPECT_TRUE(resources->IsNeedDownloadAcb(kHome));
}

// The description goes into the failure message, as the cases share one loop.
struct ListCase {
    const char* what;
    std::string list;
};

TEST_F(SoundResourcesTest, AnEmptyOrInvalidListOrAFailedRequestCallsOnError) {
    const std::vector<ListCase> cases = {
        {"an empty list", ""},
        {"a line of one field", "main/MainHome.acb,h1,10\nmain/Other.acb\n"},
        {"an empty name", ",h1,10\n"},
        {"a name outside the bank folders", "../../System/1f0474904a406b706506103487,h1,10\n"},
    };
    // The cases run on one resources object, so a refused list must leave it able to prepare
    // again.
    for (const ListCase& c : cases) {
        publishSound({}, c.list);
        const Prepared prepared = prepareSound();
        EXPECT_EQ(prepared.errors, 1) << c.what;
        EXPECT_FALSE(prepared.size) << c.what;
        EXPECT_EQ(resources->State(), SoundResources::DownloadState::Yet) << c.what;
    }
    std::shared_ptr<Run> run = downloadAllSound();
    Frames(5);
    EXPECT_FALSE(run->ended()) << "before the list is complete nothing is called";
    // One list request for each of the four cases and no bank: the download call above sent
    // nothing.
    EXPECT_THAT(soundRequests(), ElementsAre("v0", "v0", "v0", "v0"));
}

TEST_F(SoundResourcesTest, ASingleDownloadSavesAndAFailedSaveOrTransferTakesTheErrorPath) {
    // Of the three published banks the first fits its listed length, the second has 7 bytes where
    // 9 are listed, and the third has no line in the list.
    publishSound({{kVoice, 30}, {kSkill, 7}, {"voice/Member00099999.acb", 3}},
                 "voice/Member00012101.acb,h3,30\nspskill/SPSkill00000005.acb,h4,9\n");
    ASSERT_TRUE(prepareSound().size);
    int succeeded = 0;
    int failed = 0;
    // The callbacks refer to the local counters, so the test has to wait for the three outcomes
    // before it leaves this scope.
    resources->Download(
        kVoice, [&] { ++succeeded; }, nullptr, [&] { ++failed; }, nullptr);
    resources->Download(
        kSkill, [&] { ++succeeded; }, nullptr, [&] { ++failed; }, nullptr);
    resources->Download(
        "voice/Member00099999.acb", [&] { ++succeeded; }, nullptr, [&] { ++failed; }, nullptr);
    ASSERT_TRUE(until([&] { return succeeded + failed == 3; }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 2) << "a body of 7 bytes where 9 are listed, and a bank the list does not know";
    EXPECT_EQ(fs::file_size(deviceBank(kVoice)), 30u);
    // The refused skill bank keeps an empty hash, and the unlisted bank gains no entry.
    EXPECT_THAT(soundList().value_or(decltype(soundList())::value_type{}),
                ElementsAre(Pair(kVoice, "h3"), Pair(kSkill, "")));
    EXPECT_FALSE(resources->IsNeedDownloadAcb(kVoice));
    EXPECT_FALSE(resources->IsNeedDownloadAcb("voice/Member00000001.acb")) << "unknown: treated as present";
}

}  // namespace SoundResourcesTests
}  // namespace
}  // namespace AssetsTests

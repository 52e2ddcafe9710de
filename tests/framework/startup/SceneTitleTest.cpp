/*
 * Drives the client's own title scene on a test device and checks its storage question, its
 * collaboration art, its voice cue, its tap area and its shortcuts. The fixture scripts the free
 * storage, freezes the clock and stores preferences, while openTitle() brings up the scene and
 * fetches its controller, view and page. What the scene reads while opening has to be in place
 * before that call. Dialogs are looked up through the popup controller and answered by pressing
 * their buttons.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "framework/FrameworkFixture.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StartupScenes.h"
#include "platform/nativeutil/LocalNativeUtilPlugin.h"
#include "platform/nativeutil/NativeUtilPlugin.h"
#include "player/prefs/SceneLoadingCache.h"
#include "scenes/loading/DisplayedMember.h"
#include "scenes/loading/LoadingProfileLogic.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace FrameworkTests {
namespace {
namespace SceneTitleTests {

using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::LoaderPaths;
using Brevant::Core::Scene::PageMainSceneTitleController;
using Brevant::Core::Scene::PageMainSceneTitleView;
using Brevant::Core::Scene::SceneTitleController;
using Brevant::Core::Scene::StartupScenes;
using Brevant::UI::UIPopupFramePrefab;
using MainTop = Brevant::Define::SoundDefine::MainTop;

constexpr std::uint64_t kMB = 1024 * 1024;
// A fixed moment, so that a period can be made to end exactly now or one second ago.
const Solvane::DateTime kNow{2025, 6, 1, 12, 0, 0};

// The client's own title scene over the test game, on a device whose free storage the test sets and
// whose server clock stands at kNow.
class SceneTitleTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The clock is frozen before the server time is set, so no time runs on between the two
        // and the boundary case of a period ending this moment holds.
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(kNow);
        Platform::NativeUtilPlugin::Install(plugin);
    }

    // The first call boots the test game; a later one leaves the title for Home and comes back.
    void openTitle() {
        // Boot() must run just once per test, hence the flag. On later calls the trip to Home
        // destroys the old title, so the next one is built afresh and reads the stored data again.
        if (!booted) {
            Boot();
            StartupScenes::Register(std::string(BREVANT_CONTENT_DIR) + "/streaming");
            booted = true;
        } else {
            ScreenTransitionManager::SwitchStart(Level::Home, 0);
            // The old instance has to be gone before the title is asked for again, or the wait
            // below could be met by the scene being left.
            ASSERT_TRUE(FramesUntil(
                [] { return !SceneTitleController::Instance() && !ScreenTransitionManager::IsSwitching(); }));
        }
        ScreenTransitionManager::SwitchStart(Level::Title, 0);
        ASSERT_TRUE(FramesUntil(
            [] { return SceneTitleController::Instance() && !ScreenTransitionManager::IsSwitching(); }));
        // The references are fetched on each call, since those of an earlier title point into a
        // scene that no longer exists.
        title = SceneTitleController::Instance();
        view = Engine::SceneObject::FindComponentOfType<PageMainSceneTitleView>();
        page = Engine::SceneObject::FindComponentOfType<PageMainSceneTitleController>();
        ASSERT_TRUE(view && page);
    }

    void freeKilobytes(std::int64_t kilobytes) { plugin->Script("getFreeStorageSize", kilobytes); }
    // The device reports kilobytes, so 150 megabytes are scripted as 153600.
    void freeMegabytes(std::uint64_t megabytes) {
        freeKilobytes(static_cast<std::int64_t>(megabytes * 1024));
    }

    static void installArt(const std::string& folder, std::string_view assetName) {
        const std::filesystem::path path = LoaderPaths::DevicePath(folder, std::string(assetName));
        // An output stream creates the file but not its folders.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "art";
    }

    // Asks the popup controller first, so null means that no popup is showing. The lookup after it
    // returns the frame of the one that is.
    static UIPopupFramePrefab* frontDialog() {
        auto popups = Brevant::UI::UIPopupController::Instance();
        if (!popups || !popups->GetIsPopupViewing()) {
            return nullptr;
        }
        return Engine::SceneObject::FindComponentOfType<UIPopupFramePrefab>();
    }

    // Compares the state that the animator's first layer is in now, so it tells nothing about
    // states it has already left.
    bool topPlayed() const {
        return view->animator->GetCurrentState(0).IsName(PageMainSceneTitleView::TopTrigger);
    }

    std::shared_ptr<Platform::LocalNativeUtilPlugin> plugin =
        std::make_shared<Platform::LocalNativeUtilPlugin>();
    Engine::Ref<SceneTitleController> title;
    Engine::Ref<PageMainSceneTitleView> view;
    Engine::Ref<PageMainSceneTitleController> page;
    bool booted = false;
};

// Both sizes count in whole megabytes and the free one must be greater than the need plus 50. A
// free size of 51 * 1024 - 1 kilobytes counts as 50, and 50 > 50 fails; a need of one byte under
// 101 megabytes counts as 100, and 151 > 150 passes. The extreme cases guard against overflow: the
// largest free size must not wrap when converted, nor the largest need when the margin is added. A
// measurement of -1 must count as not enough, though as an unsigned number it would be huge.
TEST_F(SceneTitleTest, StorageIsEnoughOnlyAboveTheDownloadInWholeMegabytesPlusTheMargin) {
    const struct {
        const char* name;
        std::uint64_t required;
        std::int64_t freeKilobytes;
        bool enough;
    } cases[] = {
        {"nothing to download, exactly the margin free", 0, 50 * 1024, false},
        {"nothing to download, a megabyte over the margin", 0, 51 * 1024, true},
        {"a kilobyte short of that megabyte", 0, 51 * 1024 - 1, false},
        {"need plus margin exactly", 100 * kMB, 150 * 1024, false},
        {"need plus margin and a megabyte", 100 * kMB, 151 * 1024, true},
        {"a need of 100 MB and a fraction counts as 100 MB", 101 * kMB - 1, 151 * 1024, true},
        {"the free size cannot be measured", 0, -1, false},
        {"the largest free size the device can report", 1ull << 40, std::numeric_limits<std::int64_t>::max(),
         true},
        {"a need beyond any device", std::numeric_limits<std::uint64_t>::max(), 1ll << 40, false},
    };
    for (const auto& c : cases) {
        freeKilobytes(c.freeKilobytes);
        // Static, so no title scene has to be opened for it.
        EXPECT_EQ(SceneTitleController::isEnoughStorage(c.required), c.enough) << c.name;
    }
}

// No bytes means no question. One byte is shown as 0.1MB and not as zero, and 1,572,864 bytes are
// 1.5 * 1,048,576. With 100 megabytes to load, 150 free are not more than 100 + 50, so the
// shortage text appears in place of the size.
TEST_F(SceneTitleTest, TheDownloadQuestionFollowsTheSizeAndTheFreeStorage) {
    openTitle();
    const struct {
        std::uint64_t bytes;
        std::uint64_t freeMB;
        const char* question;  // none: the download goes on at once
    } cases[] = {
        {0, 1000, nullptr},           {1, 1000, "0.1MB"},         {1'572'864, 1000, "1.5MB"},
        {100 * kMB, 150, "容量不足"}, {100 * kMB, 0, "容量不足"},
    };
    for (const auto& c : cases) {
        freeMegabytes(c.freeMB);
        int wentOn = 0;
        title->askForStorage(c.bytes, [&wentOn] { ++wentOn; });
        // Looked up with no frame in between, so the question has to open within the call itself.
        UIPopupFramePrefab* dialog = frontDialog();
        if (!c.question) {
            EXPECT_EQ(dialog, nullptr) << c.bytes;
            EXPECT_EQ(wentOn, 1) << c.bytes;
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.bytes;
        EXPECT_EQ(dialog->GetData().strInnerText, c.question) << c.bytes;
        EXPECT_EQ(wentOn, 0) << "not before the answer";
        dialog->ButtonYes().Press();
        EXPECT_EQ(wentOn, 1) << c.bytes << ": yes goes on, even short of space";
        // Lets the answered dialog close, so the next case does not find it again.
        Frames(2);
    }
}

TEST_F(SceneTitleTest, NoToTheDownloadQuestionGoesNowhere) {
    openTitle();
    // The two values reach both kinds of question for one megabyte: 1000 free ask about the size,
    // while 10 are not more than 1 + 50 and give the shortage text.
    for (std::uint64_t freeMB : {1000u, 10u}) {
        freeMegabytes(freeMB);
        int wentOn = 0;
        title->askForStorage(kMB, [&wentOn] { ++wentOn; });
        UIPopupFramePrefab* dialog = frontDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->ButtonNo().Press();
        Frames(2);
        EXPECT_EQ(wentOn, 0) << freeMB;
        // Refusing must not start the login either.
        EXPECT_FALSE(title->IsLogin()) << freeMB;
        EXPECT_EQ(frontDialog(), nullptr) << freeMB;
    }
}

// The end time is inclusive: a period ending exactly now still shows the art, one that ended a
// second ago does not. Types 1 and 2 each have an art file of their own, and any failed condition
// has to give the normal art.
TEST_F(SceneTitleTest, TheCollaborationArtShowsWhileItsPeriodRunsAndItsFileIsThere) {
    const struct {
        const char* name;
        Solvane::DateTime endTime;
        std::int32_t type;
        bool artFile;
        bool collaboration;
    } cases[] = {
        {"ends this moment", kNow, 1, true, true},
        {"second group", kNow, 2, true, true},
        {"ended a moment ago", kNow - Solvane::TimeSpan(0, 0, 1), 1, true, false},
        {"art not on the device", kNow, 1, false, false},
        {"no collaboration type", kNow, 3, true, false},
    };
    for (const auto& c : cases) {
        Brevant::App::ClientData::Prefs::SceneLoadingCache art;
        art.EndTime = c.endTime;
        art.Type = c.type;
        KvsManager::Instance().SetData(art);
        // Both files are removed first, because art installed by an earlier case would make the
        // missing-file case pass as present.
        for (std::string_view art :
             {PageMainSceneTitleView::AssetNameOrbetta, PageMainSceneTitleView::AssetNameSelvarra}) {
            std::filesystem::remove(LoaderPaths::DevicePath("homebgimage", std::string(art)));
        }
        if (c.artFile) {
            // Type 3 gets the first group's file, so that case is turned down for its type and not
            // for want of art.
            installArt("homebgimage", c.type == 2 ? PageMainSceneTitleView::AssetNameSelvarra
                                                  : PageMainSceneTitleView::AssetNameOrbetta);
        }
        // Opened only after the preference and the file are in place, and again for each case,
        // because an open title would show the choice made for the case before.
        openTitle();
        EXPECT_EQ(view->objColabo->ActiveSelf(), c.collaboration) << c.name;
        EXPECT_EQ(view->objNormal->ActiveSelf(), !c.collaboration) << c.name;
        // Checked for both kinds of art straight after opening: even the normal one must not have
        // started Top yet.
        EXPECT_FALSE(topPlayed()) << c.name;
        Frames(FramesFor(0.5));
        EXPECT_EQ(topPlayed(), !c.collaboration) << c.name << ": the normal art plays Top half a second in";
    }
}

// Goes through the three states in order: nobody stored, a member stored without a portrait file,
// then the file added. The first two share the fallback cue, and only the last gives the member's
// own.
TEST_F(SceneTitleTest, TheTitleVoiceFollowsTheStoredMemberWhosePortraitIsOnTheDevice) {
    Engine::SceneObject::Create("Assets")->AddComponent<Brevant::Core::Manager::AssetManager>()->Init();
    // Builds a new profile for each call, so every check sees the store and the files as they are
    // at that moment.
    auto cue = [] {
        Brevant::Scenes::Loading::LoadingProfileLogic profile;
        profile.Initialize();
        return SceneTitleController::TitleCallCue(profile);
    };
    EXPECT_EQ(cue(), MainTop::CvTitle_201) << "nobody stored";

    Brevant::Scenes::Loading::DisplayedMember bexi(10001, Brevant::Define::GameDefine::Personal::Bexi, 1, 3);
    KvsManager::Instance().SetData(bexi);
    EXPECT_EQ(cue(), MainTop::CvTitle_201) << "portrait missing";
    // The file name is the folder's name followed by the member's id.
    installArt("sprawlpict", "sprawlpict" + std::to_string(bexi.memberId));
    EXPECT_EQ(cue(), MainTop::CvTitle_105);
}

// What a finger on the page presses, wherever on it: the words in its middle are no exception.
TEST_F(SceneTitleTest, ATapOnTheTouchStartWordsReachesTheStartAsATapOnThePageDoes) {
    openTitle();
    Frames(2);
    // Found by its text, so changing the words on the page makes this test stop at the null check
    // below.
    Engine::TextWidget* words = nullptr;
    for (Engine::TextWidget* text : Engine::SceneObject::FindComponentsOfType<Engine::TextWidget>()) {
        words = text->Text() == "TOUCH START" ? text : words;
    }
    ASSERT_NE(words, nullptr);
    const auto corners = words->GetTransform()->GetLayoutRect()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the words. The
    // second point is 40 units under the lower edge, on the page but off the text.
    const Engine::Vec2 onTheWords{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    const Engine::Vec2 belowTheWords{onTheWords.x, corners[0].y - 40.0f};
    for (const Engine::Vec2 at : {onTheWords, belowTheWords}) {
        const std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(at);
        ASSERT_FALSE(hits.empty());
        // The first hit is the object that receives the tap. It has to sit under the start button,
        // or a text lying on top would swallow the press.
        EXPECT_TRUE(hits.front().object->GetTransform()->IsChildOf(view->startButton->GetTransform()))
            << "at " << at.x << ", " << at.y << " the tap lands on " << hits.front().object->Name();
    }
}

// The photo button opens the title camera by its name, whose popups read the fixed button texts while it
// lives; the collection button the scene registered under its name.
TEST_F(SceneTitleTest, TheShortcutsLoadTheirScenesByName) {
    openTitle();
    page->OnCameraButton();
    // The flag turning false is the sign that the title camera has come up; it has to be true
    // again once the title is back.
    ASSERT_TRUE(FramesUntil([] { return !Brevant::Define::GameDefine::CameraOnLine(); }, FramesFor(5.0)));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), PageMainSceneTitleController::CameraScene);
    // Goes through Home, which ends the camera scene, and fetches the new page that the collection
    // button below is pressed on.
    openTitle();
    EXPECT_TRUE(Brevant::Define::GameDefine::CameraOnLine()) << "back once the title camera is gone";

    int loads = 0;
    Engine::SceneManager::Register(PageMainSceneTitleController::CollectionScene, [&loads] {
        ++loads;
        Engine::SceneObject::Create("Book");
    });
    page->OnCollectionButton();
    ASSERT_TRUE(FramesUntil([&loads] { return loads > 0; }, FramesFor(5.0)));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), PageMainSceneTitleController::CollectionScene);
}

}  // namespace SceneTitleTests
}  // namespace
}  // namespace FrameworkTests

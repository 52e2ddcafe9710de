/*
 * Runs the online studio and the title camera as whole scenes, with a scripted server, camera and
 * permission service. A test scripts the answers first, opens a scene, works the page through its
 * click handlers and steps frames until a dialog, shot or model appears. The online studio goes
 * through the screen transition and talks to the server, while the title camera is loaded directly
 * and must send nothing. Requests and dialogs are mostly counted from a baseline taken in the
 * test, since opening a scene can already cause some.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/loaders/LoaderPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImageWidget.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "platform/camera/DeviceCamera.h"
#include "platform/permission/RuntimePermission.h"
#include "player/ContentOpenContainer.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/social/stage/PageMainSceneCharaCameraView.h"
#include "scenes/social/studio/PageMainSceneCharaController.h"
#include "scenes/social/studio/PageMainSceneCharaView.h"
#include "scenes/social/studio/PageTitleCameraController.h"
#include "scenes/social/studio/PageTitleCameraView.h"
#include "scenes/social/studio/SceneCharaController.h"
#include "scenes/social/studio/SceneTitleCameraController.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"
#include "support/TestFiles.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace StudioSceneTests {

using namespace PreGameTests;
using Brevant::App::ClientData::Prefs::CardCollectionBookCache;
using Brevant::App::ClientData::Prefs::ServerMemberDataCache;
using Brevant::App::ClientData::Prefs::ServerMemberDataListCache;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::Studio::PageMainSceneCharaCameraView;
using Brevant::Scenes::Studio::PageMainSceneCharaController;
using Brevant::Scenes::Studio::PageMainSceneCharaView;
using Brevant::Scenes::Studio::PageTitleCameraController;
using Brevant::Scenes::Studio::SceneCharaController;
using Brevant::Scenes::Studio::SceneTitleCameraController;
using Transitions = Brevant::Core::Manager::ScreenTransitionManager;

constexpr const char* PhotographyPath = "/api/daily_mission/photography";
constexpr const char* CollectionBookPath = "/api/collection_book/get_collection_book_list";

// The studio as Home's button opens it, over a player of the pre-game's fixture who owns members 1001 and
// 1002, with the collection book and the shutter's answers scripted; the phone's camera permission is
// granted unless a test says otherwise.
class StudioSceneTest : public PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        // Both scenes need their builders registered before a test loads them by name.
        Engine::SceneManager::Register(SceneCharaController::SceneName, SceneCharaController::Build);
        Engine::SceneManager::Register(SceneTitleCameraController::SceneName, SceneTitleCameraController::Build);
        std::vector<Brevant::Data::TypeMap::MasterData::MemberMst> rows;
        for (std::int32_t id : {1001, 1002}) {
            Brevant::Data::TypeMap::MasterData::MemberMst row;
            row.memberMstId = id;
            // Keeps ids and costumes in step with the file names used below: member 1001 has
            // costume 11 and personal id 1, member 1002 has 12 and 2.
            row.costumeMstId = id - 990;
            row.personalMstId = id - 1000;
            rows.push_back(row);
        }
        insertMasterRows(rows, Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().members);
        // The introduction was seen on an earlier visit.
        Brevant::Data::Record::ContentOpen::ContentOpenRecord seen;
        seen.contentType = static_cast<std::int32_t>(
            Brevant::Data::Record::ContentOpen::ContentOpenRecord::ContentType::TutorialOpenCamera);
        data().OpenedContents()->Register(seen, nullptr);
        // New local services for each test, so the counts of requests and opened cameras start
        // afresh.
        permissions = std::make_shared<Platform::LocalRuntimePermission>();
        Platform::RuntimePermission::Install(permissions);
        camera = std::make_shared<Platform::LocalDeviceCamera>();
        Platform::DeviceCamera::Install(camera);
        // The ids and the reward number come back in the first test, which compares them with the
        // stored cache.
        script(CollectionBookPath, {{"payload", {{"getCollectionBookList",
                                                  {{"cardMstIdList", {301, 2}},
                                                   {"nextCollectionRewardMstId", 7},
                                                   {"favoriteCardList", Json::array()}}}}}});
        // The default answer allows a shot. A test that needs another one scripts the same path
        // again before pressing the shutter.
        script(PhotographyPath, {{"payload", {{"photography", {{"isOk", true}}}}}});
    }

    // Replaces the player's whole member list, with each member at level 1.
    static void own(const std::vector<std::int32_t>& ids) {
        std::vector<Brevant::App::ClientData::Members::ServerMemberData> records;
        for (std::int32_t id : ids) {
            Brevant::App::ClientData::Members::ServerMemberData record;
            record.memberId = id;
            record.memberLevel = 1;
            records.push_back(record);
        }
        data().SetMemberList(Brevant::App::ClientData::Members(records));
    }
    // Opens the studio the way Home's button does and waits until its member list is set up.
    static PageMainSceneCharaController* openStudio() {
        // The members are set before the switch because the page builds its list from them while
        // it opens.
        own({1001, 1002});
        Transitions::SwitchStart(Level::Chara, 0, true);
        PageMainSceneCharaController* page = nullptr;
        // The conditions are tested from left to right, so each pointer is checked before it is
        // used. Waiting for the transition to end as well keeps a test from clicking on a page
        // that is still being switched in.
        const bool opened = until([&page] {
            page = Engine::SceneObject::FindComponentOfType<PageMainSceneCharaController>();
            return page && page->listController && page->listController->Model() && !Transitions::IsSwitching();
        });
        if (!opened) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded and null returned. Callers have to check for null before they use the
            // page. The message shows how far the opening got.
            ADD_FAILURE() << "studio page " << (page != nullptr) << " list " << (page && page->listController)
                          << " model " << (page && page->listController && page->listController->Model())
                          << " book requests " << requestsTo(CollectionBookPath);
        }
        return opened ? page : nullptr;
    }
    // Null if the page has no view yet, so callers check it before use.
    static PageMainSceneCharaCameraView* stageOf(const PageMainSceneCharaController& page) {
        return page.pageView ? page.pageView->cameraView.Get() : nullptr;
    }
    // Finds an open dialog by its exact text, or returns null. Tests wait on it both ways: for a
    // dialog to appear and, by comparing with null, for it to close.
    static Brevant::UI::UIPopupFramePrefab* dialogTelling(const std::string& text) {
        const auto frames = Dialogs();
        const auto texts = DialogTexts();
        // Frames and texts are matched by index, and the loop stops at the shorter list in case
        // the two differ in length.
        for (std::size_t i = 0; i < frames.size() && i < texts.size(); ++i) {
            if (texts[i] == text) {
                return frames[i];
            }
        }
        return nullptr;
    }
    // Writes the files of one member. The pictures go by costume or member id as in the file
    // names; without the model the member counts as incomplete, which is how the tests make one
    // that the title camera must not offer.
    static void storeMemberFiles(std::int32_t memberId, std::int32_t costumeId, bool model) {
        using Brevant::Core::Manager::LoaderPaths;
        // The id must fit the width, as the difference is unsigned. 11 at width 5 gives 00011.
        const auto padded = [](std::int32_t id, std::size_t width) {
            const std::string digits = std::to_string(id);
            return std::string(width - digits.size(), '0') + digits;
        };
        TestSupport::WriteFile(LoaderPaths::DevicePath("costumelistimage", "costumelistimage" + padded(costumeId, 5)), "p");
        TestSupport::WriteFile(LoaderPaths::DevicePath("costumeimage", "costumeimage" + padded(costumeId, 5)), "p");
        TestSupport::WriteFile(LoaderPaths::DevicePath("sprawlpict", "sprawlpict" + padded(memberId, 8)), "p");
        if (model) {
            TestSupport::WriteFile(LoaderPaths::DevicePath("sprawl3d", "sprawl3d" + padded(memberId, 8)), "p");
        }
    }

    // Shared with the platform layer, so a test can still script replies after SetUp, provided it
    // does so before the page asks.
    std::shared_ptr<Platform::LocalRuntimePermission> permissions;
    std::shared_ptr<Platform::LocalDeviceCamera> camera;
};

// The studio keeps all three values of the book, lists the owned members, starts the camera once the
// permission is granted, and places the chosen member's model.
TEST_F(StudioSceneTest, HomesButtonOpensTheStudioWhichStoresTheBookAndPlacesTheChosenMember) {
    PageMainSceneCharaController* page = openStudio();
    ASSERT_NE(page, nullptr);
    const auto cache = KvsManager::Instance().SafeGetDataSync<CardCollectionBookCache>();
    EXPECT_EQ(cache.cardMstIds, (std::vector<std::int64_t>{301, 2}));
    EXPECT_EQ(cache.nextCollectionRewardMstId, 7);
    // Opening the studio asks for the permission once, before any click.
    EXPECT_EQ(permissions->Requests(), 1);
    ASSERT_TRUE(until([this] { return !camera->Opened().empty(); })) << "the camera starts once granted";
    PageMainSceneCharaCameraView* stage = stageOf(*page);
    ASSERT_NE(stage, nullptr);
    // Two clicks but one placement: 1002 is owned, 4444 is not.
    page->onClickMember(1002);
    page->onClickMember(4444);
    EXPECT_EQ(stage->PlacedCount(), 1u) << "a member not owned places nothing";
    // The slot is counted at once, but its model arrives only after some frames, so the model is
    // waited for and the count is not.
    ASSERT_TRUE(until([stage] { return stage->PlacedModel(0) != nullptr; }));
    // Clicking the same member again takes another slot. With one slot already used, ten more
    // clicks are meant to run past the limit, and the count must stop at SlotCount.
    for (int i = 0; i < 10; ++i) {
        page->onClickMember(1001);
    }
    EXPECT_EQ(stage->PlacedCount(), PageMainSceneCharaCameraView::SlotCount) << "a full stage places nothing more";
}

// A second press waits for the first; isOk false gives no shot and no message; a logical error frees the
// shutter as well.
TEST_F(StudioSceneTest, TheShutterAsksTheServerOncePerShot) {
    PageMainSceneCharaController* page = openStudio();
    ASSERT_NE(page, nullptr);
    PageMainSceneCharaCameraView* stage = stageOf(*page);
    ASSERT_NE(stage, nullptr);
    // Taken after the studio has opened, so that only requests and dialogs caused by the shutter
    // are counted.
    const std::size_t before = requestsTo(PhotographyPath);
    const std::size_t dialogs = Dialogs().size();

    // The delay keeps the first request unanswered when the second press comes. IsScreenShot turns
    // false once the answer has been handled, for a refusal too.
    script(PhotographyPath, {{"payload", {{"photography", {{"isOk", false}}}}}, {"delay", 0.3}});
    stage->OnClickRec();
    stage->OnClickRec();
    ASSERT_TRUE(until([stage] { return !stage->IsScreenShot(); }));
    EXPECT_EQ(requestsTo(PhotographyPath), before + 1) << "the second press was ignored";
    EXPECT_EQ(stage->LastShot(), nullptr);
    EXPECT_EQ(Dialogs().size(), dialogs) << "a refused shot says nothing";

    // Without the release after an error, the wait below would time out and the last press would
    // be ignored.
    script(PhotographyPath, {{"errors", error(12)}});
    stage->OnClickRec();
    ASSERT_TRUE(until([stage] { return !stage->IsScreenShot(); }));
    EXPECT_EQ(stage->LastShot(), nullptr);

    script(PhotographyPath, {{"payload", {{"photography", {{"isOk", true}}}}}});
    stage->OnClickRec();
    // Both conditions are needed: the first proves that a picture was taken, the second that the
    // shutter is free again.
    ASSERT_TRUE(until([stage] { return stage->LastShot() != nullptr && !stage->IsScreenShot(); }));
    // Three requests for four presses: the refused shot, the error and the granted one. The
    // ignored press sent none.
    EXPECT_EQ(requestsTo(PhotographyPath), before + 3);
}

TEST_F(StudioSceneTest, BelowTheRuntimePermissionLevelTheCameraStartsWithoutAsking) {
    // One level below the threshold, the highest that must still skip the request. It is scripted
    // before opening because the page decides while it starts.
    permissions->ScriptApiLevel(PageMainSceneCharaView::ANDROID_6_API - 1);
    ASSERT_NE(openStudio(), nullptr);
    // The camera has to be waited for. Once it is open, a request count of zero shows that it
    // started without asking.
    EXPECT_TRUE(until([this] { return !camera->Opened().empty(); }));
    EXPECT_EQ(permissions->Requests(), 0);
}

// A refused permission tells how to allow it; the wallpaper stays, and the back key with the dialog open
// closes only the dialog; the next one asks whether to leave.
TEST_F(StudioSceneTest, ARefusedPermissionLeavesTheWallpaperAndTheBackKeyClosesOnlyThePopup) {
    // Has to be set before the studio opens, as the request goes out during opening.
    permissions->ScriptReply(Platform::LocalRuntimePermission::Reply::Refused);
    PageMainSceneCharaController* page = openStudio();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(until([] { return dialogTelling(PageMainSceneCharaView::PermissionRefusedText) != nullptr; }));
    // The refusal dialog is already up at this point, so the reply has been handled and the camera
    // was not started.
    EXPECT_TRUE(camera->Opened().empty());
    PageMainSceneCharaCameraView* stage = stageOf(*page);
    ASSERT_TRUE(stage && stage->imageWallpaper);
    EXPECT_TRUE(stage->imageWallpaper->GetSceneObject()->ActiveInHierarchy());

    // The first back key is used up by the dialog. IsBack must still be false afterwards, or the
    // second press would not bring up the question about leaving.
    page->OnClickBack();
    ASSERT_TRUE(until([] { return dialogTelling(PageMainSceneCharaView::PermissionRefusedText) == nullptr; }));
    EXPECT_FALSE(page->IsBack());
    page->OnClickBack();
    // The text is looked up by its key, so the comparison follows the active language.
    const std::string leave = Brevant::Localizer::LocalizeUtil::GetString(PageMainSceneCharaController::LeaveKey);
    ASSERT_TRUE(until([&leave] { return dialogTelling(leave) != nullptr; }));
    page->OnClickBack();
    // That nothing happens cannot be waited for, so thirty frames give a second dialog time to
    // appear before the count is checked.
    Frames(30);
    EXPECT_EQ(Dialogs().size(), 1u) << "a back key while the leave dialog is open does nothing";
    // Only the yes button leaves the studio; the back key never answered the question.
    dialogTelling(leave)->ButtonYes().Press();
    ASSERT_TRUE(arrivedAt("Home"));
}

TEST_F(StudioSceneTest, TheDownloadButtonSaysWhenNothingIsMissingAndFetchesWhatIs) {
    PageMainSceneCharaController* page = openStudio();
    ASSERT_NE(page, nullptr);
    // The files are written after the page has opened, so the missing ones must be looked up when
    // the button is pressed.
    storeMemberFiles(1001, 11, true);
    storeMemberFiles(1002, 12, true);
    // Opening has stored the scripted book with cards 301 and 2. An empty collection replaces it,
    // so that no card can add to the download.
    CardCollectionBookCache nothingCollected;
    KvsManager::Instance().SetData(nothingCollected);
    page->OnClickDL();
    ASSERT_TRUE(until([] { return dialogTelling(PageMainSceneCharaController::NothingToDownloadText) != nullptr; }));
    dialogTelling(PageMainSceneCharaController::NothingToDownloadText)->BottomClose().Press();
    // The notice must be gone before the next press, so that the next dialog is not mixed up with
    // it.
    ASSERT_TRUE(until([] { return dialogTelling(PageMainSceneCharaController::NothingToDownloadText) == nullptr; }));

    // Takes away the model of 1002 alone, which makes this one member incomplete again.
    std::filesystem::remove(Brevant::Core::Manager::LoaderPaths::DevicePath("sprawl3d", "sprawl3d00001002"));
    page->OnClickDL();
    ASSERT_EQ(page->LoadMemberList().size(), 1u);
    // The estimate counts a whole member even if just one file is missing: 465480 bytes, shown as
    // 0.4.
    const std::string estimate = Brevant::Localizer::LocalizeUtil::GetString("Title_0021", 0.4f);
    ASSERT_TRUE(until([&estimate] { return dialogTelling(estimate) != nullptr; }))
        << ::testing::PrintToString(DialogTexts());
    // Counted after the dialog is up and before it is confirmed, so the one further request below
    // belongs to the confirmed download.
    const std::size_t asked = sprawl->asked.size();
    dialogTelling(estimate)->ButtonYes().Press();
    ASSERT_TRUE(until([] { return dialogTelling(PageMainSceneCharaController::DownloadDoneText) != nullptr; }));
    EXPECT_EQ(sprawl->asked.size(), asked + 1);
}

// Before login: the stored members with all their files, nothing sent from opening to leaving, the fixed
// leave text with the fixed buttons, and the data manager's members as they were once it is left.
TEST_F(StudioSceneTest, TheTitleCameraSendsNothingAndGivesTheMembersBack) {
    // Stored before the scene is loaded, because the page builds its members from this list as it
    // starts.
    ServerMemberDataListCache stored;
    stored.list = {ServerMemberDataCache{.memberId = 1001, .memberLevel = 4},
                   ServerMemberDataCache{.memberId = 1002, .memberLevel = 2}};
    KvsManager::Instance().SetData(stored);
    storeMemberFiles(1001, 11, true);
    storeMemberFiles(1002, 12, false);
    // The player starts without members, so any left in the data manager after leaving must come
    // from the title camera.
    data().SetMemberList({});
    const std::size_t sent = sentPaths().size();

    Engine::SceneManager::LoadSceneAsync(SceneTitleCameraController::SceneName);
    PageTitleCameraController* page = nullptr;
    // CameraOnLine turns false when the title camera has taken over, so the page is ready to be
    // read only when both conditions hold.
    ASSERT_TRUE(until([&page] {
        page = Engine::SceneObject::FindComponentOfType<PageTitleCameraController>();
        return page && !Brevant::Define::GameDefine::CameraOnLine();
    }));
    ASSERT_TRUE(page->memberView);
    ASSERT_EQ(page->memberView->Entries().size(), 1u) << "1002 lacks only its model";
    EXPECT_EQ(page->memberView->Entries().front().MemberId, 1001);
    // The notice for an empty list must stay hidden, since one member is on offer.
    EXPECT_FALSE(page->memberView->objMemberNull->ActiveSelf());
    page->OnClickMember(1001);
    PageMainSceneCharaCameraView* stage = page->pageView->cameraView.Get();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->PlacedCount(), 1u);
    // The same shutter as in the online studio, but here a shot must come about without a request,
    // as the count at the end confirms.
    stage->OnClickRec();
    ASSERT_TRUE(until([stage] { return stage->LastShot() != nullptr && !stage->IsScreenShot(); }));

    page->OnClickBack();
    ASSERT_TRUE(until([] { return dialogTelling(PageTitleCameraController::LeaveText) != nullptr; }));
    // Looked up again after the wait, as the wait only tells that the dialog exists.
    Brevant::UI::UIPopupFramePrefab* leave = dialogTelling(PageTitleCameraController::LeaveText);
    EXPECT_EQ(leave->ButtonYesText(), "OK");
    EXPECT_EQ(leave->ButtonNoText(), "キャンセル");
    leave->ButtonYes().Press();
    ASSERT_TRUE(arrivedAt("Title"));
    // Leaving must restore the flag, or the online studio would later run in the title camera's
    // mode.
    EXPECT_TRUE(Brevant::Define::GameDefine::CameraOnLine());
    EXPECT_TRUE(data().MemberList().List().empty()) << "no members before login, none after";
    // Compared only after the return to the title, so opening, placing, shooting and leaving are
    // all covered.
    EXPECT_EQ(sentPaths().size(), sent) << "the title camera sent nothing";
}

TEST_F(StudioSceneTest, NothingStoredShowsTheNoMemberNotice) {
    // An empty list is written explicitly, so the case holds whatever the store contained before.
    ServerMemberDataListCache nothingStored;
    KvsManager::Instance().SetData(nothingStored);
    data().SetMemberList({});
    Engine::SceneManager::LoadSceneAsync(SceneTitleCameraController::SceneName);
    PageTitleCameraController* page = nullptr;
    ASSERT_TRUE(until([&page] {
        page = Engine::SceneObject::FindComponentOfType<PageTitleCameraController>();
        return page && !Brevant::Define::GameDefine::CameraOnLine();
    }));
    // No entries and a visible notice have to go together, the reverse of the test with a complete
    // member.
    EXPECT_TRUE(page->memberView->Entries().empty());
    EXPECT_TRUE(page->memberView->objMemberNull->ActiveSelf());
}

}  // namespace StudioSceneTests
}  // namespace

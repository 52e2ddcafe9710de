/*
 * Draws the member list and its filter popup in a virtual window and compares the frames with
 * stored reference images. SetUp brings up the display, window, camera, text catalogs and popup
 * layer before it fills the masters and the player's members. A test first stores any sort or
 * filter it wants, then calls open(), and shows() lets frames pass before it captures one.
 * TearDown takes the same things down, with the display last.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/memberlist/MemberListTemplates.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterController.h"
#include "storage/kvs/KvsManager.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/TestCatalogs.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace MemberListPictures {

using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::App::PreGame::MemberSort;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::TeamEdit::MemberScrollList::MemberListTemplates;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberScrollListController;
using Brevant::Scenes::TeamEdit::Popup::UIPopupMemberFilterController;

// The display and the window both take this size, so the window fills the whole virtual screen.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The member list and its popup in a window under Xvfb over a dark camera, in the game's own templates
// and texts: 14 members of costumes 1 and 2, the first three and the ninth owned.
class MemberListPictureTest : public MemberListTests::MemberListFixture {
protected:
    void SetUp() override {
        // This check comes before anything is set up. The skip returns from here with `display`
        // still empty, and TearDown goes by that.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        MemberListFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* assets = Engine::SceneObject::Create("TeamEditAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = MemberListTemplates::PopupDirectory;
        assets->Assets = {MemberListTemplates::MakePopup()};
        characters(26);
        // Ids 1001 to 1007 get costume 1 and 1008 to 1014 get costume 2, so the owned 1009 is the
        // second member of costume 2. The fixture's level rule gives the owned four levels 2, 3, 4
        // and 10 (1009 % 50 = 9, plus 1).
        std::vector<std::int32_t> costumes(7, 1);
        costumes.insert(costumes.end(), 7, 2);
        master(costumes);
        own({1001, 1002, 1003, 1009});
    }
    // googletest also runs this after a skipped SetUp, where neither the base SetUp nor SDL's
    // video was started, hence the test on `display`. The backend is detached before the video
    // subsystem quits, and the X display goes last because SDL's window lives on it.
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            catalogs.reset();
            MemberListFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // Call this after storing the sort and filter: nothing is passed in here, so the saved values
    // are the only way a test picks the page it gets.
    static UIMemberScrollListController* open() {
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        Engine::SceneObject* list = MemberListTemplates::MakeList()->Instantiate(canvas->GetTransform());
        list->GetTransform()->GetLayoutRect()->SetAnchoredPosition({0.0f, -380.0f});
        auto* controller = list->GetComponent<UIMemberScrollListController>();
        controller->Init(nullptr, nullptr, nullptr, nullptr);
        return controller;
    }
    static ::testing::AssertionResult shows(const std::string& reference) {
        // 40 frames at 1/60 are two thirds of a second of game time, always the same amount, so a
        // moving part is caught at the same point in each run.
        Engine::Loop::StepFrames(40, 1.0f / 60.0f);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

TEST_F(MemberListPictureTest, ACostumePageWithOwnedMembersAndGreyOnes) {
    open();
    EXPECT_TRUE(shows("teamedit_member_list_costume_page.png"));
}

TEST_F(MemberListPictureTest, AListPageSortedByLevelOfOwnedMembers) {
    MemberSort sort;
    sort.CurrentSortType = MemberSort::Sort::Level;
    KvsManager::Instance().SetData(sort);
    // With owned-only set and no costume chosen, the four owned members are left, and their levels
    // all differ, so sorting by level has no ties.
    MemberFilter::OR filter;
    filter.SetIsHaveFilter(true);
    KvsManager::Instance().SetData(filter);
    open();
    EXPECT_TRUE(shows("teamedit_member_list_level_page.png"));
}

TEST_F(MemberListPictureTest, TheFilterPopupsHomeAndCharacterPages) {
    auto* list = open();
    list->OnClickFilter();
    auto* popup = Engine::SceneObject::FindComponentOfType<UIPopupMemberFilterController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shows("teamedit_member_filter_home.png"));
    // The popup stays open from the first picture; only its page changes. SetUp filled in all 26
    // characters, which this page can draw on.
    popup->ShowPage(MemberFilter::FilterMode::Character);
    EXPECT_TRUE(shows("teamedit_member_filter_character.png"));
}

}  // namespace MemberListPictures
}  // namespace

/*
 * Draws the pages shown after a play, and the popups over them, in a virtual window and compares
 * them with stored reference pictures. The fixture starts the display, window and camera and
 * registers two sets of page templates, which the controllers need before they can create a page.
 * Each test builds a small set of result data, opens its page and captures it after a fixed number
 * of frames. That number is part of the expectation, since it decides which moment of an animation
 * is seen.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/expgain/UIExpGainMemberController.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/result/follow/UIFollowController.h"
#include "scenes/result/itemandscore/UIItemAndScoreController.h"
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UICoinPortal.h"

namespace {
namespace ResultPagesPictures {

using Brevant::App::ClientData::Helper;
using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::Music;
using Brevant::App::GameResult::GameResult;
using Brevant::App::GameResult::Missions;
using Brevant::App::GameResult::Score;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using Brevant::Scenes::GameResult::ResultPageTemplates;
using Mode = Brevant::Define::GameDefine::GameMode;
using Parameter = Brevant::Data::TypeMap::GameResult::Parameter;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The result pages in a window over a dark camera, their texts in Noto Sans CJK.
class ResultPagesPictureTest : public UITests::PopupFixture {
protected:
    // Without a virtual display or the font, the test is skipped before anything is built. The
    // display then stays empty, which TearDown checks, as it runs after a skip as well.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // Half the visible height in units of 100 pixels: 1080 pixels are 10.8 units, so the size
        // is 5.4.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        for (const auto& [directory, assets] :
             {std::pair{ResultPageTemplates::PagesDirectory, ResultPageTemplates::Pages()},
              std::pair{ResultPageTemplates::MemberInfoDirectory, ResultPageTemplates::MemberInfo()}}) {
            // Each set gets a scene object of its own, named after its directory, and
            // DirectoryName carries the same value.
            auto* set = Engine::SceneObject::Create(directory)
                            ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
            set->DirectoryName = directory;
            set->Assets = assets;
        }
    }
    void TearDown() override {
        if (display) {
            // Detaches the backend first, so the loop no longer draws to a window that is about to
            // go. SDL closes its video before the display ends, because it is connected to that
            // display.
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // Steps the given frames, then compares.
    ::testing::AssertionResult ShowsAfter(int frames, const std::string& reference) {
        // The count is the caller's choice: a still page only needs to settle, while a moving one
        // is caught at a chosen moment. Changing it means a new reference picture.
        Frames(frames);
        // A failed capture is reported as a failure of its own, instead of comparing an empty
        // picture.
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }
    // Returns a new object with the same data on each call, so two calls within a test give equal
    // but separate helpers. Its member 2001 at level 30 is the one whose information is opened
    // over the follow page.
    static std::shared_ptr<Helper> helper() {
        Helper::Record record;
        record.userId = 88;
        record.userName = "Rin";
        record.userStar = 42;
        record.memberId = 2001;
        record.memberLevel = 30;
        return std::make_shared<Helper>(record, Helper::FollowBonusGold{150, 150});
    }
    // The limit of 80 lies above all levels used here, so no member is shown at its limit.
    static std::shared_ptr<Member> member(std::int32_t id, std::int32_t level) {
        ServerMemberData record;
        record.memberId = id;
        record.memberLevel = level;
        record.limitLevel = 80;
        return std::make_shared<Member>(record, nullptr);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(ResultPagesPictureTest, ItemsAndScoreMidCoinFlight) {
    // Where the coins land: the header's gold, top right.
    Engine::SceneObject* header = Engine::SceneObject::Create("Header");
    // The header gets a canvas of its own and is built before the page, so the landing point is
    // already there when the coins set off.
    Brevant::UI::ScreenCanvas::Add(*header);
    Engine::SceneObject* landing = Engine::SceneObject::Create("CoinLanding", header->GetTransform());
    // Ensure comes first, so the component fetched on the next line exists.
    Engine::LayoutRect::Ensure(landing)->SetSize(40.0f, 40.0f);
    landing->GetComponent<Engine::LayoutRect>()->SetAnchoredPosition({280.0f, 600.0f});
    landing->AddComponent<Brevant::UI::UICoinPortal>();
    // Missions, member lists and the last id list are all empty, which keeps the picture to items
    // and score.
    auto result = std::make_shared<GameResult>(
        Parameter::ScoreAttack{}, std::make_shared<Music>(Music::StageRow{}), helper(), Missions(),
        GameResult::MemberList{}, GameResult::MemberList{}, std::vector<std::int32_t>{}, Mode::ScoreAttack);
    auto score = std::make_shared<Score>(1234567, 0, 480, 1000000, result->GetSource());
    auto* page = Brevant::Scenes::GameResult::ItemAndScore::UIItemAndScoreController::Create(
        nullptr, result, score, 1000000, helper());
    ASSERT_NE(page, nullptr);
    // Stops at 70 frames, while the coins are still in the air. A longer wait would show them
    // landed.
    EXPECT_TRUE(ShowsAfter(70, "result_items_and_score.png"));
}

TEST_F(ResultPagesPictureTest, TheExperiencePageAtALevelUp) {
    auto model = std::make_shared<Brevant::Scenes::GameResult::ExpGainMember::UIExpGainMemberModel>();
    // The lists run in parallel, one index per member. The first rises from level 10 to 12, the
    // second stays at 20 and shows no level-up, and the third has a null entry before the play, so
    // that case must be handled without earlier data.
    model->MembersPreGame = {member(1001, 10), member(1002, 20), nullptr};
    model->Members = {member(1001, 12), member(1002, 20), member(1004, 3)};
    model->MemberExp = {40, 12, 7};
    model->MembersBoostExpBlade = 20;
    // The model is moved into the page, so the local pointer is empty from here on.
    auto* page =
        Brevant::Scenes::GameResult::ExpGainMember::UIExpGainMemberController::Create(std::move(model));
    ASSERT_NE(page, nullptr);
    // Runs far longer than the other pages, to let the experience be counted up before the
    // capture.
    EXPECT_TRUE(ShowsAfter(150, "result_experience.png"));
}

TEST_F(ResultPagesPictureTest, TheFollowPage) {
    auto* page = Brevant::Scenes::GameResult::Follow::UIFollowController::Create(helper());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ShowsAfter(40, "result_follow.png"));
}

TEST_F(ResultPagesPictureTest, TheLentMembersInformationOverTheFollowPage) {
    // The page is opened first so that it lies beneath the panel. Only its existence matters here,
    // so the pointer is not kept.
    ASSERT_NE(Brevant::Scenes::GameResult::Follow::UIFollowController::Create(helper()), nullptr);
    using Brevant::UI::MemberInfomation::UIMemberInfomationController;
    // The member is a temporary that is destroyed at the end of this statement. Id and level
    // repeat those of the helper on the page below.
    auto* panel = UIMemberInfomationController::OpenOthers(*member(2001, 30));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ShowsAfter(40, "result_follow_member_information.png"));
}

TEST_F(ResultPagesPictureTest, TheNewVoicePopup) {
    // Two entries, each a member id with its voice title, show how the popup lists more than one.
    // Nothing is to be called on closing, so the callback is null.
    auto* popup = Brevant::Scenes::GameResult::ExpGainMember::UIPopupMemberNewVoiceController::Open(
        {{1001, "ボイス CvComboA"}, {1002, "ボイス CvGoldA"}}, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ShowsAfter(40, "result_new_voice_popup.png"));
}

}  // namespace ResultPagesPictures
}  // namespace

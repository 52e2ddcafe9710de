/*
 * Renders the display built from its real templates into a window on a virtual X server and
 * compares the captured frame with a stored picture. Each test sets its data and starts the
 * animations through the view or the seam, then steps a fixed number of frames and captures, so
 * the same moment is compared on each run. Faces are plain colours, which makes a wrong member
 * visible as a wrong colour. Where the X server or the font is not installed, the tests are
 * skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "HudFixture.h"
#include "engine/backend/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Canvas.h"
#include "foundation/text/MessageCatalog.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillIcon.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
#include "puzzle/view/hud/UIPuzzleMembersTemplate.h"
#include "support/TestCatalogs.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace HudPictureTests {

using namespace HudTests;
using Type = MissionItemBase::EActionType;
using GameMode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;

// The stored pictures belong to this size, so a change here calls for new ones.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A face of one colour, as the loaders hand the members' faces.
std::shared_ptr<Engine::Sprite> Face(Engine::Color32 colour) {
    // A real texture, unlike that of Picture, because these faces are drawn.
    auto texture = std::make_shared<Engine::Texture>(8, 8, colour);
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 8, 8});
}

// The heads-up display made from its template, mid-showtime, in a window on an X server of its own.
class HudPictureTest : public ::ViewTests::ViewFixture {
protected:
    void SetUp() override {
        // Checked before anything is built. A skip leaves display empty, and TearDown takes that
        // as the sign that there is nothing to undo.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        ViewFixture::SetUp();
        // The X server must be running before the window is opened, since the window connects to
        // it.
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.08f, 0.06f, 0.14f, 1.0f});
        Engine::SceneObject* hud = UIGameMainTemplate::Make()->Instantiate(nullptr);
        // Half scale fits the template into the small window.
        hud->GetComponent<Engine::Canvas>()->SetScaleFactor(0.5f);
        hudMain = hud->GetComponent<UIGameMain>();
        // Makes the view talk to the template's display, so calls through the seam end up there.
        view->_mainUI = hudMain;
    }
    void TearDown() override {
        // Runs after a skip as well, when neither the base nor the display has been set up.
        // Otherwise the loop lets go of its backend first, SDL closes its video next, and the X
        // server ends last, so nothing is still connected when it stops.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            ViewFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    UIGameMain* hudMain = nullptr;
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(HudPictureTest, MidShowtimeWithTheCountdownAndATowerMissionsFaces) {
    Brevant::Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon = {
        Face({255, 255, 255, 255}), Face({255, 200, 60, 255}), Face({255, 90, 90, 255})};
    // Member 101 is blue and any other pink, so the leader's face stands out from the rest.
    hudMain->_uiMission->loadFacePicture = [](int32_t id,
                                              Brevant::Scenes::Puzzle::HudPictures::Callback onLoad) {
        onLoad(Face(id == 101 ? Engine::Color32{90, 200, 255, 255} : Engine::Color32{255, 140, 200, 255}));
    };
    auto catalog =
        std::make_shared<const Solvane::Localize::MessageCatalog>(Solvane::Localize::MessageCatalog::FromFile(
            std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/locales/ja_JP/LC_MESSAGES/messages.mo"));
    // The function holds a share of the catalog, which keeps it alive for as long as the display
    // may ask for it.
    hudMain->_uiMission->catalogSource = [catalog] { return catalog; };
    // The mode is set before Init, and the mission is filled in after both.
    hudMain->SetGameModeType(GameMode::Tower);
    hudMain->Init(StageType::Normal);
    MissionItemBase item(1, Type::EraseTarget, "tower", 60, 24, 0);
    hudMain->UpdateMissionDisp(&item, true, {101, 102, 103}, {101, 102});

    ScenePuzzlePresentation seam(view, nullptr);
    WriteCountersNearTheEnd(seam);
    seam.UpdateSkillMeater(70.0f, 100);
    // Comes before the 2,500 points, which belong to showtime's total and not to the main score.
    seam.SetFeverMode(true);
    ScenePuzzleView::ScoreParam param;
    param.delCount = 3;
    param.score = 2'500;
    param.isFever = true;
    seam.CreateScoreDirection(param);
    seam.UpdateFeverMeater(4.0f, true);
    // With 3.2 s left the countdown shows 4.
    seam.ShowTimeUpLight(3.2f);
    // Half a second in fixed steps: long enough for the parts to appear, short enough to catch
    // them moving.
    for (int frame = 0; frame < 30; ++frame) {
        Engine::Loop::Step(1.0f / 60.0f);
    }
    // Guards the moment and not the look. Had the count already finished, the picture would no
    // longer show the middle of it.
    EXPECT_LT(hudMain->_uiScore->CurrentScore(), 123'456u) << "still counting";

    auto picture = TestSupport::CaptureFrame();
    // Must stop the test here, since the next line dereferences the picture.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/hud/references/hud_showtime.png"));
}

// The members' parts from their template over the display, as the scene places them: the corner
// character speaking of a chain, both support members' icons popped up in their groups' frames, and the
// strip with the three members' badges and the lent member's, each named by its skill's catalog text.
TEST_F(HudPictureTest, TheCornerCharacterItsSupportIconsAndTheSupportSkillStrip) {
    // Needs a name and the scope of the whole test, because the catalog texts are looked up while
    // it runs.
    const TestSupport::ScopedTestCatalogs texts(std::string(BREVANT_CONTENT_DIR) + "/streaming/locales");
    // Fills the view's own fields with the new parts, which the next line checks before they are
    // used.
    UIPuzzleMembersTemplate::Place(*view, hudMain->GetTransform());
    ASSERT_TRUE(view->_sdCharObj && view->supportIconObj && view->_supportSkillUI);
    // Each member in a colour of its own: the leader orange, the supports blue and pink, the lent one green.
    const auto faceOf = [](int32_t memberId) {
        const Engine::Color32 colours[] = {{255, 155, 13, 255}, {43, 207, 242, 255}, {248, 138, 149, 255},
                                           {88, 208, 108, 255}};
        // The last digit picks the colour: 10001103 gives (3 - 1) % 4 = 2, the pink, and 10004104
        // gives 3, the green. An id for this test must not end in 0, which would make the index
        // negative.
        return Face(colours[static_cast<size_t>((memberId % 10 - 1) % 4)]);
    };
    view->loadSdCharaPicture = [faceOf](int32_t memberId, auto onLoad) { onLoad(faceOf(memberId)); };
    Brevant::App::ClientData::Member leader{10001101, 101};
    Brevant::App::ClientData::Member first{10001102, 102};
    Brevant::App::ClientData::Member second{10001103, 103};
    Brevant::App::ClientData::Unit team;
    // The team holds only pointers, so the three members stay in the test's scope until the end.
    team.Members = {&leader, &first, &second};
    Brevant::App::ClientData::Helper::Record lent;
    lent.userId = 7;
    lent.memberId = 10004104;
    lent.memberLevel = 1;
    const Brevant::App::ClientData::Helper helper(lent, {});
    ScenePuzzleView::InitArgs args;
    args.unit = &team;
    view->Init(args);
    // The play's set-up has run a frame before its first reaction.
    Engine::Loop::Step(1.0f / 60.0f);
    // Gives each badge its member id, which the loop below reads to choose the face.
    view->SetMemberToSupportSkillUI(&team, &helper);
    view->SetSuppoCharaImage(1, 2, first.MemberId(), second.MemberId());
    // Positions 0 to 2 are the team's own members and 3 is the lent one.
    for (int32_t position = 0; position < 4; ++position) {
        SupportSkillIcon* badge = view->_supportSkillUI->icons[static_cast<size_t>(position)];
        badge->charaImage->SetSprite(faceOf(badge->memberId));
        view->SetSupportSkillUIAnimation(position, position, UISupportSkill::AnimationState::Active);
    }
    view->SetSupportSkillSdCharaAnimation(0, UISupportSkill::AnimationState::Active);
    view->SetSupportSkillSdCharaAnimation(2, UISupportSkill::AnimationState::Active);
    view->PlaySdCharAnim(AnimStateReset::EMessageType::eChain, 0, false);
    // 45 frames are three quarters of a second, the middle of the reaction, so neither its start
    // nor its end falls into the picture.
    for (int frame = 0; frame < 45; ++frame) {
        Engine::Loop::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(view->isPlayingNormal()) << "the reaction lasts a second and a half";

    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/hud/references/hud_members.png"));
}

}  // namespace HudPictureTests
}  // namespace

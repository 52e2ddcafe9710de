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
#include "puzzle/view/hud/UIGameMainTemplate.h"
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

constexpr int kWidth = 360;
constexpr int kHeight = 640;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A face of one colour, as the loaders hand the members' faces.
std::shared_ptr<Engine::Sprite> Face(Engine::Color32 colour) {
    auto texture = std::make_shared<Engine::Texture>(8, 8, colour);
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 8, 8});
}

// The heads-up display made from its template, mid-showtime, in a window on an X server of its own.
class HudPictureTest : public ::ViewTests::ViewFixture {
protected:
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        ViewFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.08f, 0.06f, 0.14f, 1.0f});
        Engine::SceneObject* hud = UIGameMainTemplate::Make()->Instantiate(nullptr);
        hud->GetComponent<Engine::Canvas>()->SetScaleFactor(0.5f);
        hudMain = hud->GetComponent<UIGameMain>();
        view->_mainUI = hudMain;
    }
    void TearDown() override {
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
    hudMain->_uiMission->loadFacePicture = [](int32_t id,
                                              Brevant::Scenes::Puzzle::HudPictures::Callback onLoad) {
        onLoad(Face(id == 101 ? Engine::Color32{90, 200, 255, 255} : Engine::Color32{255, 140, 200, 255}));
    };
    auto catalog =
        std::make_shared<const Solvane::Localize::MessageCatalog>(Solvane::Localize::MessageCatalog::FromFile(
            std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/locales/ja_JP/LC_MESSAGES/messages.mo"));
    hudMain->_uiMission->catalogSource = [catalog] { return catalog; };
    hudMain->SetGameModeType(GameMode::Tower);
    hudMain->Init(StageType::Normal);
    MissionItemBase item(1, Type::EraseTarget, "tower", 60, 24, 0);
    hudMain->UpdateMissionDisp(&item, true, {101, 102, 103}, {101, 102});

    ScenePuzzlePresentation seam(view, nullptr);
    WriteCountersNearTheEnd(seam);
    seam.UpdateSkillMeater(70.0f, 100);
    seam.SetFeverMode(true);
    ScenePuzzleView::ScoreParam param;
    param.delCount = 3;
    param.score = 2'500;
    param.isFever = true;
    seam.CreateScoreDirection(param);
    seam.UpdateFeverMeater(4.0f, true);
    seam.ShowTimeUpLight(3.2f);
    for (int frame = 0; frame < 30; ++frame) {
        Engine::Loop::Step(1.0f / 60.0f);
    }
    EXPECT_LT(hudMain->_uiScore->CurrentScore(), 123'456u) << "still counting";

    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "puzzle/view/hud/references/hud_showtime.png"));
}

}  // namespace HudPictureTests
}  // namespace

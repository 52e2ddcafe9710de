#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/loop/Loop.h"
#include "engine/text/Font.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/MessageCatalog.h"
#include "puzzle/view/ScenePuzzlePresentation.h"
#include "puzzle/view/hud/UICombo.h"
#include "puzzle/view/hud/UICoin.h"
#include "puzzle/view/hud/UICountdownTimer.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIGameMainTemplate.h"
#include "puzzle/view/hud/UIMission.h"
#include "puzzle/view/hud/UIScore.h"
#include "puzzle/view/hud/UITimeGauge.h"

namespace {
namespace HudTemplateTextTests {

using namespace Brevant::Scenes::Puzzle;
using Type = MissionItemBase::EActionType;
using GameMode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;

// The heads-up display as the puzzle scene makes it from its template, with no font given to any of its
// texts: what the stage writes into them has to be set in the application's default font to be seen.
class HudTemplateTextTest : public ::ViewTests::ViewFixture {
protected:
    void SetUp() override {
        if (!Engine::Font::OpenCjk()) {
            GTEST_SKIP() << "the CJK face the settings name is not installed";
        }
        ViewFixture::SetUp();
        hud = UIGameMainTemplate::Make()->Instantiate(nullptr)->GetComponent<UIGameMain>();
        view->_mainUI = hud;
        auto catalog = std::make_shared<const Solvane::Localize::MessageCatalog>(
            Solvane::Localize::MessageCatalog::FromFile(std::filesystem::path(BREVANT_CONTENT_DIR) /
                                                        "streaming/locales/ja_JP/LC_MESSAGES/messages.mo"));
        hud->_uiMission->catalogSource = [catalog] { return catalog; };
    }

    // Nothing of the template names a font: this is what keeps the test about the default one.
    static void ExpectNoFontOfItsOwn(const std::vector<Engine::TextWidget*>& texts) {
        for (Engine::TextWidget* text : texts) {
            EXPECT_EQ(text->Style().font, nullptr) << text->GetSceneObject()->Name();
        }
    }

    UIGameMain* hud = nullptr;
};

TEST_F(HudTemplateTextTest, EveryTextThePlayWritesIsLaidOutInGlyphs) {
    hud->SetGameModeType(GameMode::Mission);
    hud->Init(StageType::Normal);
    MissionItemBase item(1, Type::Score, "score", 50'000, 12'345, 0);
    hud->UpdateMissionDisp(&item, true, {}, {});
    ScenePuzzlePresentation seam(view, nullptr);
    HudTests::WriteCountersNearTheEnd(seam);
    seam.ShowTimeUpLight(3.2f);
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);

    const std::vector<Engine::TextWidget*> texts =
        hud->GetSceneObject()->GetComponentsInChildren<Engine::TextWidget>(true);
    ExpectNoFontOfItsOwn(texts);
    // A table of the texts a play always writes, so that none of them is left out by an empty HUD.
    const std::vector<std::pair<const char*, Engine::TextWidget*>> written = {
        {"score", hud->_uiScore->_scoreText.Get()},           {"combo", hud->_uiCombo->_comboText.Get()},
        {"coins", hud->_uiCoin->_coinText.Get()},             {"time", hud->_uiTimeGauge->_timerText.Get()},
        {"countdown", hud->_timeUpCount->_countText.Get()},   {"mission", hud->_uiMission->_missionTitleText.Get()},
        {"progress", hud->_uiMission->_missionProgressText.Get()}};
    for (const auto& [what, text] : written) {
        ASSERT_NE(text, nullptr) << what;
        EXPECT_FALSE(text->Text().empty()) << what << " is written";
        EXPECT_FALSE(text->Layout().Glyphs().empty()) << what << " (\"" << text->Text() << "\") is drawn";
    }
    for (Engine::TextWidget* text : texts) {
        if (!text->Text().empty() && text->Text().find_first_not_of(' ') != std::string::npos) {
            EXPECT_FALSE(text->Layout().Glyphs().empty()) << text->GetSceneObject()->Name() << " is drawn";
        }
    }
}

}  // namespace HudTemplateTextTests
}  // namespace

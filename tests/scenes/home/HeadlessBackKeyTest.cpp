#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "devtools/HeadlessBackKey.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Support::HeadlessBackKey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kPress = "The headless player presses the back key";

// The tour's visit of Home's back key over the scene tests' Home, the step asked once a frame as the
// stand-in player asks it; the tour holds the dialog for as many of its questions as told.
class HeadlessBackKeyTest : public HomeSceneFixture {
protected:
    // Frames until `done` holds, at most `frames`, each given a moment for the server's answers;
    // whether it held.
    bool stepUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            stepOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void stepOnce() {
        acted = backKey.Step([this] { return ++tourAsked <= tourHolds; });
        Engine::Loop::Step(1.0f / 60.0f);
    }
    static bool popupShown() { return Brevant::UI::UIPopupController::Instance()->GetIsPopupViewing(); }

    HeadlessBackKey backKey;
    int tourHolds = 0;
    int tourAsked = 0;
    bool acted = false;
};

// Pressed before the chain is through, the key would be lost or open the dialog under a popup still to
// come; answered with the player's usual yes, the tour would leave for the title, and with the back key
// again, which no button of the dialog takes, it would open a second dialog.
TEST_F(HeadlessBackKeyTest, OnceTheChainIsThroughTheKeyAsksTheTourTakesTheDialogAndNoStaysHome) {
    visit(Json::object(), 0.3);
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        stepOnce();
        EXPECT_TRUE(acted) << "the play button waits for the step";
    }
    ASSERT_FALSE(home->IsChainEnded()) << "the visit's answer is still on its way";
    EXPECT_EQ(log.Count(kPress), 0u);

    tourHolds = 40;
    ASSERT_TRUE(stepUntil([] { return !DialogTexts().empty(); }));
    EXPECT_TRUE(home->IsChainEnded());
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString(SceneHomeController::BackToTitleKey)));
    ASSERT_TRUE(stepUntil([this] { return tourAsked >= tourHolds; }));
    EXPECT_THAT(DialogTexts(), Not(IsEmpty())) << "the dialog stays while the tour holds it";
    ASSERT_TRUE(stepUntil([] { return DialogTexts().empty(); }));
    ASSERT_TRUE(stepUntil([this] { return !acted; }, 60)) << "done, the step leaves the player to its taps";
    EXPECT_EQ(log.Count(kPress), 1u);
    EXPECT_EQ(log.Count("The headless player taps ButtonNo"), 1u);
    EXPECT_EQ(log.Count("The headless player has answered no to Home's back key"), 1u);
    EXPECT_FALSE(Brevant::Core::Manager::ScreenTransitionManager::IsSwitching()) << "no is no switch to the title";
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), home);
    ASSERT_FALSE(stepUntil([] { return !DialogTexts().empty(); }, 120)) << "once a run";
}

TEST_F(HeadlessBackKeyTest, APopupOverHomeIsLeftToThePlayersTaps) {
    SceneHomeController* home = visitedHome();
    ASSERT_TRUE(home && until([home] { return home->IsChainEnded(); }));
    Brevant::UI::UIDialogOk::Open("over Home", nullptr);
    ASSERT_TRUE(until(popupShown));
    for (int frame = 0; frame < 90; ++frame) {
        stepOnce();
        EXPECT_FALSE(acted);
    }
    EXPECT_EQ(log.Count(kPress), 0u);
    Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
    ASSERT_TRUE(until([] { return !popupShown(); }));
    ASSERT_TRUE(stepUntil([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString(SceneHomeController::BackToTitleKey)));
}

// The sheet stands over Home outside the popup frames; holding the taps under it would keep its close from
// the player, and Home's chain would never end.
TEST_F(HeadlessBackKeyTest, ALoginBonusSheetOverHomeIsLeftToThePlayersTaps) {
    SceneHomeController* home = visitedHome();
    ASSERT_TRUE(home && until([home] { return home->IsChainEnded(); }));
    const auto prefab = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>(
        Brevant::Scenes::Home::ScrollableLoginBonusController::PrefabPath);
    ASSERT_TRUE(prefab);
    Engine::SceneObject* sheet = prefab->Instantiate();
    for (int frame = 0; frame < 90; ++frame) {
        stepOnce();
        EXPECT_FALSE(acted);
    }
    EXPECT_EQ(log.Count(kPress), 0u);
    Engine::Destroy(sheet);
    ASSERT_TRUE(stepUntil([] { return !DialogTexts().empty(); }));
}

}  // namespace HomeTests
}  // namespace

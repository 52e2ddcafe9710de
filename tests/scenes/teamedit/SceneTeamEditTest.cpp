/*
 * Opens the team edit scene through a real scene switch and checks that its leaving control leads
 * back to the place named by the page target in the arguments. The fixture registers the scenes,
 * openScene waits until scene, page, model and curtain are ready, and tapDone presses the control
 * the page shows. Tests then read the arrivals from the static list of ArrivalController, and the
 * requests from the local server's record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "scenes/teamedit/SceneTeamEditController.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace SceneTeamEditTests {

using Brevant::Core::Manager::ScreenTransitionManager;
using Brevant::Scenes::TeamEdit::SceneTeamEditController;
using PageTarget = SceneTeamEditController::EPageTarget;
using Brevant::Scenes::TeamEdit::PageTeamEditTemplate;
using TeamEditTests::PageTeamEditController;
using TeamEditTests::TeamDecisionFixture;
using TeamEditTests::Unit;

// The team edit scene opened by its switch over the account of TeamAccount; the card shop only notes
// its arrival.
class SceneTeamEditTest : public TeamDecisionFixture {
protected:
    void SetUp() override {
        TeamDecisionFixture::SetUp();
        // Both names have to be registered before a test switches scenes, since the switch builds
        // a scene through its registered function.
        Engine::SceneManager::Register(SceneTeamEditController::SceneName, SceneTeamEditController::Build);
        Engine::SceneManager::Register("SceneBrightwingShop", [] {
            Engine::SceneObject::Create("BrightwingShopController")
                ->AddComponent<PreGameTests::ArrivalController>("BrightwingShop");
        });
    }

    static PageTeamEditController* openScene(PageTarget target) {
        ScreenTransitionManager::SwitchStart(PreGameTests::Level::TeamEdit, 1, true,
                                             std::make_shared<SceneTeamEditController::Args>(target));
        // Hides the fixture's member of the same name, which points at the page SetUp opened over
        // the pre-game.
        PageTeamEditController* page = nullptr;
        EXPECT_TRUE(until([&page] {
            page = Engine::SceneObject::FindComponentOfType<PageTeamEditController>();
            // A page with a model may already be there from SetUp, so the scene's own controller
            // and the end of the switch are waited for as well.
            return page && page->Context() && Engine::SceneObject::FindComponentOfType<SceneTeamEditController>() &&
                   !ScreenTransitionManager::IsSwitching();
        }));
        // The curtain holds the taps until it is open.
        EXPECT_TRUE(until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));
        return page;
    }
    static void tapDone(PageTeamEditController& shown) {
        const char* control = shown.ShowsHomeButton() ? PageTeamEditTemplate::HomePath : PageTeamEditTemplate::BackPath;
        press(shown.GetTransform()->Find(control)->GetSceneObject());
    }
};

TEST_F(SceneTeamEditTest, EachEntryLeavesToWhereItCameFrom) {
    struct Case {
        const char* what;
        PageTarget target;
        bool homeButton;
        const char* arrival;
    };
    for (const Case& c : {Case{"from Home", PageTarget::Home, true, "Home"},
                          Case{"from the card shop", PageTarget::IdolShop, false, "BrightwingShop"}}) {
        // The list is static and outlives a pass of the loop: uncleared, it would still hold the
        // arrival of the case before.
        PreGameTests::ArrivalController::arrivals.clear();
        PageTeamEditController* shown = openScene(c.target);
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->ShowsHomeButton(), c.homeButton) << c.what;
        tapDone(*shown);
        EXPECT_TRUE(arrivedAt(c.arrival)) << c.what;
    }
}

TEST_F(SceneTeamEditTest, HomesControlWithEditsAsksAndYesDropsThemOnTheWayHome) {
    PageTeamEditController* shown = openScene(PageTarget::Home);
    ASSERT_NE(shown, nullptr);
    Unit& team = shown->Context()->EditingTeam();
    // Leader and first support change places, so the team now differs from the saved one and
    // leaving has something to ask about.
    team.Swap(Unit::IndexLeader, Unit::IndexSupport1);
    tapDone(*shown);
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_TRUE(PreGameTests::ArrivalController::arrivals.empty()) << "not before the answer";
    // One second of frames (60 of 1/60 s) passes between the dialog's appearance and the press on
    // its button.
    Engine::Loop::StepFrames(60, 1.0f / 60.0f);
    press(Dialogs().back()->ButtonYes().GetSceneObject());
    EXPECT_TRUE(arrivedAt("Home"));
    // SetUp cleared the server's record after opening its page, so this covers each request since
    // then, the scene's opening included.
    EXPECT_TRUE(sent().empty()) << "the edits were dropped, not saved";
}

}  // namespace SceneTeamEditTests
}  // namespace

/*
 * Walks the introduction scene as a state machine that Step advances once a frame, with at most
 * one touch event a call: a touch goes down in one Step and is lifted in the next. The lookups at
 * the top find the scene, its popup and its buttons afresh on each use and answer null while a
 * part is not there yet, which tapWhenTaken treats as a reason to wait. A stage ends when its
 * landing test is true after a tap, not when the tap is made. Until leave has started the scene
 * switch, Step answers false and the player keeps its own taps.
 */
#include "devtools/HeadlessCharacterIntroduction.h"

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/whatsstarlume/MemberInformationListPrefab.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeTemplate.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The step's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kIntroductionFinger = 4;
// The character of the popup's second row that is tapped.
constexpr std::size_t kTappedCell = 6;

using Scenes::Home::SceneWhatsStarlumeController;
using Scenes::Home::SceneWhatsStarlumeTemplate;
using Transitions = Core::Manager::ScreenTransitionManager;

// Null until the page controller reports itself initialized, so the helpers below can follow
// pageController without testing it again.
SceneWhatsStarlumeController* introduction() {
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneWhatsStarlumeController>();
    return scene && scene->pageController && scene->pageController->IsInitialized() ? scene : nullptr;
}

const UI::UIButton* buttonAt(const char* path) {
    SceneWhatsStarlumeController* scene = introduction();
    Engine::Transform* found = scene ? scene->GetTransform()->Find(path) : nullptr;
    return found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
}

Scenes::Home::UIPopupMemberInformationController* popup() {
    SceneWhatsStarlumeController* scene = introduction();
    return scene ? scene->pageController->memberInformationController.Get() : nullptr;
}

// Needs the state Open as well as an active object, so a popup in another state neither counts as
// landed for the info button nor keeps the close from counting.
bool popupOpen() {
    const auto* shown = popup();
    return shown && shown->GetSceneObject()->ActiveSelf() &&
           shown->state == Scenes::Home::UIPopupMemberInformationController::State::Open;
}

// Index 6 needs at least seven cells; with fewer there is no button and the popup stage goes on
// waiting.
const UI::UIButton* cellButton() {
    const auto* shown = popup();
    if (!shown || !shown->view || shown->view->Cells().size() <= kTappedCell) {
        return nullptr;
    }
    const auto& cell = shown->view->Cells()[kTappedCell];
    return cell ? cell->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
}

}  // namespace

bool HeadlessCharacterIntroduction::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // The lift goes out at the point of the press and takes the whole Step, ahead of every stage
    // check, so no finger stays down when a stage changes.
    if (finger) {
        Engine::Input::InjectTouchUp(kIntroductionFinger, finger->x, finger->y);
        finger.reset();
        return true;
    }
    if (stage == Stage::done) {
        return false;
    }
    if (stage == Stage::leave) {
        return leave();
    }
    // The curtain closes over the scene, and opens once its profiles have come.
    if (Transitions::IsSwitching() || UI::SceneChange::IsSceneChangeing()) {
        return true;
    }
    // Reached only on Steps that neither lift the finger nor wait for a scene switch, so the time
    // a curtain takes does not use up the settling frames.
    ++frames;
    switch (stage) {
        case Stage::scene:
            return tapWhenTaken(buttonAt(SceneWhatsStarlumeTemplate::OrbettaInfoPath), "whats starlume", tourHolds,
                                popupOpen, Stage::popup);
        case Stage::popup: {
            const auto* shown = popup();
            // Kept from the first Step that finds a name, ahead of the tap. Taken after it, the
            // name could already be the tapped character's and the landing test would see no
            // change.
            if (firstShown.empty() && shown && shown->view && shown->view->NameText) {
                firstShown = shown->view->NameText->Text();
            }
            return tapWhenTaken(cellButton(), "whats starlume member", tourHolds,
                                [this] {
                                    const auto* now = popup();
                                    return now && now->view && now->view->NameText &&
                                           now->view->NameText->Text() != firstShown;
                                },
                                Stage::character);
        }
        case Stage::character:
            return tapWhenTaken(buttonAt(SceneWhatsStarlumeTemplate::ClosePath), nullptr, tourHolds,
                                [] { return !popupOpen(); }, Stage::close);
        case Stage::close:
            return tapWhenTaken(buttonAt(SceneWhatsStarlumeTemplate::BackPath), nullptr, tourHolds,
                                [] { return Transitions::IsSwitching() || !introduction(); }, Stage::back);
        // Leaving the introduction is not yet being in Home: the taps stay held until Home's
        // controller is found.
        case Stage::back:
            if (Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>()) {
                Engine::Log::Info("The headless player is back in Home from the character introduction");
                stage = Stage::done;
            }
            return true;
        default:
            return false;
    }
}

// Each false here leaves the frame to the player, who may have to act before Home is free; the
// stage stays at leave and the same checks run again on the next Step.
bool HeadlessCharacterIntroduction::leave() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    // The back key comes on once the start-up popups are through and nothing lies over Home.
    if (!home || Transitions::IsSwitching() || !home->IsChainEnded() || !home->IsEnableBackToTitle()) {
        return false;
    }
    // A popup over Home, or one still closing, is the player's to finish first: the switch would leave it.
    if (HeadlessButtons::OverHome() || UI::PopUpAnimeParameter::IsProgress()) {
        return false;
    }
    Engine::Log::Info("The headless player opens the character introduction");
    Transitions::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::WhatsStarlume, 0, true);
    stage = Stage::scene;
    frames = 0;
    return true;
}

bool HeadlessCharacterIntroduction::tapWhenTaken(const UI::UIButton* button, const char* screen,
                                                 const std::function<bool(const std::string&)>& tourHolds,
                                                 const std::function<bool()>& landed, Stage next) {
    // Looked at before the settling wait, so a landed tap moves on at once. Asking for tapped as
    // well keeps a test that is already true on entry from skipping the stage's tap.
    if (tapped && landed()) {
        stage = next;
        frames = 0;
        tapped = false;
        return true;
    }
    // The tour is asked only from the 45th counted frame on, when the screen has settled; at 44
    // the first test alone returns. A null screen has no picture to wait for.
    if (frames < SettleFrames || (screen && tourHolds(screen))) {
        return true;
    }
    const std::optional<Engine::Vec2> at = button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    // An unreachable button leaves frames as it is, so the next counted Step tries again without a
    // new wait.
    if (!at) {
        return true;
    }
    Engine::Log::Info("The headless player taps " + button->GetSceneObject()->Name() + " in the character introduction");
    Engine::Input::InjectTouchDown(kIntroductionFinger, at->x, at->y);
    // Remembered for the lift in the next Step. That Step is not counted, so a tap that fails to
    // land is repeated 46 Steps later if no switch or tour hold comes between: one for the lift,
    // then 45 counted.
    finger = at;
    tapped = true;
    // A tap that does not land within the frames is made again.
    frames = 0;
    return true;
}

}  // namespace Brevant::Support

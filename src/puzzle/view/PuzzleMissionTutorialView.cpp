/*
 * Shows a tutorial step's help and runs the dialog behind the help button. SetUI stores the step
 * that OnClickHelp later opens, so it has to come first for the matching dialog to appear. While
 * the dialog is up, the open flag in the session, the stage timer and the HUD's buttons are held,
 * and the dialog's completion releases them.
 */
#include "puzzle/view/PuzzleMissionTutorialView.h"

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "puzzle/view/hud/UIGameMain.h"

namespace Brevant::Scenes::Puzzle {
namespace {

struct HelpDialogFlag {
    bool open = false;
};

}  // namespace

PuzzleMissionTutorialView::~PuzzleMissionTutorialView() {
    // alive_ is null once the panel has been moved from; the flag then belongs to the panel that
    // took it over.
    if (alive_) {
        *alive_ = false;
    }
}

bool PuzzleMissionTutorialView::IsOpen() {
    return Engine::Session::Current().Get<HelpDialogFlag>().open;
}

void PuzzleMissionTutorialView::SetIsOpen(bool open) {
    Engine::Session::Current().Get<HelpDialogFlag>().open = open;
}

void PuzzleMissionTutorialView::SetUI(TutorialPopup shown) {
    shown_.push_back(shown);
    step = shown;
    if (Engine::TextWidget* text = textDescription.Get()) {
        text->SetText(StageServices::CatalogText(App::ClientData::Tutorial::generatePuzzleHelp(shown)));
    }
    // Called for every step, so the hint also goes away when the step changes from the long chain
    // to another.
    SetActiveShuffle(shown == TutorialPopup::PazzleLongChain);
}

void PuzzleMissionTutorialView::SetActiveShuffle(bool active) {
    if (Engine::SceneObject* hint = objShuffletutorial.Get()) {
        hint->SetActive(active);
    }
}

void PuzzleMissionTutorialView::OnClickHelp() {
    UIGameMain* hud = uiGameMain.Get();
    if (PuzzlePopupFlags::IsPauseOpened() || IsOpen() || (hud && hud->IsSkillBoot())) {
        return;
    }
    SetIsOpen(true);
    if (hud) {
        hud->SetBtnEnable(false);
    }
    Timer::SetIsTimerUpdate(false);
    // The completion has its own copies of alive_ and the HUD reference, since it may run after
    // the panel is gone; only ClearRecheck needs the panel itself.
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(
        step, [this, alive = alive_, hud = uiGameMain] {
            Timer::SetIsTimerUpdate(true);
            if (hud) {
                hud->SetBtnEnable(true);
            }
            if (*alive) {
                Extensions::ActionExtension::SafeCall(ClearRecheck);
            }
            // Comes last, so IsOpen still answers true while ClearRecheck runs.
            SetIsOpen(false);
        });
}

}  // namespace Brevant::Scenes::Puzzle

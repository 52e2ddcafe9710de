#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "player/tutorial/TutorialPopup.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class UIGameMain;

// The help panel of the tutorial plays: the step's help text, the shuffle hint of the long-chain step,
// and the help button, which opens the step's tutorial dialog with the play held still. The board gives
// it the pieces' physics switch and a recheck of the step's goal. It also keeps the steps it was asked
// to show, so the board's wiring shows.
class PuzzleMissionTutorialView {
public:
    using TutorialPopup = App::ClientData::TutorialPopup;

    PuzzleMissionTutorialView() = default;
    PuzzleMissionTutorialView(const PuzzleMissionTutorialView&) = delete;
    PuzzleMissionTutorialView& operator=(const PuzzleMissionTutorialView&) = delete;
    PuzzleMissionTutorialView(PuzzleMissionTutorialView&&) = default;
    PuzzleMissionTutorialView& operator=(PuzzleMissionTutorialView&&) = default;
    ~PuzzleMissionTutorialView();

    // Set by the board.
    std::function<void(bool)> SetBlockPhysics;
    std::function<void()> ClearRecheck;

    void SetUI(TutorialPopup step);
    void SetActiveShuffle(bool active);
    // Unless the pause popup or the help dialog is open or the leader's skill starts: holds the stage
    // timer and the pause button while the step's dialog is up, then rechecks the step's goal.
    void OnClickHelp();
    // One flag for the whole program: the help dialog is open, which the board's tutorial waits out.
    static bool IsOpen();
    static void SetIsOpen(bool open);

    const std::vector<TutorialPopup>& Shown() const { return shown_; }

    Engine::Ref<Engine::TextWidget> textDescription;
    Engine::Ref<UIGameMain> uiGameMain;
    Engine::Ref<Engine::SceneObject> objShuffletutorial;
    TutorialPopup step{};

private:
    std::vector<TutorialPopup> shown_;
    // Cleared when the panel goes, so that a dialog answered later finds nothing to put back.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Brevant::Scenes::Puzzle

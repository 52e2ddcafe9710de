#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "network/wire/DorroResError.h"
#include "player/tutorial/TutorialPopup.h"
#include "services/contentopen/ContentOpenRecord.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzleArgs;
}

namespace Brevant::App::PreGame {

class ScenePreGameController;

// The pre-game's start press, from the press to the switch to the puzzle: the maintenance notice, the
// checks of the panel showing with its heart boost, the item confirmation or the heart shop, the heart
// animation, the curtain, the play's assets and the start request. A refused start gives the hearts
// back and the screen again. One press runs at a time: a press while another is on its way is refused
// until that one ends, by the switch to the puzzle, a refusal or the player's no. A first-visit help
// shown at the screen's entry holds a press until the help is closed and its showing reported, so that
// the report reaches the server before the start's requests. The screen owns it; every later step runs
// only while the screen lives.
class ScenePreGameStartFlow {
public:
    using Action = std::function<void()>;
    using PuzzleArgs = Scenes::Puzzle::ScenePuzzleArgs;
    using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;

    explicit ScenePreGameStartFlow(ScenePreGameController& screen);

    void OnPuzzleStart();
    // The entry's first-visit help of the content; its close reports the content as seen, then runs
    // onReported. Nothing opens while another help is open.
    void OpenEntryHelp(App::ClientData::TutorialPopup popup, ContentType content, Action onReported);
    // Whether a start press would wait for an entry help now.
    bool IsHeldByEntryHelp() const { return entryHelps > 0; }
    // Whether the panel the screen opened with (an `EFirstTargetUI`) may still be played.
    static bool IsValidate(std::int32_t firstTarget);

private:
    void beginStart();
    void entryHelpEnded();
    void checkMaintenanceCountdown(Action onSuccess, Action onInvalid);
    void checkPuzzleStart(Action onSuccess, Action onInvalid);
    // The event's heart-boost guide, the first time: read, it is reported as seen and the heart choice
    // opens.
    void openHeartBoostGuide(Action onStart);
    void openHeartBoost(Action onStart);
    void requestGameStart();
    void openHeartShop();
    std::int32_t stageBgIdOfPlay();
    void playPuzzle();
    void onFinishHeartAnimation(std::int32_t stageBgId, std::shared_ptr<PuzzleArgs> puzzleArgs);
    // The assets of a play; a failed load logs out once.
    void procLoadAssets(std::int32_t stageBgId, Action onEnd);
    void showLoadingTumbleon(const PuzzleArgs& puzzleArgs);
    void onAssetBundleLoadError();
    void sendStart(const std::shared_ptr<PuzzleArgs>& puzzleArgs);
    void recoverRefusedStart(const Solvane::Http::DorroResError& error);
    // The press ends without a play: the next press may start.
    void pressEnded() { starting = false; }
    // A later step of the flow, run only while the screen lives (the flow lives as long).
    Action later(void (ScenePreGameStartFlow::*step)());

    Engine::Ref<ScenePreGameController> screen;
    bool starting = false;
    // The entry helps not yet closed and reported, and whether a press waits for them.
    int entryHelps = 0;
    bool pressHeld = false;
    // The load of a play's assets failed, and the first failure was acted on.
    bool loadFailed = false;
    // The hearts the last start press took off, given back when the start is refused.
    std::int32_t heartsTaken = 0;
};

}  // namespace Brevant::App::PreGame

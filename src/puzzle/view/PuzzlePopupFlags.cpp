/*
 * Keeps the popup flags together in one struct held by the current session, all false at first.
 * Each getter and setter looks the struct up anew, so none of them holds on to an earlier
 * session's flags.
 */
#include "puzzle/view/PuzzlePopupFlags.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct PopupFlags {
    bool pauseOpened = false;
    bool pauseSuspend = false;
    bool encoreOpened = false;
};

// Returns a reference so that the setters change the session's own struct and not a copy.
PopupFlags& flags() {
    return Engine::Session::Current().Get<PopupFlags>();
}

}  // namespace

bool PuzzlePopupFlags::IsPauseOpened() {
    return flags().pauseOpened;
}

void PuzzlePopupFlags::SetPauseOpened(bool opened) {
    flags().pauseOpened = opened;
}

bool PuzzlePopupFlags::IsPauseSuspend() {
    return flags().pauseSuspend;
}

void PuzzlePopupFlags::SetPauseSuspend(bool suspend) {
    flags().pauseSuspend = suspend;
}

bool PuzzlePopupFlags::IsEncoreOpened() {
    return flags().encoreOpened;
}

void PuzzlePopupFlags::SetEncoreOpened(bool opened) {
    flags().encoreOpened = opened;
}

}  // namespace Brevant::Scenes::Puzzle

/*
 * Starts plays through the shared CuePlaybacks table and keeps their handles, so that Stop, Pause,
 * Update and Status reach just the plays this player began. Play sweeps out ended handles before
 * it adds a new one. Status asks the handles first and falls back to outcome_, which Play and Stop
 * set.
 */
#include "engine/cues/CuePlayer.h"

#include <algorithm>

#include "engine/cues/CueLibrary.h"

namespace Engine {

CuePlayback CuePlayer::Play() {
    std::erase_if(playbacks_,
                  [](const CuePlayback& playback) { return !CuePlaybacks::IsLive(playback.Id()); });
    const CueBank* bank = CueLibrary::FindBank(bank_);
    const CueBank::Cue* cue = bank ? bank->FindCue(cue_) : nullptr;
    const CuePlayback playback(cue ? CuePlaybacks::Start(bank_, *cue, labels_) : 0);
    if (playback.Id() == 0) {
        outcome_ = CuePlayerStatus::Error;
        return playback;
    }
    // Set while the play still sounds: Status puts Playing before it, so a natural end needs no
    // notification.
    outcome_ = CuePlayerStatus::PlayEnd;
    playbacks_.push_back(playback);
    return playback;
}

void CuePlayer::Update(CuePlayback playback) const {
    // A handle of another player, or one already swept out or stopped, is ignored.
    if (std::find(playbacks_.begin(), playbacks_.end(), playback) != playbacks_.end()) {
        CuePlaybacks::ApplyLabels(playback.Id(), labels_);
    }
}

void CuePlayer::Stop() {
    for (const CuePlayback& playback : playbacks_) {
        playback.Stop();
    }
    playbacks_.clear();
    outcome_ = CuePlayerStatus::Stopped;
}

void CuePlayer::Pause(bool paused) {
    for (const CuePlayback& playback : playbacks_) {
        playback.Pause(paused);
    }
}

CuePlayerStatus CuePlayer::Status() const {
    const bool playing = std::any_of(playbacks_.begin(), playbacks_.end(), [](const CuePlayback& playback) {
        return playback.Status() == CuePlaybackStatus::Playing;
    });
    return playing ? CuePlayerStatus::Playing : outcome_;
}

}  // namespace Engine

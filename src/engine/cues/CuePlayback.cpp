/*
 * Passes each request on a handle to CuePlaybacks under the handle's id; copies therefore act on
 * one play, and Status gives Playing or Removed, never Preparing.
 */
#include "engine/cues/CuePlayback.h"

#include "engine/cues/CuePlaybacks.h"

namespace Engine {

CuePlaybackStatus CuePlayback::Status() const {
    return CuePlaybacks::IsLive(id_) ? CuePlaybackStatus::Playing : CuePlaybackStatus::Removed;
}

void CuePlayback::Stop() const {
    CuePlaybacks::Stop(id_);
}

void CuePlayback::Pause(bool paused) const {
    CuePlaybacks::SetPaused(id_, paused);
}

bool CuePlayback::IsPaused() const {
    return CuePlaybacks::IsPaused(id_);
}

std::vector<float> CuePlayback::AudibleVolumes() const {
    return CuePlaybacks::AudibleVolumes(id_);
}

}  // namespace Engine

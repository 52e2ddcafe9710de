/*
 * Finds the session's option store and serves the options that rest on outside values: the
 * engine's time scale and two versions fetched on first use.
 */
#include "puzzle/stage/tuning/PuzzleOptions.h"

#include "engine/core/Session.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "puzzle/stage/StageServices.h"

namespace Brevant::Scenes::Puzzle {

PuzzleOptions& PuzzleOptions::Current() {
    return Engine::Session::Current().Get<PuzzleOptions>();
}

float PuzzleOptions::TimeScale() const {
    return Engine::Time::TimeScale();
}

void PuzzleOptions::SetTimeScale(float value) {
    Engine::Time::SetTimeScale(value);
}

const std::string& PuzzleOptions::AppVersion() {
    if (appVersion_.empty()) {
        appVersion_ = Engine::Application::Version();
    }
    return appVersion_;
}

const std::string& PuzzleOptions::MasterVersion() {
    // Empty doubles as "not read yet", so an empty answer is not kept and the next call asks
    // again.
    if (masterVersion_.empty()) {
        masterVersion_ = StageServices::StoredMasterVersion();
    }
    return masterVersion_;
}

}  // namespace Brevant::Scenes::Puzzle

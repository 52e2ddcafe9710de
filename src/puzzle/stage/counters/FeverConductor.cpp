/*
 * Runs the showtime cycle. Additions fill the meter, IsFeverEnter starts showtime once the
 * threshold is reached, UpdateFeverTimer counts it down, and EndFever empties the meter and brings
 * back the normal music. The caller drives each step, since adding to the meter does not start
 * showtime by itself. The gate for additions lives in the session, apart from the instance, and
 * Init does not change it.
 */
#include "puzzle/stage/counters/FeverConductor.h"

#include <algorithm>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct FeverConductorShared {
    bool isEnableAddGuage = false;
};

using Sound = Define::SoundDefine;
// Working in hundredths lets fractions from the rise rate add up in an integer counter.
constexpr int32_t kHundredths = 100;

}  // namespace

void FeverConductor::Init(int32_t musicId, int32_t memberId, SdAnimFunc sdAnimFunc) {
    const PuzzleOptions& options = PuzzleOptions::Current();
    isFever_ = false;
    feverTimer_ = GameTimer(options.FeverTime());
    feverSubTimer_ = GameTimer(options.FeverMeaterSubInterval());
    feverCounter_ = 0;
    totalFeverCount_ = 0;
    musicId_ = musicId;
    memberId_ = memberId;
    playSdAnim_ = std::move(sdAnimFunc);
    isForceFever_ = false;
}

void FeverConductor::Dispose() {
    OnEnterFever = nullptr;
    OnEndFever = nullptr;
}

int32_t FeverConductor::meterFull() const {
    return PuzzleOptions::Current().FeverMeaterLimit() * kHundredths;
}

void FeverConductor::AddFeverCounter(int32_t value, AddMethodOption option) {
    if (!IsEnableAddGuage()) {
        return;
    }
    const bool withRate = (static_cast<int32_t>(option) & 1) != 0;
    // The factor of 100 is applied before truncation: 3 points at a rate of 1.5 become 450, where
    // truncating first would leave 400.
    const float rated = static_cast<float>(value) * AppData::FeverRiseRate();
    feverCounter_ +=
        withRate ? static_cast<int32_t>(rated * static_cast<float>(kHundredths)) : value * kHundredths;
    if (feverCounter_ >= meterFull()) {
        // Points above the limit are lost, not carried into the next showtime.
        feverCounter_ = meterFull();
    }
}

void FeverConductor::AddShowtimeGauge(int32_t rate) {
    const PuzzleOptions& options = PuzzleOptions::Current();
    if (!isFever_) {
        // Integer division drops the fraction of a point: a rate of 250 on a meter of 30 adds 7
        // points. The rise rate is left out, but the gate still applies.
        AddFeverCounter(rate * options.FeverMeaterLimit() / 1000, AddMethodOption::None);
        return;
    }
    // This branch does not pass the gate, so running showtime is extended even while meter
    // additions are closed.
    feverTimer_.AddTime(static_cast<float>(rate) * options.FeverTime() / 1000.0f);
}

// Showtime is not checked here, so the caller must leave this out while showtime runs if the meter
// is to stay full.
void FeverConductor::UpdateFeverSubTimer(float deltaTime) {
    if (!feverSubTimer_.Update(deltaTime)) {
        return;
    }
    if (feverCounter_ > 0) {
        feverCounter_ = std::max(feverCounter_ - kHundredths, 0);
    }
    feverSubTimer_.Reset();
}

// More than a query: when the threshold is met it starts the sounds, the animation and showtime.
// During the tutorial a separate threshold applies.
bool FeverConductor::IsFeverEnter() {
    const int32_t threshold =
        StageServices::IsTutorialEnd() ? meterFull() : PuzzleDefine::TutorialFeverGuageLimit * kHundredths;
    if (isFever_ || feverCounter_ < threshold) {
        return false;
    }
    StageServices::PlayPreset(Sound::MainPuzzle::SeShowtime);
    Extensions::ActionExtension::SafeCall(
        playSdAnim_, Sound::ToAcbName(Sound::SoundType::Member, std::to_string(memberId_)),
        Sound::VoiceCuePreset::CvShowtime, AnimStateReset::EMessageType::eShowTime, 0);
    StageServices::PlayMusic(musicId_, Sound::PuzzleBGMType::BgmPuzzleShowtime);
    // Set before OnEnterFever, so the callback already sees showtime running, and a second call
    // cannot enter again.
    isFever_ = true;
    ++totalFeverCount_;
    Extensions::ActionExtension::SafeCall(OnEnterFever);
    return true;
}

void FeverConductor::ForcedFever() {
    if (isFever_) {
        // Already in showtime, it starts over at full length and counts as another one, but the
        // entry sounds and OnEnterFever are not repeated.
        feverTimer_.Set(PuzzleOptions::Current().FeverTime(), false);
        ++totalFeverCount_;
        return;
    }
    // The meter is filled directly, so a closed gate does not stop a forced showtime.
    feverCounter_ = meterFull();
    IsFeverEnter();
    // EndFever leaves this flag set; SetIsForceFever or Init clears it.
    isForceFever_ = true;
}

bool FeverConductor::UpdateFeverTimer(float deltaTime) {
    if (!feverTimer_.Update(deltaTime)) {
        return false;
    }
    EndFever();
    // Both timers are prepared here for the next round: showtime at full length, and decay with a
    // whole interval before the first point is lost.
    feverTimer_.Set(PuzzleOptions::Current().FeverTime(), false);
    feverSubTimer_.Reset();
    return true;
}

void FeverConductor::EndFever() {
    isFever_ = false;
    // Cleared before OnEndFever so that the callback sees an empty meter and no showtime.
    feverCounter_ = 0;
    StageServices::PlayMusic(musicId_, Sound::PuzzleBGMType::BgmPuzzleLoop);
    Extensions::ActionExtension::SafeCall(OnEndFever);
}

bool FeverConductor::IsEnableAddGuage() {
    return Engine::Session::Current().Get<FeverConductorShared>().isEnableAddGuage;
}

void FeverConductor::SetIsEnableAddGuage(bool open) {
    Engine::Session::Current().Get<FeverConductorShared>().isEnableAddGuage = open;
}

}  // namespace Brevant::Scenes::Puzzle

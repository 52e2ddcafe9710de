#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/stage/timers/GameTimer.h"

namespace Brevant::Scenes::Puzzle {

// The showtime meter and showtime itself: the meter fills by erasures and card bonuses, decays one
// point an interval outside showtime, starts showtime when full, stays full while it runs and empties
// when it ends. Counts in hundredths of a meter point.
class FeverConductor {
public:
    enum class AddMethodOption : int32_t { None = 0, EffectivePassiveSkill = 1, Default = 1 };
    using SdAnimFunc =
        std::function<void(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                           AnimStateReset::EMessageType message, int32_t value)>;

    void Init(int32_t musicId, int32_t memberId, SdAnimFunc sdAnimFunc);
    void Dispose();

    bool IsFever() const { return isFever_; }
    bool IsForceFever() const { return isForceFever_; }
    void SetIsForceFever(bool forced) { isForceFever_ = forced; }
    float FeverCount() const { return static_cast<float>(feverCounter_) / 100.0f; }
    int32_t TotalFeverCount() const { return totalFeverCount_; }
    float TimerPastRate() const { return feverTimer_.PastRate(); }

    std::function<void()> OnEnterFever;
    std::function<void()> OnEndFever;

    void AddFeverCounter(int32_t value, AddMethodOption option);
    // A card bonus in per mille: of the meter outside showtime, of showtime's length in it.
    void AddShowtimeGauge(int32_t rate);
    void UpdateFeverSubTimer(float deltaTime);
    // Enters showtime when the meter is full; true on entry.
    bool IsFeverEnter();
    void ForcedFever();
    // True in the frame showtime ends.
    bool UpdateFeverTimer(float deltaTime);
    void EndFever();

    // Closed, meter additions add nothing.
    static bool IsEnableAddGuage();
    static void SetIsEnableAddGuage(bool open);

private:
    int32_t meterFull() const;

    bool isForceFever_ = false;
    bool isFever_ = false;
    GameTimer feverTimer_{0.0f};
    GameTimer feverSubTimer_{0.0f};
    int32_t feverCounter_ = 0;
    int32_t totalFeverCount_ = 0;
    int32_t musicId_ = -1;
    int32_t memberId_ = -1;
    SdAnimFunc playSdAnim_;
};

}  // namespace Brevant::Scenes::Puzzle

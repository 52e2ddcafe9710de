#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

namespace Brevant::Scenes::Friends {

// The result popup's boost: its end, its percentage, its minutes and the minutes a post adds.
struct FollowerBoostUseModel {
    // From the master's configuration rows; a missing row counts 0.
    static FollowerBoostUseModel Make(Solvane::DateTime boostTime);

    // The end the post announces: the used boost's end with the extension, not the time of posting.
    Solvane::DateTime ExtendedEnd() const;
    std::int32_t ExtendedMinutes() const { return EffectBaseMinutes + EffectAddMinutes; }

    Solvane::DateTime BoostTime;
    std::int32_t EffectSelfRate = 0;
    std::int32_t EffectBaseMinutes = 0;
    std::int32_t EffectAddMinutes = 0;
};

// One post attempt of the result popup. A post that went out is never sent again: after it, a press
// retries the extension alone, and once extended the popup offers nothing more.
class FollowerBoostPostAttempt {
public:
    // False while an attempt is under way or once extended; otherwise the attempt starts.
    bool Begin();
    bool NeedsPost() const { return !posted; }
    void Posted() { posted = true; }
    void Extended() { extended = true; }
    void End() { underWay = false; }
    bool IsUnderWay() const { return underWay; }
    bool IsExtended() const { return extended; }

private:
    bool underWay = false;
    bool posted = false;
    bool extended = false;
};

}  // namespace Brevant::Scenes::Friends

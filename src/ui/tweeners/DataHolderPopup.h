#pragma once

namespace Brevant::UI {

// The timings of UITweenerPopup, in seconds; designers author them, a new record holds these.
struct DataHolderPopup {
    float DurationTweenOpen = 0.2f;        // rise and fade-in
    float TotoalDurationTweenOpen = 0.3f;  // until the hidden part shows again
    float TweenCloseWaitTime = 0.3f;       // before the closing motion
    float DurationTweenClose = 0.1f;       // sink and fade-out
    float TweenCloseAfterWaitTime = 0.1f;  // after the closing motion, before the finish
};

}  // namespace Brevant::UI

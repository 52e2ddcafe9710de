#pragma once

namespace Brevant::UI {

// The timings of UITweenerAppear, in seconds; designers author them, a new record holds these.
struct DataHolderAppear {
    float ScaleDuration = 1.2f;
    float AfterScaleWaitTime = 0.3f;  // before the finish
};

}  // namespace Brevant::UI

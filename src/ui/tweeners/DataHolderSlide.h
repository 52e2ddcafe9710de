#pragma once

namespace Brevant::UI {

// The offsets (layout units) and timings (seconds) of UITweenerSlide; designers author them, a new
// record holds these.
struct DataHolderSlide {
    float AddRightOutPosX = 500.0f;  // where a slide-in starts, from the panel's place
    float AddLeftOutPosX = -500.0f;  // where a slide-out ends
    float DurationSlideIn = 0.3f;
    float DurationSlideInWithWait = 0.4f;  // until a slide-in reports its end
    float DurationSlideOut = 0.2f;
    float DurationSlideOutWithWait = 0.4f;  // until a slide-out reports its end
    float SlideOutDelayTime = 0.3f;         // before a default slide-out starts
};

}  // namespace Brevant::UI

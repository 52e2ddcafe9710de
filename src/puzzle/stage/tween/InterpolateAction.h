#pragma once

#include <functional>

#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/math/Easing.h"
#include "puzzle/stage/tween/ActionAccTimeBase.h"

namespace Brevant::Scenes::Puzzle {

// Interpolates a value from Start to End along an easing curve over the run, after the wait, and
// calls OnFinish once it has reached the end.
template <class Value>
class InterpolateAction : public ActionAccTimeBase {
public:
    Value Start{};
    Value End{};
    std::function<void()> OnFinish;
    Easing::Func EasingFunc = &Easing::Linear;

    float Apply(float deltaTime) override {
        if (SecondWait > 0.0f && SecondWaitAcc < SecondWait) {
            SecondWaitAcc += deltaTime;
            if (SecondWaitAcc <= SecondWait) {
                return -1.0f;
            }
            deltaTime = SecondWaitAcc - SecondWait;
        }
        SecondAcc += deltaTime;
        // A run of no length has nothing to interpolate and finishes at once.
        if (Second > 0.0f && SecondAcc <= Second) {
            Interpolate(Start, End, SecondAcc / Second);
            return -1.0f;
        }
        Interpolate(Start, End, 1.0f);
        Extensions::ActionExtension::SafeCall(OnFinish);
        return SecondAcc - Second;
    }

    virtual void Interpolate(const Value& start, const Value& end, float fraction) = 0;
};

}  // namespace Brevant::Scenes::Puzzle

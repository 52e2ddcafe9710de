#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// The header's hearts, polled while they recover by time, and its counts of gold and jewels, which run
// over coinCountUpSec seconds whatever the difference, never slower than coinCountUpRateMinimum a second.
class UIHeaderLogic : public Engine::Component {
public:
    using Display = std::function<void(std::uint64_t)>;
    using Finish = std::function<void()>;

    float coinCountUpSec = 1.0f;
    float coinCountUpRateMinimum = 1.0f;
    std::function<void(int, int)> OnUpdateText;
    int prevStamina = 0;
    int prevLeftTime = 0;

    // Tells OnUpdateText the live record's hearts when they or the seconds to the next one changed.
    void CalculateHeart();

    // From the live gold less `gold` up to the live gold.
    Engine::Routine GoldValueCountUp(std::uint64_t gold, Display UpdateDisplaying, Finish onFinish);
    Engine::Routine GoldValueCountUp(std::uint64_t coinBase, std::uint64_t coinTarget,
                                     Display UpdateDisplaying, Finish onFinish);
    Engine::Routine CoinValueCountDown(std::uint64_t coinBase, std::uint64_t coinTarget,
                                       Display UpdateDisplaying, Finish onFinish);
    Engine::Routine JewelValueCountUp(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                      Display UpdateDisplaying, Finish onFinish);
    Engine::Routine JewelValueCountDown(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                        Display UpdateDisplaying, Finish onFinish);

protected:
    void OnUpdate() override;
    void OnDestroy() override { OnUpdateText = nullptr; }

private:
    struct Count {
        std::uint64_t base = 0;
        std::uint64_t target = 0;
        bool up = true;
        float rate = 0.0f;
    };

    Count count(std::uint64_t base, std::uint64_t target, bool up) const;
    static Engine::Routine run(Count count, Display display, Finish onFinish);
    // The value shown `elapsed` seconds in, and whether it is the last.
    static std::uint64_t valueAt(const Count& count, float elapsed, bool& finished);
};

}  // namespace Brevant::UI

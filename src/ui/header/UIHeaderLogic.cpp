/*
 * Polls the player's hearts once a frame and turns a change of gold or jewels into a routine that
 * steps a displayed number towards its target. The public count methods differ only in base,
 * target and direction: count() works out the speed, and run() asks valueAt() for the number due,
 * displays it and yields until the target is reached. Hearts take another path, from the live
 * record through CalculateHeart() to OnUpdateText. A running count keeps its state in its own
 * routine, so several can run side by side.
 */
#include "ui/header/UIHeaderLogic.h"

#include <utility>

#include "engine/loop/Time.h"
#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/User.h"

namespace Brevant::UI {

void UIHeaderLogic::OnUpdate() {
    // Polling rests once the last reading is at the cap. A direct call to CalculateHeart() that
    // reads fewer hearts lowers prevStamina and so starts it again.
    if (prevStamina < Define::GameDefine::HeartTimeRecoverMax) {
        CalculateHeart();
    }
}

void UIHeaderLogic::CalculateHeart() {
    std::int32_t hearts = 0;
    std::int32_t seconds = 0;
    Core::Manager::DataManager::Instance().User().GetHeartAndRecoverLeftTime(hearts, seconds);
    if (hearts == prevStamina && seconds == prevLeftTime) {
        return;
    }
    // Stored before the callback, so a callback that asks for the hearts again finds the same pair
    // and returns instead of recursing.
    prevStamina = hearts;
    prevLeftTime = seconds;
    if (OnUpdateText) {
        OnUpdateText(hearts, seconds);
    }
}

Engine::Routine UIHeaderLogic::GoldValueCountUp(std::uint64_t gold, Display UpdateDisplaying,
                                                Finish onFinish) {
    // Read once, at the call, so gold earned while the count runs does not move its target. With
    // 500 live and `gold` 120 it runs from 380 to 500.
    const std::uint64_t live = Core::Manager::DataManager::Instance().User().Gold;
    return run(count(live - gold, live, true), std::move(UpdateDisplaying), std::move(onFinish));
}

Engine::Routine UIHeaderLogic::GoldValueCountUp(std::uint64_t coinBase, std::uint64_t coinTarget,
                                                Display UpdateDisplaying, Finish onFinish) {
    return run(count(coinBase, coinTarget, true), std::move(UpdateDisplaying), std::move(onFinish));
}

Engine::Routine UIHeaderLogic::CoinValueCountDown(std::uint64_t coinBase, std::uint64_t coinTarget,
                                                  Display UpdateDisplaying, Finish onFinish) {
    return run(count(coinBase, coinTarget, false), std::move(UpdateDisplaying), std::move(onFinish));
}

Engine::Routine UIHeaderLogic::JewelValueCountUp(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                                 Display UpdateDisplaying, Finish onFinish) {
    return run(count(jewelBase, jewelTarget, true), std::move(UpdateDisplaying), std::move(onFinish));
}

Engine::Routine UIHeaderLogic::JewelValueCountDown(std::uint64_t jewelBase, std::uint64_t jewelTarget,
                                                   Display UpdateDisplaying, Finish onFinish) {
    return run(count(jewelBase, jewelTarget, false), std::move(UpdateDisplaying), std::move(onFinish));
}

UIHeaderLogic::Count UIHeaderLogic::count(std::uint64_t base, std::uint64_t target, bool up) const {
    const std::uint64_t difference = up ? target - base : base - target;
    float rate = static_cast<float>(difference) / coinCountUpSec;
    // With coinCountUpSec at 5, a difference of 2 gives 0.4 a second; raised to a minimum of 1,
    // the count ends after 2 seconds.
    if (rate < coinCountUpRateMinimum) {
        rate = coinCountUpRateMinimum;
    }
    return Count{base, target, up, rate};
}

Engine::Routine UIHeaderLogic::run(Count count, Display display, Finish onFinish) {
    const double start = Engine::Time::ScaledTime();
    bool finished = false;
    while (true) {
        const std::uint64_t value =
            valueAt(count, static_cast<float>(Engine::Time::ScaledTime() - start), finished);
        if (display) {
            display(value);
        }
        // Yields before testing `finished`, so the target is already displayed when onFinish runs
        // on a later resume. A count whose base equals its target also displays once.
        co_yield nullptr;
        if (finished) {
            if (onFinish) {
                onFinish();
            }
            co_return;
        }
    }
}

std::uint64_t UIHeaderLogic::valueAt(const Count& count, float elapsed, bool& finished) {
    // 2^64: a float at or above it has no unsigned 64-bit value, and is past any target anyway.
    constexpr float beyond = 18446744073709551616.0f;
    const float moved = elapsed * count.rate;
    const float value =
        count.up ? static_cast<float>(count.base) + moved : static_cast<float>(count.base) - moved;
    if (count.up) {
        finished = value >= beyond || static_cast<std::uint64_t>(value) >= count.target;
    } else {
        // Zero or less ends the count before the cast, because a float of -1 or below has no
        // unsigned value.
        finished = value <= 0.0f || value >= beyond || static_cast<std::uint64_t>(value) <= count.target;
    }
    // Returns the exact target, which hides overshoot and float rounding: 16777217 as a float is
    // 16777216.
    return finished ? count.target : static_cast<std::uint64_t>(value);
}

}  // namespace Brevant::UI

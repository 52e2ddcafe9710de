#include "foundation/random/XORShiftRandom.h"

#include <optional>

#include "engine/core/Session.h"
#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/ServerTime.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct XORShiftRandomState {
    std::optional<uint32_t> state;
};

constexpr float kInverseOf2To31 = 4.656613e-10f;

uint32_t& seededState() {
    auto& held = Engine::Session::Current().Get<XORShiftRandomState>();
    if (!held.state) {
        XORShiftRandom::SetSeed();
    }
    return *held.state;
}

uint32_t xorShiftStep(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 15;
    return x;
}

}  // namespace

void XORShiftRandom::SetSeed() {
    const uint64_t unixSeconds =
        Extensions::DateTimeExtension::ToUnixTime(Solvane::Http::Util::ServerTime::Now());
    const auto low = static_cast<uint32_t>(unixSeconds);
    Engine::Session::Current().Get<XORShiftRandomState>().state = low == 0 ? 1u : low;
}

int32_t XORShiftRandom::GetRandom(int32_t min, int32_t max) {
    const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min) - 1u);
    const float width = static_cast<float>(span) + 1.0f;
    const auto output = static_cast<int32_t>(xorShiftStep(seededState()));
    const uint32_t magnitude =
        output < 0 ? 0u - static_cast<uint32_t>(output) : static_cast<uint32_t>(output);
    const float product = width * static_cast<float>(magnitude);
    const float scaled = product * kInverseOf2To31;
    // Rounding can carry the top of the range onto max itself, which the half-open range excludes. An
    // empty or reversed range has no such top: min + 0 stays min there, as the formula gives.
    const int64_t result = static_cast<int64_t>(min) + static_cast<int64_t>(scaled);
    const bool pastTheTop = max > min && result >= max;
    return static_cast<int32_t>(pastTheTop ? static_cast<int64_t>(max) - 1 : result);
}

uint32_t XORShiftRandom::seed() {
    return seededState();
}

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Brevant::Support {

// A tour's walk through the pages of the shop popup it is in, on the jewel products: the history with the
// purchase just made, back to the products, the jewel pass with the notice that it is not on sale, the
// history in its variant that leads back to the pass, the pass, the products again; then it closes the
// shop. Each page and the notice are held for the tour before the tap that leaves them.
class HeadlessShopPages {
public:
    // Frames one step may wait for its page before the walk gives up, with an error.
    static constexpr std::int64_t StepFrames = 900;

    // Whether the walk tapped or holds the player's taps this frame; false once it is done.
    bool Step(const std::function<bool(const std::string&)>& holds);
    bool Done() const { return step >= StepCount; }
    // Whether it gave up on a page that did not come.
    bool GaveUp() const { return gaveUp; }

private:
    static constexpr int StepCount = 9;

    bool wait();

    int step = 0;
    std::int64_t waited = 0;
    bool gaveUp = false;
};

}  // namespace Brevant::Support

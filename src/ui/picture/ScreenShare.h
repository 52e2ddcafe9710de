#pragma once

#include <functional>
#include <string>

namespace Brevant::UI {

// A share of what the screen shows: the whole screen is captured once the frame is finished and handed
// with the text to the device's share sheet. A capture that fails is logged and shares nothing; onPosted
// hears whether the sheet posted.
class ScreenShare {
public:
    using OnPosted = std::function<void(bool success)>;

    static void Post(std::string text, OnPosted onPosted);
};

}  // namespace Brevant::UI

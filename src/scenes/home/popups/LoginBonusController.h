#pragma once

#include <functional>

namespace Brevant::Scenes::Home {

// The login bonus's sheet of the day. Run's end hears the presents waiting after it.
class LoginBonusController {
public:
    using OnEnd = std::function<void(int presentCount)>;

    static LoginBonusController Create();
    void Run(OnEnd onEnd);
};

}  // namespace Brevant::Scenes::Home

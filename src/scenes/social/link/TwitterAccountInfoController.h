#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Social {

// The help on the linked account, in a close-only frame.
class TwitterAccountInfoController : public Engine::Component {
public:
    static constexpr const char* Directory = "Help";
    static constexpr const char* PrefabPath = "Help/UIPopupAboutTwitterAccountInfo";
    static constexpr const char* TitleKey = "SNS_0003";

    // onClose runs when the frame has closed, or at once when the template cannot be used.
    static void Open(std::function<void()> onClose);
};

}  // namespace Brevant::Scenes::Social

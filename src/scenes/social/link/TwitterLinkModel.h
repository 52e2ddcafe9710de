#pragma once

#include <cstdint>

namespace Brevant::Scenes::Social {

// What the link popup was opened for and how its link went.
struct TwitterLinkModel {
    enum class LinkType : std::int32_t { Normal = 0, HeartSend = 1 };

    LinkType Type = LinkType::Normal;
    // Until the link button is pressed.
    bool IsCanceled = true;
    bool IsLinked = false;
};

}  // namespace Brevant::Scenes::Social

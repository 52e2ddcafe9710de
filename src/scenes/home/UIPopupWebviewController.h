#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::UI {

// The in-app web view popup, on one server notice: a close-only frame whose contents hold this
// controller. Headless there is no page to draw; the frame knows which notice it shows.
class UIPopupWebviewController : public Engine::Component {
public:
    using Action = std::function<void()>;

    // onEnd runs when the popup has closed.
    static UIPopupWebviewController* OpenNotificationDetail(std::int64_t noticeId, Action onEnd);

    std::int64_t NoticeId() const { return noticeId; }

private:
    std::int64_t noticeId = 0;
};

}  // namespace Brevant::UI

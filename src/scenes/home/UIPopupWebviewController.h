#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"

namespace Brevant::UI {

// The in-app web view popup, on one server notice or one legal page: a close-only frame whose contents
// hold this controller. Headless there is no page to draw; the frame knows what it shows.
class UIPopupWebviewController : public Engine::Component {
public:
    using Action = std::function<void()>;

    // onEnd runs when the popup has closed.
    static UIPopupWebviewController* OpenNotificationDetail(std::int64_t noticeId, Action onEnd);
    static UIPopupWebviewController* OpenLegal(Define::GameDefine::LegalType type);

    std::int64_t NoticeId() const { return noticeId; }
    // None for a notice.
    const std::optional<Define::GameDefine::LegalType>& Legal() const { return legal; }

private:
    static UIPopupWebviewController* open(Action onEnd);

    std::int64_t noticeId = 0;
    std::optional<Define::GameDefine::LegalType> legal;
};

}  // namespace Brevant::UI

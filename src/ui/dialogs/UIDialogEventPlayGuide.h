#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogEventPlayGuideView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

// An event's play guide in a standard frame: one page per page number, paged with the frame's Yes
// (Next) and No (Back); a single page shows in a close-only frame.
class UIDialogEventPlayGuide : public UIController<UITouchCheck::Context, UIDialogEventPlayGuideView> {
public:
    static constexpr const char* PrefabPath = "PreGameScene/UIDialogEventPlayGuide";

    // None when the template cannot be used; didOK runs after the frame's exit.
    static UIDialogEventPlayGuide* Open(const std::vector<std::int32_t>& pageList, std::string titleText,
                                        std::int32_t eventId, std::function<void()> didOK);

    void init(const std::vector<std::int32_t>& pageList, std::int32_t eventId);
    void OnClickNext();
    void OnClickBack();

    Engine::Ref<UIPopupInner> popupInner;
};

}  // namespace Brevant::UI

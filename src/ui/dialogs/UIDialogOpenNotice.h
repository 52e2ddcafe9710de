#pragma once

#include <functional>
#include <string>

#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogOpenNoticeView.h"

namespace Brevant::UI {

// A notice picture shown on its own, over the screen; on close it reports whether its toggle was on.
class UIDialogOpenNotice : public UIController<UITouchCheck::Context, UIDialogOpenNoticeView> {
public:
    static constexpr const char* PrefabPath = "Home/PopUpEventInformation";
    using OnClosed = std::function<void(bool showHide)>;

    // None when the template cannot be used.
    static UIDialogOpenNotice* Open(const std::string& assetBundleName, OnClosed onClosed);
    // Bound to the close button: after the exit the notice goes and onClosed runs; a second press while
    // it exits changes nothing.
    void OnClose();

protected:
    void OnDestroy() override;

private:
    OnClosed onClosed;
    bool isClosing = false;
};

}  // namespace Brevant::UI

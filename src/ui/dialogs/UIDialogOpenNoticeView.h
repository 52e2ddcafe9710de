#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/ToggleWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI {

// The view of an opening notice: its picture, the toggle whose state the notice reports, and the
// animator of its entry and exit.
class UIDialogOpenNoticeView : public UIDialogView {
public:
    // Plays the opening sound and the entry, and asks for the notice's picture.
    void Show(const std::string& assetBundleName);
    // After the exit, or at once when the animator has none, finish runs.
    void Hide(std::function<void()> finish);
    bool ShowHide() const { return showHideToggle && showHideToggle->IsOn(); }

    Engine::Ref<PopUpAnimeParameter> popupAnim;
    Engine::Ref<UIImageRootObject> noticeImage;
    Engine::Ref<Engine::ToggleWidget> showHideToggle;
};

}  // namespace Brevant::UI

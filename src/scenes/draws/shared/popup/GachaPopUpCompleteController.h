#pragma once

#include <functional>

#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Gacha::Popup {

// The word that a member draw has nothing left to give: every member it can still give is owned with
// its center skill at the top. Its message is its template's.
class GachaPopUpCompleteController : public UI::UIController<UI::UITouchCheck::Context, UI::UIDialogView> {
public:
    static constexpr const char* PrefabPath = "Gacha/PopUpComplete";
    using Action = std::function<void()>;

    // None when the template cannot be used; onOK runs once the popup has closed.
    static GachaPopUpCompleteController* Open(Action onOK);
};

}  // namespace Brevant::Scenes::Gacha::Popup

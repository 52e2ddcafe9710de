#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/widgets/TextField.h"
#include "ui/controllers/UIController.h"
#include "ui/dialogs/UIDialogInputNameView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

// The name entry, the contents of a frame without a close button until a name has been accepted. Each
// ended edit with a new, not blank name is handed to the opener's request (the game server's, as a
// rule); a refusal shows its reason.
class UIDialogInputName : public UIController<UITouchCheck::Context, UIDialogInputNameView> {
public:
    static constexpr const char* PrefabPath = "Tutorial/UIPopUpNameInput";

    // Asks whoever takes the name; exactly one of the two then runs.
    using NameRequest = std::function<void(const std::string& name, std::function<void()> onAccepted,
                                           std::function<void(const std::string& reason)> onRefused)>;

    // Opens the entry from its template in a frame of the popup layer; none, with a warning, when the
    // template is not registered or cannot be framed. didOK runs once the frame has closed; each name
    // goes to onSubmit.
    static UIDialogInputName* Open(std::function<void()> didOK, NameRequest onSubmit = nullptr);
    // Characters outside the basic plane (most emoji), and lone surrogate halves, cannot be typed.
    static char32_t ValidateInput(const std::string& text, std::size_t position, char32_t added);
    // Nothing is left once the spaces and the ideographic spaces are taken out: no name at all.
    static bool IsBlank(const std::string& name);

    void init(std::function<void()> didOK, NameRequest onSubmit);
    void OnChangeUserName();
    void OnClickOK();

    Engine::Ref<Engine::TextField> inputField;
    Engine::Ref<UIPopupInner> popup;
    std::function<void()> onOK;
    std::string playerName;
    // The onSubmit of Open; none sends nothing.
    NameRequest requestUpdateName;

protected:
    void OnDestroy() override;

private:
    void accepted(const std::string& name);
};

}  // namespace Brevant::UI

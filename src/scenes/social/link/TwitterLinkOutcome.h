#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Social {

// The end of a link or relink popup, once its own frame has gone: a new link asks whether to show it and
// tells the player how it went before the opener hears; a failed one says so first.
class TwitterLinkOutcome {
public:
    // linked, public, screen name, icon address.
    using OnQuit = std::function<void(bool, bool, const std::optional<std::string>&, const std::optional<std::string>&)>;

    // The link or relink button: the sign-in runs with the popup's touch off, and when it ends the model
    // holds how it went and the popup closes its frame.
    template <class Model>
    static void Authorize(UI::UITouchCheck::Context& touch, const std::shared_ptr<Model>& model,
                          Engine::Ref<UI::UIPopupInner> popup) {
        touch.SetTouchEnable(false);
        model->IsCanceled = false;
        authorize([model, popup](bool linked) {
            model->IsLinked = linked;
            if (popup) {
                popup->PopupClose();
            }
        });
    }
    // After a pressed button: a new link's public-or-private choice, then the visibility (baseKey with {0})
    // and the success dialogs; a failed one's error dialog, then (false, false, absent, absent).
    static void Ended(bool linked, const char* baseKey, const char* successKey, const char* errorKey,
                      OnQuit onQuit);
    // (false, false, absent, absent) at once.
    static void NotLinked(const OnQuit& onQuit);

private:
    static void authorize(std::function<void(bool linked)> ended);
    static void linked(const char* baseKey, const char* successKey, OnQuit onQuit);
};

}  // namespace Brevant::Scenes::Social

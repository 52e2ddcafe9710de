#pragma once

#include <functional>

#include "scenes/shop/age/AgeVerificationLogic.h"
#include "scenes/shop/age/AgeVerificationView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Shop {

// The birth-date popup: a yes/no frame around the three fields. Yes holds the frame while the typed
// date is checked, confirmed and registered, and lets it close only once the registration's notice has
// been closed; then onRegistered runs. No closes it with nothing registered.
class AgeVerificationController : public UI::UIController<AgeVerificationLogic, AgeVerificationView> {
public:
    using Action = std::function<void()>;

    static constexpr const char* PrefabPath = "Shop/PopUpShopAgeCheck";
    static constexpr const char* TitleKey = "AgeCheck_0002";

    // The popup in a frame of the popup layer; none, with a warning, when its template is not registered
    // or cannot be framed. onRegistered may be none.
    static AgeVerificationController* Open(Action onRegistered);

    // A cancel control of the template: the popup closes with nothing further.
    void OnCancelClicked();

    Action onRegistered;

protected:
    void OnDestroy() override;

private:
    void beginVerification(Action onContinue);
};

}  // namespace Brevant::Scenes::Shop

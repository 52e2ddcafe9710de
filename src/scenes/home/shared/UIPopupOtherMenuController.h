#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brevant::UI {

// The main menu's "other" menu: the legal pages in the web view and the shop's purchase history.
class UIPopupOtherMenuController : public Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* PrefabPath = "Menu/MenuOther";
    static constexpr const char* TitleKey = "PrefabMenu_0031";
    static constexpr float OpenWait = 0.1f;

    // Shows after OpenWait seconds, onClose running when its frame has closed; none, with a warning,
    // where the scene holds no other menu.
    static UIPopupOtherMenuController* Open(Action onClose);

    void OnClickTOS();
    void OnClickJOS();
    void OnClickPassbook();
    void OnClickPrivacyPolicy();
    void OnClickPIPL();
    void OnClickOperationPolicy();
    void OnClickLicense();
    void OnClickTransactionsLaw();
};

}  // namespace Brevant::UI

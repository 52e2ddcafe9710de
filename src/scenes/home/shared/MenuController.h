#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/home/shared/MenuView.h"
#include "scenes/home/shared/UIPopupOtherMenuController.h"

namespace Brevant::UI {

// The main menu popup behind the menu buttons of Home and the header: the functions that have no place
// on Home's screen, each an entry of its contents ("Home/Menu").
class MenuController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Home/Menu";
    static constexpr const char* TitleKey = "Common_Menu";
    // The setting holding the address of the game's official social-network page.
    static constexpr const char* OfficialPageSetting = "menu.official_page_url";
    static constexpr float OpenWait = 0.1f;

    // Shows after OpenWait seconds; none, with a warning, where the scene holds no menu.
    static MenuController* Open();
    // Every call of Open, shown or not, so the buttons that open the menu can be followed.
    static int OpenCount();

    // Ignored while an options popup is open.
    void OnOptionClick();
    void OnHelpClick();
    void OnOfficialTwitterClick();
    void OnTitleBackClick();
    void OnTicketTradeClick();
    void OnOtherClick();
    void OnWhatsStarlumeClick();
    void OnCerealCodeClick();

    Engine::Ref<MenuView> view;

private:
    void closeFrame();
    void afterClose();

    bool isChangeTitle = false;
    bool isTicketExchange = false;
    Engine::Ref<UIPopupOtherMenuController> otherMenuController;
};

}  // namespace Brevant::UI

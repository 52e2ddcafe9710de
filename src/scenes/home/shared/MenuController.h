#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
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
    // After a return to the app, how long a sign-in the player had is watched for its loss.
    static constexpr float SignInWatchSeconds = 3.0f;

    // Shows after OpenWait seconds; none, with a warning, where the scene holds no menu.
    static MenuController* Open();
    // Every call of Open, shown or not, so the buttons that open the menu can be followed.
    static int OpenCount();

    // The player's own profile, once the server has sent it.
    void OnProfileClick();
    // The game service's achievements, signing in first when the player may.
    void OnMissionClick();
    // Ignored while an options popup is open.
    void OnOptionClick();
    void OnHelpClick();
    void OnContactClick();
    // Asks first, then shows the code that carries the data to another device.
    void OnMigrationClick();
    void OnOfficialTwitterClick();
    void OnTitleBackClick();
    void OnTicketTradeClick();
    void OnOtherClick();
    void OnWhatsStarlumeClick();
    void OnCerealCodeClick();

    Engine::Ref<MenuView> view;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void onPause(bool paused);
    void closeFrame();
    void afterClose();

    bool isChangeTitle = false;
    bool isTicketExchange = false;
    Engine::Ref<UIPopupOtherMenuController> otherMenuController;
    std::optional<Engine::Signal<bool>::ListenerId> pauseListener;
    // Seconds the sign-in is still watched; none while it is not.
    float signInWatchLeft = 0.0f;
};

}  // namespace Brevant::UI

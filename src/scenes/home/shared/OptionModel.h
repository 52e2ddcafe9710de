#pragma once

#include "player/prefs/GameOption.h"
#include "player/prefs/PushOption.h"

namespace Brevant::UI {

// What the options popup shows and changes: the stored game and push options as read at its opening,
// its tab, and whether its controls are being filled (nothing is stored, sent or played until then).
struct OptionModel {
    enum class TabType : int { Game = 0, Push = 1 };

    App::ClientData::Prefs::GameOption Game;
    App::ClientData::Prefs::PushOption Push;
    TabType Tab = TabType::Game;
    bool IsInited = false;

    // The spending alert is a setting of the payment service's account: it is read once a run and kept
    // as last read or written.
    struct AlertState {
        bool AlertSetting = false;
        bool IsAlertSettingGot = false;
    };
    static AlertState& Alert();
};

}  // namespace Brevant::UI

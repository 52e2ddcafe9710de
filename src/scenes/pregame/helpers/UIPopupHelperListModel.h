#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "player/Helpers.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/missions/MusicMissions.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/HelperFiler.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::App::PreGame {

// What the helper list shows: the helpers of the last prepare answer as the store has picked them, the
// filter they are shown through, the helper chosen here and the mission line of the coming play.
class UIPopupHelperListModel : public UI::UITouchCheck::Context {
public:
    using HelperPtr = std::shared_ptr<ClientData::Helper>;
    using Mode = Define::GameDefine::GameMode;

    UIPopupHelperListModel() = default;
    // Shows the store's pick with everything on, nothing chosen yet.
    void Init(ClientData::Mission::MusicMissions missions, ClientData::Unit currentUnit,
              ClientData::Helpers& helpers, Mode gameMode);

    const ClientData::Mission::MusicMissions& Missions() const { return missions; }
    const ClientData::Unit& CurrentUnit() const { return currentUnit; }
    const HelperFiler& Filter() const { return filter; }
    ClientData::Helpers* Helpers() const { return helpers; }
    Mode GameMode() const { return gameMode; }

    HelperPtr CurrentHelper;
    std::vector<HelperPtr> FilterdHelper;

    ClientData::EventMacaronMissions& MacaronMission() const;
    ClientData::EventTowerMissions& TowerMission() const;
    std::string SecretMissionDescription() const;
    // The event modes; Extra is a stage mode.
    bool IsEvent() const;
    // The mission line of the mode; none for a mode that leaves the line as it is.
    std::optional<std::string> MissionDescription();

    // Keeps the filter and shows the store's pick through it.
    void SetFilter(HelperFiler filter);
    // A new pick from the store; its first helper becomes the one chosen.
    void Refresh();

private:
    ClientData::Mission::MusicMissions missions;
    ClientData::Unit currentUnit;
    HelperFiler filter;
    ClientData::Helpers* helpers = nullptr;
    Mode gameMode = Mode::None;
};

}  // namespace Brevant::App::PreGame

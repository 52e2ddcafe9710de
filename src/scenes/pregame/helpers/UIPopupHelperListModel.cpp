/*
 * Holds what the helper popup shows and works out its mission line from the game mode. Init has to
 * run first because it supplies the helper store: before that SetFilter only remembers the filter
 * and Refresh does nothing. Afterwards both rebuild FilterdHelper from the store's current pick.
 * Stage missions come from the object handed to Init, while event and secret missions are looked
 * up in the data manager at each call.
 */
#include "scenes/pregame/helpers/UIPopupHelperListModel.h"

#include <utility>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "scenes/pregame/helpers/MissionLineText.h"

namespace Brevant::App::PreGame {
namespace {

Core::Manager::DataManager& helperListData() {
    return Core::Manager::DataManager::Instance();
}

}  // namespace

void UIPopupHelperListModel::Init(ClientData::Mission::MusicMissions musicMissions, ClientData::Unit unit,
                                  ClientData::Helpers& store, Mode mode) {
    missions = std::move(musicMissions);
    currentUnit = std::move(unit);
    // Only the address is kept, so the store must outlive this model's use of it.
    helpers = &store;
    gameMode = mode;
    CurrentHelper = nullptr;
    filter = HelperFiler();
    FilterdHelper = store.HelperPopupList();
}

ClientData::EventMacaronMissions& UIPopupHelperListModel::MacaronMission() const {
    return helperListData().GetMissions().EventMacaron();
}

ClientData::EventTowerMissions& UIPopupHelperListModel::TowerMission() const {
    return helperListData().GetMissions().EventTower();
}

std::string UIPopupHelperListModel::SecretMissionDescription() const {
    const auto& secret = helperListData().GetMissions().CacheSecret;
    return secret ? secret->Description() : std::string();
}

bool UIPopupHelperListModel::IsEvent() const {
    return gameMode == Mode::Macaron || gameMode == Mode::Tower || gameMode == Mode::MacaronBonusStage;
}

std::optional<std::string> UIPopupHelperListModel::MissionDescription() {
    // A mission that is not there gives an empty line and a warning. That differs from nullopt,
    // which the default case returns for modes without a line of their own.
    const auto missing = [this](const char* what) {
        Debug::LogWarning(std::string("UIPopupHelperList: no ") + what + " for the mission line");
        return std::string();
    };
    switch (gameMode) {
        case Mode::Mission: {
            const auto mission = missions.CurrentMission();
            return mission ? mission->Description() : missing("current mission");
        }
        case Mode::Secret:
            return SecretMissionDescription();
        case Mode::Macaron: {
            const auto mission = MacaronMission().CurrentMision();
            return mission ? MissionLineText::Format(mission->Comment, mission->NecessaryCount)
                           : missing("macaron mission");
        }
        case Mode::Tower: {
            const auto mission = TowerMission().CurrentMission();
            return mission ? MissionLineText::Format(mission->StepComment3(), mission->NecessaryCount3)
                           : missing("tower mission");
        }
        case Mode::Extra: {
            const auto mission = missions.CurrentExMission();
            return mission ? mission->Description() : missing("extra mission");
        }
        case Mode::MacaronBonusStage:
            return helperListData().EventMacaronBonusStageData.missionTitle;
        default:
            return std::nullopt;
    }
}

void UIPopupHelperListModel::SetFilter(HelperFiler newFilter) {
    filter = std::move(newFilter);
    if (helpers) {
        // Starts from the store's full pick, not from FilterdHelper, so loosening the filter
        // brings back helpers that a stricter one had hidden.
        FilterdHelper = filter.Filter(helpers->HelperPopupList());
    }
}

void UIPopupHelperListModel::Refresh() {
    if (!helpers) {
        return;
    }
    // The new pick has to be made before the next two reads, or the list and the chosen helper
    // would still be the old ones.
    helpers->CreateHelperRandomList();
    FilterdHelper = helpers->HelperPopupList();
    CurrentHelper = helpers->CurrentHelper();
}

}  // namespace Brevant::App::PreGame

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "foundation/defines/GameDefine.h"
#include "player/stages/Music.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/pregame/field/MissionFieldController.h"

namespace Brevant::UI {
class UIPopupHelp;
}

namespace Brevant::App::PreGame {

// What the pre-game scene controller does on the mission field of a stage: fills it with the missions
// of the kind shown, switches between normal and secret missions, moves the focus and the team marker
// after a clear, plays the area-clear sequence and jumps to the nearest playable spot. The controller
// owns it and hands it the parts of its screen it drives.
class ScenePreGameFieldNavigation {
public:
    using Args = ScenePreGameArgs;
    using Mode = Define::GameDefine::GameMode;
    using EFirstTargetUI = Args::EFirstTargetUI;

    // The parts of the pre-game screen and flow outside the field.
    struct Screen {
        std::function<void(bool)> setStartEnabled;
        std::function<void(bool)> setFooterShown;
        std::function<void()> setCentreChallenge;
        // The earned-titles step; its argument runs when the step ends.
        std::function<void(std::function<void()>)> openGetUserTitlesPopup;
        std::function<void(bool)> setTapCover;
        std::function<void()> onBack;
        std::function<void(std::function<void()>)> closeCurtain;
        std::function<void()> openCurtain;
        // The top of the screen with the missions of the kind shown, from the stage set just built.
        std::function<void(bool isSecret, const ClientData::Mission::MusicMissions& set)> displayTop;
        std::function<void(const std::shared_ptr<ClientData::Music>&)> setAreaCompleteReward;
        // The secret-missions and normal-missions switch buttons.
        std::function<void(bool secretShown, bool normalShown)> showChangeButtons;
        // The mission chosen in the top UI, by its position in the list of the mode.
        std::function<std::int32_t()> selectIndex;
        std::function<void(std::int32_t)> setSelectIndex;
        std::function<void()> playMissionClearSound;
    };

    ScenePreGameFieldNavigation(std::shared_ptr<Args> args, MissionFieldController* field, Screen screen);

    void presetMissions(bool isSecret);
    void showMissionChangeBtn();
    void OnSecretMission();
    void OnMusicMission();
    void changeSecretView(std::function<void()> onEndChange);
    // The top UI's help button: the help of the selected mission's kind of goal.
    void OnMissionHelp();
    // The top UI's switch button.
    static void OnMissionChangeNotice();
    void focusMoveMission(bool isNext);
    void OnFocusNextMission() { focusMoveMission(true); }
    void OnFocusPreviousMission() { focusMoveMission(false); }
    std::int32_t GetClearId() const;
    void OnAllMissionClear();
    void unitMove(std::int32_t noClearId);
    void OnResetSpot(bool isLeft);
    // Of the stage set the field was last filled from.
    std::int32_t OpenSecretMissionCount() const;
    // The position the nearest-spot search lands on, or none when it runs off the page.
    std::optional<std::int32_t> NearestSpot(bool isLeft) const;

private:
    using MissionList = MissionFieldController::MissionList;

    bool fieldEnabled() const;
    void giveTurnBack();
    void changeBg(bool isSecret, std::function<void()> onEnd);
    void afterAllClear(std::int32_t clearId);
    MissionList listOfMode(const ClientData::Mission::MusicMissions& set) const;
    ClientData::Mission::MusicMissions freshSet() const;
    // The stage set the field was last filled from, or a fresh one before the field is filled.
    ClientData::Mission::MusicMissions stageSet() const;
    void fill(const ClientData::Mission::MusicMissions& set, bool isSecret);
    bool qualifies(const ClientData::Mission::MusicMissions& set, std::int32_t position) const;

    std::shared_ptr<Args> args;
    Engine::Ref<MissionFieldController> field;
    Screen screen;
    Engine::Ref<UI::UIPopupHelp> openHelp;
    std::optional<ClientData::Mission::MusicMissions> shownSet;
};

}  // namespace Brevant::App::PreGame

/*
 * Takes the player out of a stopped play through a chain of requests, each next step started from
 * the success callback of the one before. An unfinished tutorial advances its step and goes home;
 * otherwise two requests run in turn, and the answer to the second becomes part of the pre-game's
 * arguments. The failure callbacks of both branches meet in one error dialog that leads home. No
 * state is kept here between calls, so the callbacks capture what they need.
 */
#include "puzzle/view/popup/PuzzleStopPath.h"

#include <optional>
#include <utility>

#include "foundation/log/Debug.h"
#include "foundation/text/T.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "player/stages/Music.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/calls/basic/GetBasicDataAfterPuzzleService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Data::Service::Basic::GetBasicDataAfterPuzzleService;
using Data::Service::FollowerBoost::FollowerBoostService;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using BoostCount = PuzzleStopPath::PreGameArgs::BoostCount;

void stopTouchEffectOn() {
    if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->SetActiveTouchEffect(true);
    }
}

void stopToHome() {
    ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
}

// The standard error notice with the server's code; its OK leaves for home.
void stopRefusedToHome(int32_t code) {
    UI::UIDialogOk::Open(Solvane::Localize::T::Get()->GetString("Network_0015", code), stopToHome);
}

// One handler serves both requests: the response type only fits the callback's signature, and a
// response that comes with the error is ignored.
template <class Response>
Data::Service::ServicePost::OnError<Response> stopOnError() {
    return [](const Solvane::Http::DorroResError& error, const std::optional<Response>&) {
        Debug::LogError("PuzzleStopPath: refused: " + error.ToString());
        stopRefusedToHome(error.code);
    };
}

void stopAdvanceTutorial() {
    DataManager::Instance().Tutorial().IncrementTutorialStep(
        [] {
            DataManager& data = DataManager::Instance();
            // The units are replaced by the ones held in TmpUnits only after the step was
            // accepted, and before home opens.
            data.Units = data.TmpUnits;
            PuzzleTapManager::Instance().ResumeTouchState();
            stopTouchEffectOn();
            stopToHome();
        },
        [] {
            Debug::LogError("[Turtorial] ステップ更新通信エラー");
            // This callback receives no error code, so the dialog is given 0.
            stopRefusedToHome(0);
        });
}

}  // namespace

void PuzzleStopPath::Leave(std::shared_ptr<App::ClientData::Music> music, Mode mode, StageType stageType) {
    // Runs ahead of both branches, so the touch effect is already back on if a request fails and
    // the error dialog opens.
    stopTouchEffectOn();
    if (!DataManager::Instance().Tutorial().IsTutorialEnd) {
        stopAdvanceTutorial();
        return;
    }
    GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(
        static_cast<int32_t>(stageType),
        [music = std::move(music), mode, stageType](const auto&) {
            FollowerBoostService::GetFollowerBoostCount(
                [music, mode, stageType](const std::optional<BoostCount>& boost) {
                    // A missing boost count is passed on as null and does not stop the pre-game
                    // from opening.
                    auto args = PreGameArgsFor(mode, music, boost ? std::make_shared<BoostCount>(*boost) : nullptr,
                                               stageType);
                    if (args) {
                        ScreenTransitionManager::SwitchStart(Level::PreGame, PreGamePage, true, std::move(args));
                    }
                },
                stopOnError<BoostCount>());
        },
        stopOnError<GetBasicDataAfterPuzzleService::Response>());
}

std::shared_ptr<PuzzleStopPath::PreGameArgs> PuzzleStopPath::PreGameArgsFor(
    Mode mode, std::shared_ptr<App::ClientData::Music> music, std::shared_ptr<PreGameArgs::BoostCount> boost,
    StageType stageType) {
    switch (mode) {
        case Mode::ScoreAttack:
            return PreGameArgs::CreateScoreAttack(std::move(music), std::move(boost), Mode::ScoreAttack, nullptr);
        case Mode::Macaron:
        case Mode::MacaronBonusStage:
            // A bonus stage returns to the same event page as its parent mode, so Macaron is
            // passed instead of `mode`.
            return PreGameArgs::CreateEventPage(std::move(music), std::move(boost), Mode::Macaron, nullptr, false);
        case Mode::Tower:
            return PreGameArgs::CreateTowerEventPage(std::move(music), std::move(boost), Mode::Tower, nullptr, false);
        case Mode::Mission:
        case Mode::Secret:
        case Mode::Extra: {
            // Until the tutorial stage is finished, the music that was played is replaced by one
            // built from the tutorial mission's stage id alone, so the pre-game opens on that
            // stage whatever the caller passed.
            if (!DataManager::Instance().Tutorial().IsTutorialStageEnd) {
                Data::TypeMap::MasterData::StageMst stage;
                stage.stageMstId = App::ClientData::Tutorial::TutorialMissionStageId;
                music = std::make_shared<App::ClientData::Music>(std::move(stage));
            }
            // The three modes share this page and differ by `mode` itself and by the flag that is
            // true only for Secret.
            return PreGameArgs::CreatePreGame(std::move(music), std::move(boost), mode, static_cast<int32_t>(stageType),
                                              nullptr, mode == Mode::Secret, false, false);
        }
        default:
            // Null stands for a mode without a pre-game; Leave checks for it before switching
            // screens.
            return nullptr;
    }
}

}  // namespace Brevant::Scenes::Puzzle

#include "scenes/home/SceneHomeController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "scenes/pregame/MissionPreparer.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/TemplateText.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color BackgroundColor{0.98f, 0.9f, 0.93f, 1.0f};
constexpr Engine::Color PlayColor{0.93f, 0.36f, 0.47f, 1.0f};

struct StartPlace {
    std::int32_t stageId = 0;
    App::PreGame::ScenePreGameArgs::Mode mode = App::PreGame::ScenePreGameArgs::Mode::None;
};

StartPlace& pendingStart() {
    static StartPlace place;
    return place;
}

Engine::SceneObject* part(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset, Engine::Vec2 size) {
    return UI::PopupTemplateParts::Rect(name, parent->GetTransform(), offset, size)->GetSceneObject();
}

std::shared_ptr<App::ClientData::Music> stageOf(std::int32_t stageId) {
    const auto& musics = Core::Manager::DataManager::Instance().Musics;
    if (!musics) {
        return nullptr;
    }
    if (stageId != 0) {
        return musics->GetMusic(stageId);
    }
    return musics->GetList().empty() ? nullptr : musics->GetList().front();
}

void switchToPreGame(std::shared_ptr<App::PreGame::ScenePreGameArgs> preGame) {
    Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::PreGame, 0, true,
                                                         std::move(preGame));
}

}  // namespace

void SceneHomeController::SetStartStage(std::int32_t stageId) {
    pendingStart().stageId = stageId;
    if (stageId != 0 && pendingStart().mode == Mode::None) {
        pendingStart().mode = Mode::Mission;
    }
}

void SceneHomeController::SetStartMode(Mode mode) {
    pendingStart().mode = mode;
}

void SceneHomeController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* controller = root->AddComponent<SceneHomeController>();
    part("Background", root, {0.0f, 0.0f}, ReferenceSize)->AddComponent<Engine::ImageWidget>()->SetColor(
        BackgroundColor);
    Engine::SceneObject* play = part("PlayButton", root, {0.0f, -360.0f}, {360.0f, 120.0f});
    play->AddComponent<Engine::ImageWidget>()->SetColor(PlayColor);
    Engine::TextWidget* label = UI::TemplateText::Add(*part("Label", play, {0.0f, 0.0f}, {360.0f, 120.0f}), 48,
                                                      Engine::TextAlignment::MiddleCenter);
    label->SetText(Localizer::LocalizeUtil::GetString(PlayLabel));
    label->SetHitTarget(false);
    controller->playButton = play->AddComponent<UI::UIButton>();
    controller->playButton->Clicked.Connect([self = Engine::Ref<SceneHomeController>(controller)] {
        if (self) {
            self->OpenPreGame();
        }
    });
}

void SceneHomeController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    page = pageIndex;
    args = std::move(sceneArgs);
    // Home is ready once it is built: the curtain of the switch that brought it opens, and a start place
    // named for the run opens once it has, so that its switch closes a curtain that is open.
    UI::SceneChange::SetEnable(false, [self = Engine::Ref<SceneHomeController>(this)] {
        if (!self) {
            return;
        }
        if (const StartPlace start = std::exchange(pendingStart(), {}); start.mode != Mode::None) {
            self->StartRoutine(self->openStartPlace(start.mode, start.stageId));
        }
    });
}

// The switch that brought Home is still ending when init runs; the next one waits for it.
Engine::Routine SceneHomeController::openStartPlace(Mode mode, std::int32_t stageId) {
    co_yield Engine::WaitWhile{[] { return Core::Manager::ScreenTransitionManager::IsSwitching(); }};
    if (mode == Mode::Mission) {
        OpenPreGame(stageId);
    } else {
        OpenModePreGame(mode);
    }
}

bool SceneHomeController::OpenPreGame(std::int32_t stageId) {
    using PreGame = App::PreGame::ScenePreGameArgs;
    const std::shared_ptr<App::ClientData::Music> music = stageOf(stageId);
    if (!music) {
        Engine::Log::Error(stageId == 0 ? std::string("Home: there is no stage with missions to play")
                                        : "Home: there is no stage " + std::to_string(stageId) + " with missions");
        return false;
    }
    Engine::Log::Info("Home opens the pre-game of stage " + std::to_string(music->Id()));
    using Preparer = App::PreGame::MissionPreparer;
    Preparer::TransmitGamePrepare(music, static_cast<std::int32_t>(PreGame::StageType::Normal),
                                  [](std::shared_ptr<Preparer::BoostCount> boost,
                                     std::shared_ptr<App::ClientData::Music> prepared) {
                                      switchToPreGame(PreGame::CreatePreGame(
                                          std::move(prepared), std::move(boost), PreGame::Mode::Mission,
                                          static_cast<std::int32_t>(PreGame::StageType::Normal), nullptr, false,
                                          false, false));
                                  });
    return true;
}

bool SceneHomeController::OpenModePreGame(Mode mode) {
    using Preparer = App::PreGame::MissionPreparer;
    using PreGame = App::PreGame::ScenePreGameArgs;
    const auto open = [mode](auto create) {
        return [mode, create](std::shared_ptr<Preparer::BoostCount> boost,
                              std::shared_ptr<App::ClientData::Music> music) {
            Engine::Log::Info("Home opens the pre-game of stage " + std::to_string(music ? music->Id() : 0));
            switchToPreGame(create(std::move(music), std::move(boost), mode));
        };
    };
    // The running event comes with the basic data Home asks for each time it opens; this Home asks for
    // none, so it takes the running event from the master tables as that answer would, or the event's
    // pre-game finds no event in its period and offers no way to a play.
    if (mode == Mode::Macaron || mode == Mode::Tower) {
        Core::Manager::DataManager::Instance().SyncEventCycleMst();
    }
    switch (mode) {
        case Mode::ScoreAttack:
            Preparer::TransmitScoreAttackPrepare(open([](auto music, auto boost, Mode m) {
                return PreGame::CreateScoreAttack(std::move(music), std::move(boost), m, nullptr);
            }));
            return true;
        case Mode::Macaron:
            Preparer::TransmitEventGamePrepare(open([](auto music, auto boost, Mode m) {
                return PreGame::CreateEventPage(std::move(music), std::move(boost), m, nullptr, false);
            }));
            return true;
        case Mode::Tower:
            Preparer::TransmitTowerEventGamePrepare(open([](auto music, auto boost, Mode m) {
                return PreGame::CreateTowerEventPage(std::move(music), std::move(boost), m, nullptr, false);
            }));
            return true;
        case Mode::Mission:
            return OpenPreGame();
        default:
            Engine::Log::Error("Home: there is no pre-game for game mode " +
                               std::to_string(static_cast<int>(mode)));
            return false;
    }
}

}  // namespace Brevant::Scenes::Home

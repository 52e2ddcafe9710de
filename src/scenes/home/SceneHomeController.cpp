/*
 * Builds the Home scene's object tree, fetches the visit's data on entry and sends the player on
 * to other scenes. Build wires the page, its views and the mission wheel; init takes the start
 * place left by the SetStart calls and requests the basic data. The answer fills the shared player
 * data, starts the page and runs the startup chain, at once or after a tutorial step. When the
 * chain ends, a requested start place is opened. Playing a stage goes through MissionPreparer,
 * whose callback builds the pre-game's arguments and switches scene. The SetStart calls must come
 * before init, which empties the pending place.
 */
#include "scenes/home/SceneHomeController.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "scenes/cards/CardSceneArgs.h"
#include "scenes/draws/SceneGachaArgs.h"
#include "scenes/friends/SceneFriendArgs.h"
#include "scenes/friends/boost/FollowerBoostTemplates.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/home/HomePopupTemplates.h"
#include "scenes/home/OpenNoticeValue.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/PageMainSceneHomeMissionTemplate.h"
#include "scenes/home/PageMainSceneHomeTemplate.h"
#include "scenes/home/loginbonus/LoginBonusTemplates.h"
#include "scenes/home/SceneHomeStartupChain.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/home/shared/MenuTemplate.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/home/shared/UIPopupFirstViewCheerTemplate.h"
#include "scenes/friends/profile/ProfileTemplates.h"
#include "scenes/social/link/SNSLinkTemplates.h"
#include "scenes/home/shared/present/PresentBoxTemplates.h"
#include "scenes/home/serial/SerialCodeTemplates.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/pregame/shared/MissionPreparer.h"
#include "scenes/teamedit/SceneTeamEditArgs.h"
#include "scenes/teamedit/SceneTumbleonArgs.h"
#include "scenes/tutorial/TutorialManager.h"
#include "services/calls/basic/GetBasicDataEverytimeService.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "storage/master/MasterDBManager.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/display/TutorialMarker.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color BackgroundColor{0.98f, 0.9f, 0.93f, 1.0f};
constexpr Engine::Color PlayColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color GachaColor{0.98f, 0.69f, 0.25f, 1.0f};

// Where Home should lead once its startup chain has ended. The default asks for nothing:
// onChainEnd moves on only for a mode other than None or for teamEdit, so a stageId alone has no
// effect.
struct StartPlace {
    std::int32_t stageId = 0;
    App::PreGame::ScenePreGameArgs::Mode mode = App::PreGame::ScenePreGameArgs::Mode::None;
    bool teamEdit = false;
};

// One place for the whole process, made on first use, so a request can be left here before the
// Home visit that will honour it. init swaps it for an empty one.
StartPlace& pendingStart() {
    static StartPlace place;
    return place;
}

// Returns the scene object rather than its rect, so that callers can add components in the same
// expression.
Engine::SceneObject* part(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset, Engine::Vec2 size) {
    return UI::PopupTemplateParts::Rect(name, parent->GetTransform(), offset, size)->GetSceneObject();
}

UI::UIButton* labelledButton(const char* name, Engine::SceneObject* root, Engine::Vec2 offset, Engine::Color color,
                             const char* key) {
    return UI::LabelledButton::Add(name, root->GetTransform(), offset, {360.0f, 120.0f}, color,
                                   Localizer::LocalizeUtil::GetString(key), 48);
}

// Id 0 stands for "no particular stage" and gives the first of the list. The result is null while
// the player's stages are not there or the list is empty, so callers must test it.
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

using Level = Core::Scene::SceneSwitch::SceneLevel;
using Transitions = Core::Manager::ScreenTransitionManager;
using PageTarget = TeamEdit::SceneTeamEditArgs::EPageTarget;

// Page 1 of the pre-game is the one the Home hand-offs open.
constexpr int PreGamePage = 1;

// Every pre-game opened from here passes through this call, whether a stage was prepared or team
// editing was asked for, so the page and the switch's flags stay the same for all of them.
void switchToPreGame(std::shared_ptr<App::PreGame::ScenePreGameArgs> preGame) {
    Transitions::SwitchStart(Level::PreGame, PreGamePage, true, std::move(preGame));
}

}  // namespace

void SceneHomeController::SetStartStage(std::int32_t stageId) {
    pendingStart().stageId = stageId;
    // A stage needs a mode to be opened at all, so Mission is filled in when none was chosen. A
    // mode set earlier is kept: after SetStartMode(ScoreAttack), SetStartStage(12) leaves
    // ScoreAttack, and openStartPlace then does not use the 12.
    if (stageId != 0 && pendingStart().mode == Mode::None) {
        pendingStart().mode = Mode::Mission;
    }
}

void SceneHomeController::SetStartMode(Mode mode) {
    // Overwrites whatever mode is pending, including the Mission that SetStartStage fills in.
    // Passing None after SetStartStage(12) therefore leaves a stage that nothing opens.
    pendingStart().mode = mode;
}

void SceneHomeController::SetStartTeamEdit() {
    // Team editing gives way to a mode of play: openStartPlace turns to it only when the mode is
    // None.
    pendingStart().teamEdit = true;
}

// Makes the whole tree under one root. Children made later lie over earlier ones, so the order is
// background, page, the two buttons and then the wheel.
void SceneHomeController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    // Each MCSceneAssets component carries one directory name with its own templates, which is why
    // every directory gets a child object of its own here.
    auto* popups = Engine::SceneObject::Create("HomePopupAssets", root->GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = HomePopupTemplates::Directory;
    popups->Assets = HomePopupTemplates::Set();
    // The mini event button and the menu share the popups' directory instead of having a component
    // of their own.
    popups->Assets.push_back(PageMainSceneHomeTemplate::MiniEventButton());
    popups->Assets.push_back(UI::MenuTemplate::Menu());
    auto* menu = Engine::SceneObject::Create("MenuAssets", root->GetTransform())
                     ->AddComponent<Core::PellamMC::MCSceneAssets>();
    menu->DirectoryName = UI::MenuTemplate::OtherDirectory;
    menu->Assets = UI::MenuTemplate::OtherSet();
    for (auto& serial : Scenes::Menu::SerialCodeTemplates::Set()) {
        menu->Assets.push_back(std::move(serial));
    }
    auto* presents = Engine::SceneObject::Create("PresentBoxAssets", root->GetTransform())
                         ->AddComponent<Core::PellamMC::MCSceneAssets>();
    presents->DirectoryName = UI::PresentBox::PresentBoxTemplates::Directory;
    presents->Assets = UI::PresentBox::PresentBoxTemplates::Set();
    auto* loginBonus = Engine::SceneObject::Create("LoginBonusAssets", root->GetTransform())
                           ->AddComponent<Core::PellamMC::MCSceneAssets>();
    loginBonus->DirectoryName = LoginBonusTemplates::Directory;
    loginBonus->Assets = LoginBonusTemplates::Set();
    auto* social = Engine::SceneObject::Create("SocialAssets", root->GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    social->DirectoryName = UIPopupFirstViewCheerCtrl::Directory;
    social->Assets = {UIPopupFirstViewCheerTemplate::Make()};
    auto* friends = Engine::SceneObject::Create("FriendAssets", root->GetTransform())
                        ->AddComponent<Core::PellamMC::MCSceneAssets>();
    friends->DirectoryName = Friend::FriendTemplates::Directory;
    friends->Assets = Friend::FriendTemplates::Set();
    Friends::FollowerBoostTemplates::AddTo(*root);
    Social::SNSLinkTemplates::AddTo(*root);
    Profile::ProfileTemplates::AddTo(*root);
    auto* controller = root->AddComponent<SceneHomeController>();
    part("Background", root, {0.0f, 0.0f}, ReferenceSize)->AddComponent<Engine::ImageWidget>()->SetColor(
        BackgroundColor);
    Engine::SceneObject* pageObject = part("Page_Main", root, {0.0f, 0.0f}, ReferenceSize);
    auto* pageController = pageObject->AddComponent<PageMainSceneHomeController>();
    // The view has to be assigned before the lines below: its back pointer, the 3D view's homeView
    // and the StartViewAnim handler all read it. The pointers run both ways because presses go
    // from the view to the page controller and data goes from the controller to the view.
    pageController->view = PageMainSceneHomeTemplate::Build(*pageObject);
    pageController->view->controller = pageController;
    pageController->view3DChara = PageMainSceneHome3DCharaView::Build(*pageObject);
    pageController->view3DChara->homeView = pageController->view;
    pageController->view3DChara->pageController = pageController;
    // The page enters once the team's models have come.
    pageController->view3DChara->StartViewAnim.Connect([view = Engine::Ref<PageMainSceneHomeView>(pageController->view)] {
        if (view) {
            view->StartViewAnim();
        }
    });
    // The scene and page controllers also know each other: the scene passes the visit's data down,
    // and the page can hand presses up.
    pageController->sceneController = controller;
    controller->pageController = pageController;
    controller->playButton = labelledButton("PlayButton", root, {0.0f, -360.0f}, PlayColor, PlayLabel);
    controller->playButton->Clicked.Connect([self = Engine::Ref<SceneHomeController>(controller)] {
        // Until onVisit has set the flag, a press does nothing, because the player's data for this
        // visit has not arrived yet. The captured reference is tested first in case the controller
        // has gone.
        if (self && self->IsInitialized()) {
            self->OpenPreGame();
        }
    });
    // The offsets -200 and -360 are 160 apart and both buttons are 120 high, so 40 units stay free
    // between this one and the play button.
    controller->gachaButton = labelledButton("GachaButton", root, {0.0f, -200.0f}, GachaColor, GachaLabel);
    auto* guided = controller->gachaButton->GetSceneObject()->AddComponent<UI::TutorialMarker>();
    guided->employedTutorialStep = App::ClientData::TutorialStep::PlayGacha;
    controller->gachaButton->Clicked.Connect([page = Engine::Ref<PageMainSceneHomeController>(pageController)] {
        if (page) {
            page->OnClickgacha();
        }
    });
    // Last, so that the wheel slides in over everything else on the page.
    Engine::SceneObject* wheel = PageMainSceneHomeMissionTemplate::Make()->Instantiate(root->GetTransform());
    pageController->viewMission = wheel->GetComponent<PageMainSceneHomeMissionView>();
    pageController->viewMission->controller = pageController;
}

// Runs on each entry to Home. It resets the visit's state and sends the request; everything that
// needs the answer waits for onVisit.
void SceneHomeController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    scene = std::make_shared<Core::Scene::SceneBase>();
    page = pageIndex;
    // Moved only now, since the base class has to be given the arguments before they are emptied.
    args = std::move(sceneArgs);
    // Taking the place also clears it, so a request serves one visit and the next entry to Home
    // starts without it.
    const StartPlace start = std::exchange(pendingStart(), {});
    startMode = start.mode;
    startStage = start.stageId;
    startTeamEdit = start.teamEdit;
    // Cleared before the request goes out, so the play, draw, friend and shop presses are refused
    // until this visit's answer is in.
    isInitialized = false;
    using Service = Data::Service::Basic::GetBasicDataEverytimeService;
    // The answer may come after the scene has been left, so the callbacks hold a reference they
    // test instead of a bare this.
    Service::GetBasicDataEverytime(
        [self = Engine::Ref<SceneHomeController>(this)](const std::optional<Service::Response>& answer) {
            if (self && answer) {
                self->onVisit(answer->getBasicDataEverytime);
            }
        },
        [self = Engine::Ref<SceneHomeController>(this)](const Solvane::Http::DorroResError& error,
                                                        const std::optional<Service::Response>&) {
            if (self) {
                self->onVisitRefused(error);
            }
        });
}

// Takes in the visit's answer in a fixed order: the shared player data, then the page that shows
// it, then the startup chain or the tutorial, and last the routine that opens the curtain.
void SceneHomeController::onVisit(const Visit& visit) {
    auto& data = Core::Manager::DataManager::Instance();
    // Shared, because the startup chain and the tutorial's callbacks may still use the notices
    // after this call has returned.
    auto notices = std::make_shared<OpenNoticeValue>(OpenNoticeValue::GetOpenNoticeValue());
    notices->ApiOpenNotice(visit.popupNotice);
    // Basic data is optional in the answer; without it the card refill value already held is kept.
    if (visit.basicData) {
        data.User().CardRefill = visit.basicData->cardRefill;
    }
    data.EventInfo.chanceTimeData = visit.chanceTimeData;
    data.CampaignInfo.isHoldingSerialCode = visit.isHoldingSerialCode;
    data.CampaignInfo.serialCodeTypeList = visit.serialCodeTypeList;
    UpdateDisplayingUserData(visit);
    isInitialized = true;
    data.Tutorial().IsTutorialStagePlaying = false;
    if (pageController) {
        // The header and the boost are put in place before StartPage, so the page begins with both
        // set.
        pageController->Header = UI::UIHeaderController::Create(false);
        UpdateFollowerBoost(visit.cheeringBoost.totalBoost);
        pageController->StartPage();
    }
    // Points at the database's own table, not at a copy, so it is good only for as long as that
    // table stays loaded.
    configMst = &Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::BrevantConfigMstTable>();
    // The visit is only lent for this call, while the chain and the tutorial run on after it. One
    // constant copy is shared by all of them.
    auto shared = std::make_shared<const Visit>(visit);
    // A player past the tutorial goes straight into the chain. Otherwise the tutorial's Home step
    // runs first and the chain starts from its callback.
    if (data.Tutorial().IsTutorialEnd) {
        SceneHomeStartupChain::Start(*this, std::move(shared), std::move(notices),
                                     [self = Engine::Ref<SceneHomeController>(this)] {
                                         if (self) {
                                             self->onChainEnd();
                                         }
                                     });
    } else if (Engine::Ref<Scenes::Tutorial::TutorialManager> tutorial = Scenes::Tutorial::TutorialManager::Instance()) {
        tutorial->ExectionTutorial(Level::Home, [self = Engine::Ref<SceneHomeController>(this), shared, notices] {
            // Given below as both callbacks of the step change, so the chain starts whichever of
            // the two is called. It tests the controller again, since the scene may have been left
            // during the step.
            const auto afterStep = [self, shared, notices] {
                if (!self) {
                    return;
                }
                SceneHomeStartupChain::Start(*self, shared, notices, [self] {
                    if (self) {
                        self->onChainEnd();
                    }
                });
                // Follows the start of the chain and does not wait for onChainEnd.
                if (self->pageController) {
                    self->pageController->SetActiveBeginnerArrowMission(true);
                }
            };
            if (Engine::Ref<Scenes::Tutorial::TutorialManager> manager = Scenes::Tutorial::TutorialManager::Instance()) {
                manager->NotTutorialEndThenIncrementStep(afterStep, afterStep);
            }
        });
    }
    // Started last, so that loads already begun by the page and the chain are counted and keep the
    // curtain closed.
    Core::Manager::CoroutineManager::Coroutine(openCurtainWhenLoaded());
}

// Left to itself the request layer would leave Home behind a closed curtain with nothing to tap: the
// player reads why, and starts again from the title.
void SceneHomeController::onVisitRefused(const Solvane::Http::DorroResError& error) {
    Engine::Log::Error("Home: the visit's basic data was refused: " + error.ToString());
    // The curtain has to open first, or the dialog would sit behind it out of reach.
    UI::SceneChange::SetEnable(false, nullptr);
    // Shows the reason that came with the error, or the error's full text when that reason is
    // empty.
    UI::UIDialogOk::Open(error.reason.empty() ? error.ToString() : error.reason,
                         [] {
                             Core::Manager::NetworkManager::Logout();
                             Transitions::ReturnTitleScene();
                         });
}

// Waits until nothing is loading and no load process is left, then opens the curtain. Without an
// asset manager there is nothing to wait for and it opens at once. Loads that begin later do not
// close it again.
Engine::Routine SceneHomeController::openCurtainWhenLoaded() {
    co_yield Engine::WaitWhile{[] {
        const auto assets = Core::Manager::AssetManager::SharedInstance();
        return assets && (assets->IsAnyLoading() || assets->GetLoadProcessCount() > 0);
    }};
    UI::SceneChange::SetEnable(false, nullptr);
}

// Opens the start place kept by init. For example, SetStartStage(12) before the visit gives
// Mission and 12 here, so openStartPlace calls OpenPreGame(12). With no mode and no team editing
// the player stays on Home.
void SceneHomeController::onChainEnd() {
    isChainEnded = true;
    // Taken outside the condition on purpose: within the "or" below it would be skipped whenever a
    // mode is set, and the flag would stay up. Swapping the values out means a second call finds
    // nothing to open.
    const bool teamEdit = std::exchange(startTeamEdit, false);
    if (const Mode mode = std::exchange(startMode, Mode::None); mode != Mode::None || teamEdit) {
        StartRoutine(openStartPlace(mode, std::exchange(startStage, 0)));
    }
}

void SceneHomeController::UpdateDisplayingUserData(const Visit& basicData) {
    if (pageController) {
        pageController->UpdateDisplayingUserData(basicData);
    }
}

void SceneHomeController::UpdateFollowerBoost(std::int32_t totalBoost) {
    if (pageController) {
        pageController->UpdateBoostIcon(totalBoost);
    }
}

void SceneHomeController::onBackKey() {
    // The back key is ignored, without a sound, while going back to the title is switched off.
    if (!isEnableBackToTitle) {
        return;
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    UI::UIDialogYesNo::Open(Localizer::LocalizeUtil::GetString(BackToTitleKey),
                            [] { Transitions::SwitchStart(Level::Title, 0, true); }, nullptr);
}

// The switch that brought Home may still be ending; the next one waits for it.
Engine::Routine SceneHomeController::openStartPlace(Mode mode, std::int32_t stageId) {
    co_yield Engine::WaitWhile{[] { return Transitions::IsSwitching(); }};
    // No mode of play: the start place is team editing.
    if (mode == Mode::None) {
        OpenTeamEdit();
    } else if (mode == Mode::Mission) {
        // The one branch that uses the stage id. A Mission start without a stage passes 0, which
        // stageOf turns into the first stage of the list.
        OpenPreGame(stageId);
    } else {
        // The other modes get their stage from their preparer's callback, so no id is handed on.
        OpenModePreGame(mode);
    }
}

// Finds the stage and leaves the rest to the overload below. True means that a prepare was
// started, not that the pre-game is open; false means no stage was found or another prepare or
// switch is under way.
bool SceneHomeController::OpenPreGame(std::int32_t stageId, StageType stageType) {
    const std::shared_ptr<App::ClientData::Music> music = stageOf(stageId);
    if (!music) {
        Engine::Log::Error(stageId == 0 ? std::string("Home: there is no stage with missions to play")
                                        : "Home: there is no stage " + std::to_string(stageId) + " with missions");
        return false;
    }
    return OpenPreGame(music, stageType);
}

bool SceneHomeController::OpenPreGame(std::shared_ptr<App::ClientData::Music> music, StageType stageType) {
    using PreGame = App::PreGame::ScenePreGameArgs;
    if (!music) {
        Engine::Log::Error("Home: there is no stage to open the pre-game of");
        return false;
    }
    using Preparer = App::PreGame::MissionPreparer;
    // A press while an earlier one's prepare or switch is still under way would prepare a second time.
    if (Preparer::IsRunning() || Transitions::IsSwitching()) {
        return false;
    }
    // The id is logged here because the stage is moved into the prepare call below.
    Engine::Log::Info("Home opens the pre-game of stage " + std::to_string(music->Id()));
    const auto type = static_cast<std::int32_t>(stageType);
    // Any stage type other than Normal is played as Extra, while the type's number itself goes
    // both to the prepare and to the pre-game's arguments.
    const Mode mode = stageType == StageType::Normal ? Mode::Mission : Mode::Extra;
    // The callback runs when the prepare is done, so it holds copies of the type and mode and
    // needs nothing from this controller. It passes on the stage it is given, not the one sent in.
    Preparer::TransmitGamePrepare(std::move(music), type,
                                  [type, mode](std::shared_ptr<Preparer::BoostCount> boost,
                                               std::shared_ptr<App::ClientData::Music> prepared) {
                                      switchToPreGame(PreGame::CreatePreGame(std::move(prepared), std::move(boost),
                                                                             mode, type, nullptr, false, false,
                                                                             false));
                                  });
    return true;
}

// Each mode pairs one prepare call with one kind of pre-game arguments. True means that the
// prepare was started; the switch follows in its callback.
bool SceneHomeController::OpenModePreGame(Mode mode) {
    using Preparer = App::PreGame::MissionPreparer;
    using PreGame = App::PreGame::ScenePreGameArgs;
    // Turns a maker of arguments into the callback the preparers take. They deliver the boost
    // first and the stage second, while the makers want the stage first, so the order is swapped
    // here. Mode and maker are captured by value because the callback outlives this call.
    const auto open = [mode](auto create) {
        return [mode, create](std::shared_ptr<Preparer::BoostCount> boost,
                              std::shared_ptr<App::ClientData::Music> music) {
            // Logs 0 when the preparer delivers no stage.
            Engine::Log::Info("Home opens the pre-game of stage " + std::to_string(music ? music->Id() : 0));
            switchToPreGame(create(std::move(music), std::move(boost), mode));
        };
    };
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
        // No stage is named here, so missions go by way of the stage overload, with its own check
        // for a prepare or switch under way.
        case Mode::Mission:
            return OpenPreGame();
        // None and Extra end here as well. Extra needs a stage and a stage type, so it is opened
        // through OpenPreGame instead.
        default:
            Engine::Log::Error("Home: there is no pre-game for game mode " +
                               std::to_string(static_cast<int>(mode)));
            return false;
    }
}

// Team editing is reached as a form of the pre-game that needs no stage or boost. There is no
// prepare to wait for, so a running switch is the only thing that turns the press away.
bool SceneHomeController::OpenTeamEdit() {
    if (Transitions::IsSwitching()) {
        return false;
    }
    Engine::Log::Info("Home opens team editing through the pre-game");
    switchToPreGame(App::PreGame::ScenePreGameArgs::CreateUnitEdit());
    return true;
}

bool SceneHomeController::OpenEventPage() {
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    constexpr std::int32_t MacaronType = 1;
    constexpr std::int32_t TowerType = 2;
    // The missing cycle is tested first, since the other tests read its type. An unknown event
    // type or an event that cannot be played now gives false and changes nothing.
    if (!cycle || (cycle->eventType != MacaronType && cycle->eventType != TowerType) ||
        !App::PreGame::MissionPreparer::IsEventPlayable()) {
        return false;
    }
    // Done only after the checks, so a refused press leaves the cached missions alone.
    Core::Manager::DataManager::Instance().GetMissions().CacheClear();
    // An event type of 2 gives Tower and so the tower event's prepare; 1 gives Macaron and the
    // other event prepare.
    return OpenModePreGame(cycle->eventType == TowerType ? Mode::Tower : Mode::Macaron);
}

// One draw list at a time: a second press while the first list is on its way, or the curtain closes
// over it, would open the draw screen twice.
void SceneHomeController::OnGacha() {
    if (!isInitialized || isGachaOpening) {
        return;
    }
    // Set before the request, so a second press is stopped by the test above. An empty answer
    // clears it to allow another try; after a full answer it stays set, because Home is being
    // left.
    isGachaOpening = true;
    using Service = Data::Service::Gacha::GachaGetGachaOpenListDataService;
    using Response = Data::TypeMap::Gacha::GachaGetGachaOpenListDataRes;
    Service::GetGachaOpenListData(
        [self = Engine::Ref<SceneHomeController>(this)](const std::optional<Response>& answer) {
            if (!answer) {
                Engine::Log::Error("GetGachaOpenListData : レスポンスの中身がカラです");
                if (self) {
                    self->isGachaOpening = false;
                }
                return;
            }
            // The answer is constant and only lent, so the list is copied out here and then moved
            // into the curtain's callback, which needs it after the answer has gone.
            auto openList = answer->getGachaOpenList;
            UI::SceneChange::SetEnable(true, [openList = std::move(openList)] {
                Transitions::SwitchStart(Level::Gacha, 0, Gacha::SceneGachaArgs::CreateGacha(openList, 0));
            });
        },
        nullptr);
}

void SceneHomeController::OnPreGamePageUnit() {
    // Goes to team editing as a scene of its own, unlike OpenTeamEdit, which goes through the
    // pre-game.
    Transitions::SwitchStart(Level::TeamEdit, 1, true,
                             std::make_shared<TeamEdit::SceneTeamEditArgs>(PageTarget::Home));
}

void SceneHomeController::OnTumbleon() {
    Transitions::SwitchStart(Level::Tumbleon, 1, true,
                             std::make_shared<TeamEdit::SceneTumbleonArgs>(PageTarget::Home));
}

void SceneHomeController::OnClickCardStrength() {
    Transitions::SwitchStart(Level::CardStrength, 0, true,
                             std::make_shared<Cards::SceneCardStrengthController::Args>(PageTarget::Home));
}

void SceneHomeController::OnClickCardEvo() {
    Transitions::SwitchStart(Level::CardEvolution, 0, true,
                             std::make_shared<Cards::SceneCardEvoController::Args>(PageTarget::Home));
}

void SceneHomeController::OnClickCardSell() {
    Transitions::SwitchStart(Level::CardSell, 0, true,
                             std::make_shared<Cards::SceneCardSellController::Args>(PageTarget::Home));
}

void SceneHomeController::OnClickMenu() {
    UI::MenuController::Open();
}

void SceneHomeController::OnFriend() {
    if (!isInitialized) {
        return;
    }
    using Response = Data::TypeMap::Friend::FriendFollowDataRes;
    // The friend scene is built around this data, so the switch waits for the answer, which is
    // copied into the scene's arguments. An empty answer leaves the player on Home.
    Data::Service::Friend::FriendRankingDataService::GetRankingData(
        [](const std::optional<Response>& answer) {
            if (answer) {
                Transitions::SwitchStart(Level::Friend, 0, true, std::make_shared<Friend::SceneFriendController::Args>(*answer));
            }
        },
        nullptr);
}

void SceneHomeController::OnFriendRanking() {
    Transitions::SwitchStart(Level::FriendRanking, 0);
}

void SceneHomeController::OnBrightwingShop() {
    if (isInitialized) {
        Transitions::SwitchStart(Level::BrightwingShop, 0, true);
    }
}

void SceneHomeController::OnGameResult() {
    Transitions::SwitchStart(Level::GameResult, 0);
}

}  // namespace Brevant::Scenes::Home

#include "scenes/pregame/ScenePreGameController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/TeamBonus.h"
#include "player/missions/MissionWraperKinds.h"
#include "player/prefs/EventHelp.h"
#include "player/prefs/TowerEventOption.h"
#include "player/result/Missions.h"
#include "player/stages/RandomMusic.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/events/SceneEventTowerController.h"
#include "scenes/events/UIEventMacaronController.h"
#include "scenes/friends/ProfileGetTitleController.h"
#include "scenes/pregame/PuzzleAssetsLoading.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/result/SetActiveIfPresent.h"
#include "scenes/shop/HeartShopController.h"
#include "scenes/teamedit/PageTeamEditController.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/calls/game/GameService.h"
#include "services/calls/heartshop/HeartShopService.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionMstTableExtension.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::App::PreGame {
namespace {

using Args = ScenePreGameController::Args;
using Target = Args::EFirstTargetUI;
using Mode = Define::GameDefine::GameMode;
using CenterButton = ScenePreGameView::CenterButtonType;
using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Extensions::ActionExtension;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using Localizer::LocalizeUtil;
using MusicLabel = Core::Manager::BGMManager::HomeSelectorLabel;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;

DataManager& data() {
    return DataManager::Instance();
}

void playMenuMusic(MusicLabel label) {
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(label);
    }
}

bool inEventPeriod() {
    const auto& event = data().GetEventCycleMst();
    return event && Common::Utility::DateUtil::IsRange(event->eventStartTime, event->eventEndTime);
}

bool isMacaronTarget(Target target) {
    return target == Target::EventMacaron || target == Target::EventMacaronBonusStage;
}

bool contentSeen(ContentType type) {
    const auto& opened = data().OpenedContents();
    return opened && opened->IsNotified(static_cast<std::int32_t>(type));
}

void reportContent(ContentType type, std::function<void()> onEnd) {
    if (const auto& opened = data().OpenedContents()) {
        opened->Report(static_cast<std::int32_t>(type), onEnd, onEnd);
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

ClientData::Mission::MusicMissions stageMissions(const ClientData::Music& music) {
    return data().GetMissions().GetMusicMissions(music.Id());
}

std::shared_ptr<ClientData::Mission::SecretMission> secretAt(const ClientData::Music& music,
                                                             std::int32_t id) {
    const auto missions = stageMissions(music);
    const auto index = static_cast<std::size_t>(id - 1);
    return id > 0 && index < missions.SecretMissions.size() ? missions.SecretMissions[index] : nullptr;
}

// The member rule of the mission the team is edited for; none for modes without one.
std::shared_ptr<ClientData::Prefs::MemberFilter> teamEditFilter(const Args& arguments) {
    using Rules = ClientData::Prefs::MemberFilter::Limitation;
    std::optional<Rules> rules;
    if (arguments.Music) {
        auto missions = stageMissions(*arguments.Music);
        switch (arguments.GameMode) {
            case Mode::ScoreAttack: {
                const auto cycle = Data::TypeMap::MasterData::ScoreAttackCycleMstExtension::GetByDate(
                    Data::TypeMap::MasterData::EventMasterTables::Current().scoreAttackCycles,
                    Common::Utility::DateUtil::Now());
                if (cycle && !cycle->limitationType.empty()) {
                    ClientData::Mission::MissionWraper::Attack wraper(*cycle);
                    if (wraper.Read()) {
                        rules = wraper.LimitationType().GetRules();
                    }
                }
                break;
            }
            case Mode::Mission:
            case Mode::Secret: {
                std::shared_ptr<ClientData::Mission::MissionBase> mission;
                if (arguments.IsSecret) {
                    mission = missions.CurrentSecret();
                } else {
                    mission = missions.CurrentMission();
                }
                if (mission) {
                    rules = mission->MissionMst().LimitationType().GetRules();
                }
                break;
            }
            case Mode::Tower:
                if (const auto mission = data().GetMissions().EventTower().CurrentMission()) {
                    rules = mission->MissionMst().LimitationType().GetRules();
                }
                break;
            case Mode::Extra:
                if (const auto mission = missions.CurrentExMission()) {
                    rules = mission->MissionMst().LimitationType().GetRules();
                }
                break;
            default:
                break;
        }
    }
    if (!rules) {
        return nullptr;
    }
    auto filter = std::make_shared<ClientData::Prefs::MemberFilter::AND>();
    filter->ApplyLimitation(*rules);
    return filter;
}

// The mission the top UI has selected, as the mission start reports it.
std::optional<ScenePreGameLogic::LogData> chosenMissionLog(const Args& arguments, std::int32_t index) {
    using LogData = ScenePreGameLogic::LogData;
    auto missions = stageMissions(*arguments.Music);
    const auto at = [index](const auto& list) -> std::int32_t {
        const auto position = static_cast<std::size_t>(index);
        return index >= 0 && position < list.size() && list[position] ? list[position]->MissionId() : 0;
    };
    switch (arguments.GameMode) {
        case Mode::Extra:
            return LogData::FromExMission(at(missions.ExMissions));
        case Mode::Secret:
            return LogData::FromSecretMission(at(missions.SecretMissions));
        case Mode::Mission:
            return LogData::FromMusicMission(at(missions.Missions));
        default:
            return std::nullopt;
    }
}

// The parts of the screen the field's navigation drives, each reached while the controller lives.
ScenePreGameFieldNavigation::Screen fieldScreen(Engine::Ref<ScenePreGameController> self) {
    using Scenes::GameResult::SetActiveIfPresent;
    using Action = ScenePreGameController::Action;
    ScenePreGameFieldNavigation::Screen screen;
    screen.setStartEnabled = [self](bool enabled) {
        if (self && self->view && self->view->startButton) {
            self->view->startButton->SetInteractable(enabled);
        }
    };
    screen.setFooterShown = [self](bool shown) {
        if (self && self->view) {
            self->view->SetActiveFooter(shown);
        }
    };
    screen.setCentreChallenge = [self] {
        if (self && self->view) {
            self->view->SetCenterButton(CenterButton::challenge);
        }
    };
    screen.openGetUserTitlesPopup = [self](Action onFinish) {
        if (self) {
            self->OpenGetUserTitlesPopup(std::move(onFinish));
        }
    };
    screen.setTapCover = [self](bool shown) {
        if (self && self->missionField) {
            SetActiveIfPresent(self->missionField->objCoverBlock, shown);
        }
    };
    screen.onBack = [self] {
        if (self) {
            self->OnBack();
        }
    };
    screen.closeCurtain = [](Action onClosed) { UI::SceneChange::SetEnable(true, std::move(onClosed)); };
    screen.openCurtain = [] { UI::SceneChange::SetEnable(false, nullptr); };
    screen.showChangeButtons = [self](bool secretShown, bool normalShown) {
        if (self) {
            SetActiveIfPresent(self->secretMissionButton, secretShown);
            SetActiveIfPresent(self->musicMissionButton, normalShown);
        }
    };
    screen.displayTop = [self](bool isSecret, const ClientData::Mission::MusicMissions& set) {
        if (self && self->view) {
            const auto& args = *self->Arguments();
            self->view->DispayTop(args.Music, isSecret, args.GameMode, args.stageType, &set);
        }
    };
    screen.setAreaCompleteReward = [self](const std::shared_ptr<ClientData::Music>& music) {
        if (self && self->preGameController && music) {
            self->preGameController->SetAreaCompleteReward(*music);
        }
    };
    screen.selectIndex = [self] {
        return self && self->preGameController ? self->preGameController->SelectIndex() : 0;
    };
    screen.setSelectIndex = [self](std::int32_t index) {
        if (self && self->preGameController) {
            self->preGameController->SetSelectIndex(index);
        }
    };
    screen.playMissionClearSound = [] {
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    };
    return screen;
}

}  // namespace

// ---- the arguments -------------------------------------------------------------------------------

Args::Args(Fields fields)
    : FirstTargetUI(fields.firstTarget),
      Music(std::move(fields.music)),
      GameMode(fields.gameMode),
      IsResult(fields.isResult),
      IsSecret(false),
      BoostList(std::move(fields.boostList)),
      basicData(std::move(fields.basicData)),
      IsClear(fields.isClear),
      IsAreaComplete(fields.isAreaComplete),
      stageType(fields.stageType) {}

std::shared_ptr<Args> Args::CreateUnitEdit() {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::UnitEdit, .gameMode = Mode::None}));
}

std::shared_ptr<Args> Args::CreatePreGame(std::shared_ptr<ClientData::Music> music,
                                          std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                          std::int32_t stageType, std::shared_ptr<BasicData> basicData,
                                          bool isResult, bool isClear, bool isAreaComplete) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::PreGame,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList),
                                           .isResult = isResult,
                                           .isClear = isClear,
                                           .isAreaComplete = isAreaComplete,
                                           .stageType = static_cast<StageType>(stageType)}));
}

std::shared_ptr<Args> Args::CreateEventPage(std::shared_ptr<ClientData::Music> music,
                                            std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                            std::shared_ptr<BasicData> basicData, bool isResult) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::EventMacaron,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList),
                                           .isResult = isResult}));
}

std::shared_ptr<Args> Args::CreateTowerEventPage(std::shared_ptr<ClientData::Music> music,
                                                 std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                                 std::shared_ptr<BasicData> basicData, bool isResult) {
    auto args =
        CreateEventPage(std::move(music), std::move(boostList), gameMode, std::move(basicData), isResult);
    args->FirstTargetUI = EFirstTargetUI::EventTower;
    return args;
}

std::shared_ptr<Args> Args::CreateScoreAttack(std::shared_ptr<ClientData::Music> music,
                                              std::shared_ptr<BoostCount> boostList, Mode gameMode,
                                              std::shared_ptr<BasicData> basicData) {
    return std::shared_ptr<Args>(new Args({.firstTarget = EFirstTargetUI::ScoreAttack,
                                           .music = std::move(music),
                                           .gameMode = gameMode,
                                           .basicData = std::move(basicData),
                                           .boostList = std::move(boostList)}));
}

ClientData::Missions& Args::GetMissions() {
    return DataManager::Instance().GetMissions();
}

// ---- entry and panels ----------------------------------------------------------------------------

void ScenePreGameController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) {
    SceneBaseController::init(pageIndex, args);
    arguments = std::dynamic_pointer_cast<Args>(args);
    if (!arguments) {
        Debug::LogError("ScenePreGame: opened without its arguments");
        ScreenTransitionManager::ReturnHomeScene();
        return;
    }
    scene = std::make_shared<ScenePreGameLogic>(arguments);
    data().GameMode = arguments->GameMode;
    data().SellectedStageMstId = arguments->Music ? arguments->Music->Id() : 0;
    auto& helpers = data().GetHelpers();
    helpers.CreateHelperRandomList();
    scene->Helper = helpers.CurrentHelper();
    if (missionField) {
        missionField->Init(arguments->stageType);
    }
    fieldNavigation =
        std::make_shared<ScenePreGameFieldNavigation>(arguments, missionField.Get(), fieldScreen(self()));
    scene->TransitionTime = Solvane::Http::Util::ServerTime::Now();
    if (view && !view->header) {
        view->header = UI::UIHeaderController::Create(false);
    }
    if (view && view->header) {
        // A purchase or a jewel change may leave items unpayable: the selection starts again.
        const auto reset = [self = self()] {
            if (self) {
                self->resetPuzzleItemSelected();
            }
        };
        view->header->OnHeartPurchased = reset;
        view->header->OnJewelChanged = reset;
    }
    if (preGameController) {
        preGameController->onRecievedPresent = [self = self()] {
            if (self) {
                self->resetPuzzleItemSelected();
            }
        };
    }
    if (teamListController) {
        teamListController->Init();
    }
    switch (arguments->FirstTargetUI) {
        case Target::PreGame:
            showNormalMissionPopup();
            openPreGame(false);
            break;
        case Target::ScoreAttack:
            showScoreAttackPopup();
            openScoreAttack(false);
            break;
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage:
            openEventPage(false);
            break;
        case Target::UnitEdit:
            openUnitEdit();
            break;
        case Target::EventTower:
            OpenEventTower(false);
            break;
    }
}

void ScenePreGameController::OnDestroy() {
    SceneBaseController::OnDestroy();
    UI::LoadingSign::HideTumbleon();
    UI::LoadingSign::SetMode(UI::LoadingSign::DisplayMode::Default);
}

bool ScenePreGameController::hasItemStrip() const {
    return view && view->boostItemView && view->header;
}

bool ScenePreGameController::isFieldEnabled() const {
    return missionField && missionField->Enabled();
}

void ScenePreGameController::setBackButton(bool enable) {
    if (uiBtnBack) {
        uiBtnBack->SetInteractable(enable);
    }
}

void ScenePreGameController::initBoostItemView() {
    if (hasItemStrip()) {
        view->InitBoostItemView(scene->SelectPuzzleItem, arguments->GameMode,
                                [self = self()](const std::shared_ptr<PuzzleItem>& item) {
                                    if (self && item) {
                                        self->onTapItem(*item);
                                    }
                                });
        // The bar shows with the start menu.
        view->ActivityBoostItemView(false);
    }
}

void ScenePreGameController::openPreGame(bool isReturnEdit) {
    playMenuMusic(MusicLabel::Pregame);
    if (preGameController) {
        preGameController->SetVisible(true);
    }
    if (missionField) {
        missionField->SetShown(true);
    }
    if (isReturnEdit) {
        onChallengeCheckMode();
        setTeamList();
        checkSelectItemBoost();
        return;
    }
    if (arguments->IsSecret) {
        changeSecretView(nullptr);
    } else {
        fieldNavigation->presetMissions(false);
    }
    if (arguments->Music && fieldNavigation->OpenSecretMissionCount() > 0) {
        if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
            assets->PreGameBg()->LoadAsset(arguments->Music->Id(), nullptr);
        }
    }
    routeFieldNavigation();
    initBoostItemView();
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        if (self) {
            self->playArrival();
        }
    }));
}

void ScenePreGameController::playArrival() {
    if (!arguments->IsResult) {
        openCurtainAndPlayClear();
        return;
    }
    if (view) {
        view->SetActiveFooter(false);
    }
    changeSecretView([self = self()] {
        if (self) {
            self->openCurtainAndPlayClear();
        }
    });
    if (arguments->IsClear && missionField) {
        missionField->PlaySecretClearEffect([self = self()] {
            if (self) {
                self->openGetUserTitlesPopup();
            }
        });
    } else if (view) {
        view->SetActiveFooter(true);
    }
    arguments->IsResult = false;
}

// The field's clear animation leads into the focus move, its all-clear animation into the area-clear
// sequence; the switch buttons show as the stage's secret missions allow.
void ScenePreGameController::routeFieldNavigation() {
    if (missionField) {
        const std::weak_ptr<ScenePreGameFieldNavigation> navigation = fieldNavigation;
        missionField->OnClearAnim = [navigation] {
            if (const auto live = navigation.lock()) {
                live->focusMoveMission(true);
            }
        };
        missionField->OnAllClearAnim = [navigation] {
            if (const auto live = navigation.lock()) {
                live->OnAllMissionClear();
            }
        };
    }
    fieldNavigation->showMissionChangeBtn();
    if (arguments->GameMode == Mode::Extra) {
        Scenes::GameResult::SetActiveIfPresent(secretMissionButton, false);
        Scenes::GameResult::SetActiveIfPresent(musicMissionButton, false);
    }
}

void ScenePreGameController::openCurtainAndPlayClear() {
    UI::SceneChange::SetEnable(false, [self = self()] {
        if (!self || !self->missionField) {
            return;
        }
        self->missionField->PlayClearAnim([self] {
            if (self) {
                self->openGetUserTitlesPopup();
            }
        });
    });
}

void ScenePreGameController::changeSecretView(Action onEndChange) {
    if (fieldNavigation) {
        fieldNavigation->changeSecretView(std::move(onEndChange));
    }
}

void ScenePreGameController::OnSecretMission() {
    if (fieldNavigation) {
        fieldNavigation->OnSecretMission();
    }
}

void ScenePreGameController::openScoreAttack(bool isReturnEdit) {
    playMenuMusic(MusicLabel::Pregame);
    if (preGameController) {
        preGameController->SetVisible(true);
    }
    if (missionField) {
        missionField->SetShown(false);
    }
    if (isReturnEdit) {
        setTeamList();
        return;
    }
    if (view) {
        view->DispayTop(arguments->Music, false, Mode::ScoreAttack, Args::StageType::Normal);
        view->DisplaySocreAttackView();
    }
    initBoostItemView();
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        UI::SceneChange::SetEnable(false, [self] {
            if (self) {
                self->openGetUserTitlesPopup();
            }
        });
    }));
    OnChallenge(-1);
    checkSelectItemBoost();
}

void ScenePreGameController::openEventPage(bool isReturnEdit) {
    if (isReturnEdit) {
        if (view) {
            view->SetHeader();
        }
        onChallengeCheckMode();
        setTeamList();
        checkSelectItemBoost();
        return;
    }
    if (preGameController) {
        preGameController->SetVisible(false);
    }
    if (missionField) {
        missionField->SetShown(false);
    }
    auto* page = Scenes::Events::UIEventMacaronController::Open(view.Get(), this, [self = self()] {
        if (self) {
            self->onClickGacha();
        }
    });
    page->SetGameController(preGameController.Get());
    page->ChanceTimeStart = [self = self()] {
        if (self) {
            self->onChanceTimeStart();
        }
    };
    uiMacaronController = page;
    setupChanceTime();
    if (view) {
        view->SetCenterButton(inEventPeriod() ? CenterButton::challenge : CenterButton::None);
    }
    initBoostItemView();
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        UI::SceneChange::SetEnable(false, nullptr);
        if (!self) {
            return;
        }
        self->showEventPopup();
        if (self->arguments->IsResult) {
            self->arguments->IsResult = false;
            self->onEventMacaronClear();
        }
    }));
    playMenuMusic(MusicLabel::Pregame);
}

void ScenePreGameController::OpenEventTower(bool isReturnEdit) {
    data().SellectedStageMstId = arguments->Music ? arguments->Music->Id() : 0;
    if (isReturnEdit) {
        if (view) {
            view->SetHeader();
        }
        onChallengeCheckMode();
        setTeamList();
        if (eventTowerController) {
            eventTowerController->UpdateUIMemberIcon();
            eventTowerController->SetActiveGachaButton(false);
        }
        checkSelectItemBoost();
        return;
    }
    eventTowerController = Scenes::PreGame::Event::Tower::SceneEventTowerController::Open(
        preGameController.Get(), this, [self = self()] {
            if (self) {
                self->onClickGacha();
            }
        });
    if (preGameController) {
        preGameController->SetVisible(false);
    }
    if (view) {
        view->SetCenterButton(inEventPeriod() ? CenterButton::challenge : CenterButton::None);
    }
    initBoostItemView();
    playMenuMusic(MusicLabel::Pregame);
}

// ---- team editing --------------------------------------------------------------------------------

void ScenePreGameController::openUnitEdit() {
    playMenuMusic(MusicLabel::Edit);
    if (preGameController) {
        preGameController->SetVisible(false);
    }
    if (missionField) {
        missionField->SetShown(false);
    }
    setBackButton(false);
    auto* page = Scenes::TeamEdit::PageTeamEditController::Open(
        {teamEditFilter(*arguments), static_cast<std::int32_t>(arguments->FirstTargetUI)});
    teamEditPage = page->GetSceneObject();
    page->EventOnEnd = [self = self()] {
        if (self) {
            self->onEndUnitEdit();
        }
    };
    if (sceneMainCamera) {
        sceneMainCamera->SetEnabled(false);
    }
}

void ScenePreGameController::onEndUnitEdit() {
    using Data::Service::FollowerBoost::FollowerBoostService;
    FollowerBoostService::GetFollowerBoostCount(
        [self = self()](const std::optional<Args::BoostCount>& answer) {
            if (!self) {
                return;
            }
            if (answer) {
                self->arguments->BoostList = std::make_shared<Args::BoostCount>(*answer);
            }
            self->returnFromUnitEdit();
        },
        // A refused count leaves the last one standing; the screen must not stay locked behind the
        // editor waiting for an answer that will not come.
        [self = self()](const Solvane::Http::DorroResError&, const std::optional<Args::BoostCount>&) {
            if (self) {
                self->returnFromUnitEdit();
            }
        });
}

void ScenePreGameController::returnFromUnitEdit() {
    if (view && arguments->BoostList) {
        view->SetFollowerBoostText(arguments->BoostList->selectCheeringBoostCount.totalBoost);
    }
    const auto reopen = [this](void (ScenePreGameController::*opener)(bool)) {
        if (teamEditPage) {
            Engine::Destroy(teamEditPage.Get());
        }
        teamEditPage = nullptr;
        (this->*opener)(true);
    };
    switch (arguments->FirstTargetUI) {
        case Target::PreGame:
            reopen(&ScenePreGameController::openPreGame);
            break;
        case Target::ScoreAttack:
            reopen(&ScenePreGameController::openScoreAttack);
            break;
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage:
            reopen(&ScenePreGameController::openEventPage);
            break;
        case Target::EventTower:
            reopen(&ScenePreGameController::OpenEventTower);
            break;
        case Target::UnitEdit:
            ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
            break;
    }
    if (sceneMainCamera) {
        sceneMainCamera->SetEnabled(true);
    }
    setBackButton(true);
}

// ---- first visits and titles ---------------------------------------------------------------------

void ScenePreGameController::showNormalMissionPopup() {
    auto& tutorial = data().Tutorial();
    if (contentSeen(ContentType::TutorialNormalMission) || !tutorial.IsTutorialStageEnd ||
        tutorial.IsTutorialStagePlaying) {
        return;
    }
    setBackButton(false);
    tutorial.OpenTutorialDialog(ClientData::TutorialPopup::TutorialNormalMission, [self = self()] {
        reportContent(ContentType::TutorialNormalMission, nullptr);
        if (self) {
            self->setBackButton(true);
        }
    });
}

void ScenePreGameController::showScoreAttackPopup() {
    if (contentSeen(ContentType::TutorialScoreAttack)) {
        return;
    }
    data().Tutorial().OpenTutorialDialog(ClientData::TutorialPopup::TutorialScoreAttack,
                                         [] { reportContent(ContentType::TutorialScoreAttack, nullptr); });
}

void ScenePreGameController::showEventPopup() {
    const auto& event = data().GetEventCycleMst();
    if (!event) {
        return;
    }
    auto& store = Core::Manager::KvsManager::Instance();
    auto help = store.SafeGetDataSync<ClientData::Prefs::EventHelp>();
    if (help.lastEventId == event->eventId) {
        return;
    }
    help.lastEventId = event->eventId;
    store.SetData(help);
}

void ScenePreGameController::OpenGetUserTitlesPopup(Action onFinish) {
    auto& basic = arguments->basicData;
    if (!basic || basic->popTitles.empty()) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    auto* popup = Scenes::Friends::ProfileGetTitleController::Open(std::move(basic->popTitles));
    basic->popTitles.clear();
    popup->OnQuit = std::move(onFinish);
}

void ScenePreGameController::openGetUserTitlesPopup() {
    OpenGetUserTitlesPopup([self = self()] {
        if (!self) {
            return;
        }
        if (!isValidate(static_cast<std::int32_t>(self->arguments->FirstTargetUI))) {
            self->logout();
            return;
        }
        if (self->view) {
            if (self->view->startButton) {
                self->view->startButton->SetInteractable(true);
            }
            self->view->SetActiveFooter(true);
        }
    });
}

// ---- assets --------------------------------------------------------------------------------------

Engine::Routine ScenePreGameController::loadAssetBundle(Engine::Ref<ScenePreGameController> self,
                                                        Action finish) {
    co_yield nullptr;
    while (self) {
        const auto assets = Core::Manager::AssetManager::SharedInstance();
        if (!assets || assets->GetLoadProcessCount() <= 0) {
            ActionExtension::SafeCall(finish);
            co_return;
        }
        co_yield nullptr;
    }
}

void ScenePreGameController::procLoadAssets(std::int32_t stageBgId, Action onEnd) {
    loadFailed = false;
    PuzzleAssetsLoading::Start(
        *this, stageBgId, ScenePreGameLogic::CurrentUnit(), scene->Helper, std::move(onEnd),
        [self = self()](PuzzleAssetsLoading::Failure failure) {
            // Only the first failure is acted on; the loads still running are stopped by it.
            if (!self || self->loadFailed) {
                return;
            }
            self->loadFailed = true;
            if (failure == PuzzleAssetsLoading::Failure::WriteAborted) {
                Core::Manager::ResourceDownloadManager::Instance().OnWriteFailed();
                if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
                    assets->StopAllLoadProcess();
                }
                return;
            }
            self->onAssetBundleLoadError();
        },
        [self = self()] { return !self || self->loadFailed; });
}

void ScenePreGameController::showLoadingTumbleon(const PuzzleArgs& puzzleArgs) {
    UI::LoadingSign::SetMode(UI::LoadingSign::DisplayMode::Center);
    const auto& unit = puzzleArgs.Unit;
    const auto idOf = [](const ClientData::Member* member) { return member ? member->MemberId() : 0; };
    if (unit) {
        UI::LoadingSign::DisplayTumbleon(idOf(unit->Support1()), idOf(unit->Leader()),
                                         idOf(unit->Support2()));
    }
}

void ScenePreGameController::onAssetBundleLoadError() {
    Core::Manager::NetworkManager::NotifyLogout(nullptr);
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->StopAllLoadProcess();
    }
}

// ---- the road to the puzzle ----------------------------------------------------------------------

void ScenePreGameController::OnChallenge(std::int32_t tapMissionIndex) {
    if (const auto sorted = data().GetHelpers().SortHelpers()) {
        scene->Helper = sorted;
    }
    if (tapMissionIndex != -1 && preGameController && tapMissionIndex != preGameController->SelectIndex()) {
        return;
    }
    switch (arguments->FirstTargetUI) {
        case Target::PreGame: {
            std::int32_t index = tapMissionIndex;
            if (index < 0 && curveLayout) {
                index = curveLayout->Index + curveLayout->Page * SpotsPerPage;
            }
            selectId = index;
            const std::int32_t spot = index % SpotsPerPage;
            if (!curveLayout || !curveLayout->IsChallengeable(spot)) {
                return;
            }
            if (curveLayout->IsComplete(spot)) {
                openReplayConfirmation();
            } else {
                onChallengeCheckMode();
            }
            return;
        }
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage:
            if (inEventPeriod()) {
                onChallengeCheckMode();
            } else {
                logout();
            }
            return;
        case Target::EventTower: {
            const std::int32_t missionId =
                eventTowerController ? eventTowerController->GetSelectMissionId() : 0;
            const auto& list = data().GetMissions().EventTower().EventMissionList();
            const auto chosen = std::find_if(list.begin(), list.end(), [missionId](const auto& mission) {
                return mission && mission->MissionId == missionId;
            });
            if (chosen != list.end() && (*chosen)->IsClear) {
                openReplayConfirmation();
            } else {
                onChallengeCheckMode();
            }
            return;
        }
        case Target::ScoreAttack:
        case Target::UnitEdit:
            onChallengeCheckMode();
            return;
    }
}

void ScenePreGameController::openReplayConfirmation() {
    UI::UIDialogYesNo::Open(LocalizeUtil::GetString("PreGame_0058"), LocalizeUtil::GetString("PreGame_0059"),
                            std::string(),
                            [self = self()] {
                                if (self) {
                                    self->onChallengeCheckMode();
                                }
                            },
                            std::string(), nullptr, {}, {});
}

void ScenePreGameController::onChallengeCheckMode() {
    if (!isFieldEnabled()) {
        return;
    }
    auto& missions = data().GetMissions();
    const auto& music = arguments->Music;
    if (music && music->SecretMissionId() != 0) {
        missions.SetSecretMissionCache(secretAt(*music, music->SecretMissionId()));
    }
    switch (arguments->FirstTargetUI) {
        case Target::EventTower: {
            const std::int32_t missionId =
                eventTowerController ? eventTowerController->GetSelectMissionId() : 0;
            if (eventTowerController) {
                eventTowerController->SetActiveViewStage(false);
            }
            const auto option =
                Core::Manager::KvsManager::Instance().SafeGetDataSync<ClientData::Prefs::TowerEventOption>();
            missions.EventTower().UpdateCurrentMission(missionId, option.LastPlayedAreaId, option.IsHard);
            showFollowerBoost();
            if (eventTowerController) {
                eventTowerController->SetActiveGachaButton(false);
            }
            setChallengeMode();
            break;
        }
        case Target::PreGame: {
            const std::int32_t spot = selectId % SpotsPerPage;
            if (!curveLayout || !curveLayout->IsChallengeable(spot)) {
                return;
            }
            cacheChosenMission();
            const std::int32_t focus = arguments->IsSecret && music ? music->SecretMissionId() - 1 : spot;
            if (!missionField || missionField->CharaIndex() == focus % SpotsPerPage) {
                showFollowerBoost();
                setChallengeMode();
                break;
            }
            // The team figure walks to the chosen spot first; the start menu opens once it stands there.
            if (view && view->challengeButton) {
                view->challengeButton->SetInteractable(false);
            }
            if (view) {
                view->JumpMission(focus, [self = self()] {
                    if (self) {
                        self->StartRoutine(afterJump(self));
                    }
                });
            }
            break;
        }
        default:
            showFollowerBoost();
            setChallengeMode();
            break;
    }
    if (isMacaronTarget(arguments->FirstTargetUI) && uiMacaronController) {
        uiMacaronController->PlayPreparation(false);
    }
    if (arguments->FirstTargetUI != Target::ScoreAttack && arguments->FirstTargetUI != Target::UnitEdit) {
        if (canvasBtnBack) {
            canvasBtnBack->SetEnabled(true);
        }
        if (view) {
            view->SetActiveHomeButton(false);
        }
    }
    auto& tutorial = data().Tutorial();
    if (tutorial.IsTutorialStagePlaying && selectId == 1) {
        setBackButton(false);
        tutorial.OpenTutorialDialog(ClientData::TutorialPopup::MissionStage2PreGameHelper, [self = self()] {
            if (self) {
                self->setBackButton(true);
            }
        });
    }
    data().SetHeart(Define::GameDefine::HeartUseDefault);
}

Engine::Routine ScenePreGameController::afterJump(Engine::Ref<ScenePreGameController> self) {
    co_yield Engine::WaitForSeconds{JumpSettleSeconds};
    if (!self) {
        co_return;
    }
    if (self->view && self->view->challengeButton) {
        self->view->challengeButton->SetInteractable(true);
    }
    self->showFollowerBoost();
    self->setChallengeMode();
}

void ScenePreGameController::cacheChosenMission() {
    if (!arguments->Music) {
        return;
    }
    auto& missions = data().GetMissions();
    const std::int32_t stageId = arguments->Music->Id();
    std::shared_ptr<ClientData::Mission::MissionBase> chosen;
    switch (arguments->GameMode) {
        case Mode::Extra:
            missions.SetExtraMissionCache(std::dynamic_pointer_cast<ClientData::Mission::ExMission>(
                missions.GetStageExMission(stageId, selectId + 1)));
            chosen = missions.CacheExtra;
            break;
        case Mode::Secret:
            chosen = missions.CacheSecret;
            break;
        case Mode::Mission:
            missions.SetMusicMissionCache(std::dynamic_pointer_cast<ClientData::Mission::MusicMission>(
                missions.GetStageMission(stageId, selectId)));
            chosen = missions.CacheMusic;
            break;
        default:
            break;
    }
    if (preGameController) {
        preGameController->selectMission = chosen;
    }
}

void ScenePreGameController::showFollowerBoost() {
    if (!view) {
        return;
    }
    view->SetActiveFollowerBoost(true);
    if (arguments->BoostList) {
        view->SetFollowerBoostText(arguments->BoostList->selectCheeringBoostCount.totalBoost);
    }
}

void ScenePreGameController::setChallengeMode() {
    if (missionField) {
        missionField->SetShown(false);
    }
    setTeamList();
    if (missionChallengeUnits && data().Units.Count() > 0) {
        ClientData::Unit* team = &data().Units.Current();
        missionChallengeUnits->SetMacaronBonusIcon(team);
        missionChallengeUnits->SetMissionnBonusIcon(team);
    }
    if (teamListBlock) {
        teamListBlock->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (view) {
        view->ActivityBoostItemView(true);
        view->SetActiveReadyMenu(true);
        view->SetCenterButton(CenterButton::start);
    }
}

void ScenePreGameController::OnPuzzleStart() {
    checkMaintenanceCountdown(
        [self = self()] {
            if (!self) {
                return;
            }
            self->checkPuzzleStart(
                [self] {
                    if (self) {
                        self->requestGameStart();
                    }
                },
                [self] {
                    if (self) {
                        self->logout();
                    }
                });
        },
        nullptr);
}

void ScenePreGameController::checkMaintenanceCountdown(Action onSuccess, Action onInvalid) {
    // The server's text is only ever the argument of the notice, so it cannot change its format.
    const auto notice = [](Action onYes, const std::string& message) {
        UI::UIDialogYesNo::Open(LocalizeUtil::GetString("PreGameMainte_0001"),
                                LocalizeUtil::GetString("PreGameMainte_0002", message), std::string(),
                                std::move(onYes), std::string(), nullptr, {}, {});
    };
    auto& countdown = data().MaintenanceCountdown();
    if (countdown.IsUsableAt(Common::Utility::DateUtil::Now())) {
        if (countdown.isSoon()) {
            notice(std::move(onSuccess), countdown.message());
        } else {
            ActionExtension::SafeCall(onSuccess);
        }
        return;
    }
    using Data::Service::Game::GameService;
    GameService::RequestMainteCountdown(
        [onSuccess, notice](const std::optional<GameService::MaintenanceCountdownRes>& answer) {
            if (!answer) {
                return;
            }
            const auto& heard = answer->getMaintenanceCountdown;
            data().MaintenanceCountdown().SetCache(heard.isSoon, heard.message, heard.expiredTime);
            if (heard.isSoon) {
                notice(onSuccess, heard.message);
            } else {
                ActionExtension::SafeCall(onSuccess);
            }
        },
        [onInvalid](const Solvane::Http::DorroResError&,
                    const std::optional<GameService::MaintenanceCountdownRes>&) {
            ActionExtension::SafeCall(onInvalid);
        });
}

bool ScenePreGameController::isValidate(std::int32_t firstTarget) {
    switch (static_cast<Target>(firstTarget)) {
        case Target::PreGame: {
            const std::int32_t stageId = data().SellectedStageMstId;
            const auto& schedules =
                Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::ScheduleMstTable>();
            return stageId != 0 &&
                   Data::TypeMap::MasterData::MissionMstTableExtension::FindSchedule(schedules, stageId);
        }
        case Target::ScoreAttack:
            return data().IsValidScoreAttackCycleMst();
        case Target::EventMacaron:
        case Target::EventTower:
        case Target::EventMacaronBonusStage:
            return !data().SyncEventCycleMst();
        case Target::UnitEdit:
            return true;
    }
    return false;
}

void ScenePreGameController::checkPuzzleStart(Action onSuccess, Action onInvalid) {
    if (!isFieldEnabled()) {
        return;
    }
    auto& missions = data().GetMissions();
    missions.PuzzleBlockColor = 0;
    const Target target = arguments->FirstTargetUI;
    if (!isValidate(static_cast<std::int32_t>(target))) {
        ActionExtension::SafeCall(onInvalid);
        return;
    }
    switch (target) {
        case Target::PreGame: {
            const std::int32_t stageId = arguments->Music ? arguments->Music->Id() : 0;
            const auto& flags = data().MusicFlags();
            const bool played = !flags || flags->GetPlayCount(stageId) > 0;
            // The stage's first play is told before the start, so a lost answer cannot count it twice.
            const auto afterFirstPlay = [played, stageId, flags](Action next) {
                if (played) {
                    ActionExtension::SafeCall(next);
                } else {
                    flags->Report(stageId, next, nullptr);
                }
            };
            if (data().Tutorial().IsTutorialStagePlaying) {
                afterFirstPlay(std::move(onSuccess));
            } else {
                openHeartBoost([afterFirstPlay, onSuccess] { afterFirstPlay(onSuccess); });
            }
            return;
        }
        case Target::ScoreAttack:
            missions.PuzzleBlockColor = 1;
            openHeartBoost(std::move(onSuccess));
            return;
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage: {
            if (!inEventPeriod()) {
                ActionExtension::SafeCall(onInvalid);
                return;
            }
            const Action checked = [onSuccess, onInvalid] {
                ActionExtension::SafeCall(inEventPeriod() ? onSuccess : onInvalid);
            };
            if (contentSeen(ContentType::TutorialEventHeartBoost)) {
                openHeartBoost(checked);
            } else {
                reportContent(ContentType::TutorialEventHeartBoost, [self = self(), checked] {
                    if (self) {
                        self->openHeartBoost(checked);
                    }
                });
            }
            return;
        }
        case Target::EventTower:
            if (!inEventPeriod()) {
                ActionExtension::SafeCall(onInvalid);
                return;
            }
            openHeartBoost([self = self(), onSuccess, onInvalid] {
                if (!inEventPeriod()) {
                    ActionExtension::SafeCall(onInvalid);
                    return;
                }
                if (self && self->eventTowerController) {
                    self->eventTowerController->SetActiveGachaButton(false);
                }
                ActionExtension::SafeCall(onSuccess);
            });
            return;
        case Target::UnitEdit:
            return;
    }
}

void ScenePreGameController::openHeartBoost(Action onStart) {
    UIPopupHartBoostController::Create(std::move(onStart), arguments->FirstTargetUI);
}

void ScenePreGameController::requestGameStart() {
    switch (scene->CheckState()) {
        case ScenePreGameLogic::State::LackOfStamina:
            UI::UIDialogYesNo::Open(
                LocalizeUtil::GetString("PreGame_0005"),
                [self = self()] {
                    if (self) {
                        self->openHeartShop();
                    }
                },
                nullptr);
            return;
        case ScenePreGameLogic::State::LackOfCoins:
            return;
        case ScenePreGameLogic::State::CanBuyItems:
            if (auto* confirmation = UIPopupPuzzleItemUse::Create(
                    scene->SelectPuzzleItem.GetSelection(), scene->SelectPuzzleItem.CalculatePriceGold())) {
                confirmation->EventOnClickYes = [self = self()] {
                    if (self) {
                        self->playPuzzle();
                    }
                };
            }
            return;
        case ScenePreGameLogic::State::ItemNone:
            playPuzzle();
            return;
    }
}

void ScenePreGameController::openHeartShop() {
    using Data::Service::HeartShop::HeartShopService;
    HeartShopService::GetHeartShop(
        HeartShopService::ShopType::Heart,
        [self = self()](const std::optional<Data::TypeMap::HeartShop::GetHeartShopRes>& answer) {
            if (!self || !answer) {
                return;
            }
            UI::HeartShopController::Open(
                answer->selectShopItemList,
                [self] {
                    if (!self) {
                        return;
                    }
                    auto* header = self->view ? self->view->header.Get() : nullptr;
                    if (header) {
                        header->IsSyncDisplaiedJewel = true;
                    }
                    data().User().SyncJewel(
                        [self] {
                            if (self && self->view && self->view->header) {
                                self->view->header->UpdateDisplayingJewelValue(data().User().JewelTotal());
                                self->view->header->IsSyncDisplaiedJewel = false;
                            }
                        },
                        nullptr);
                    if (self->hasItemStrip()) {
                        self->view->SetSelectItemCancel(self->scene->SelectPuzzleItem);
                    }
                },
                nullptr);
        },
        nullptr);
}

std::int32_t ScenePreGameController::stageBgIdOfPlay() {
    const auto& music = arguments->Music;
    if (!music) {
        return 0;
    }
    switch (arguments->GameMode) {
        case Mode::Macaron:
        case Mode::Tower:
        case Mode::MacaronBonusStage: {
            const auto& event = data().GetEventCycleMst();
            if (!event) {
                return 0;
            }
            if (auto* random = dynamic_cast<ClientData::RandomMusic*>(music.get())) {
                random->SetRandomizeMusic(event.get());
                return random->Id();
            }
            return event->stageMstId;
        }
        case Mode::ScoreAttack:
            return music->Id();
        default: {
            const auto current = stageMissions(*music).CurrentMission();
            const std::int32_t stageId = current ? current->StageId() : music->Id();
            return stageId == ClientData::Tutorial::TutorialMissionStageId
                       ? ClientData::Tutorial::TutorialStageId
                       : stageId;
        }
    }
}

void ScenePreGameController::playPuzzle() {
    if (!scene->Helper) {
        // Everything of a play reads its helper; without one nothing is taken and the player is told.
        UI::UIDialogOk::Open(LocalizeUtil::GetString(NoHelperNotice), nullptr);
        return;
    }
    if (view) {
        view->SetTapEnableItems(false);
    }
    UI::SceneChange::SetIsSceneChangeing(true);
    if (arguments->FirstTargetUI == Target::EventMacaron) {
        arguments->GameMode = Mode::Macaron;
    } else if (arguments->FirstTargetUI == Target::EventMacaronBonusStage) {
        arguments->GameMode = Mode::MacaronBonusStage;
    }
    const std::int32_t stageBgId = stageBgIdOfPlay();
    const auto& music = arguments->Music;
    auto musicMissions = music ? stageMissions(*music) : ClientData::Mission::MusicMissions();
    const auto stageMission = musicMissions.CurrentMission();
    const auto secretMission =
        arguments->GameMode == Mode::Secret && music ? secretAt(*music, music->SecretMissionId()) : nullptr;
    const auto extraMission = arguments->GameMode == Mode::Extra ? musicMissions.CurrentExMission() : nullptr;
    std::shared_ptr<ClientData::Mission::MissionBase> modeMission = stageMission;
    if (arguments->GameMode == Mode::Secret) {
        modeMission = secretMission;
    } else if (arguments->GameMode == Mode::Extra) {
        modeMission = extraMission;
    }
    const bool isStageMode = arguments->GameMode == Mode::Mission || arguments->GameMode == Mode::Secret ||
                             arguments->GameMode == Mode::Extra;
    if (missionField && isStageMode) {
        missionField->OnStartPuzzle(modeMission);
    }
    auto unit = std::make_shared<ClientData::Unit>(data().Units.Current().Copy());
    unit->SetReserver();
    if (unit->Leader() && unit->Support1() && unit->Support2()) {
        const ClientData::TeamBonus bonus(
            std::vector<ClientData::Member*>(unit->Members.begin(), unit->Members.end()));
        for (ClientData::Member* member : unit->Members) {
            member->SetTeamBonus(bonus.bonus);
        }
    }
    unit->ApplyCardBonus();
    const bool isUpdateDaily = scene->TransitionTime.Day() != Solvane::Http::Util::ServerTime::Now().Day();
    if (preGameController) {
        preGameController->selectMission = modeMission;
    }
    GameResult::Missions resultMissions(stageMission, secretMission, extraMission, isUpdateDaily);
    auto puzzleArgs = std::make_shared<PuzzleArgs>(arguments->stageType, music, unit, scene->Helper,
                                                   scene->SelectPuzzleItem.GetSelection(), resultMissions,
                                                   arguments->GameMode, 0);
    puzzleArgs->IsTreasureHolding = false;
    data().GameMode = arguments->GameMode;
    const auto taken = std::make_shared<std::int32_t>(0);
    const auto subtract = [taken] {
        *taken = data().HeartCount;
        data().User().AddHeart(-*taken);
    };
    const auto end = [self = self(), stageBgId, puzzleArgs, taken] {
        if (self) {
            self->heartsTaken = *taken;
            self->onFinishHeartAnimation(stageBgId, puzzleArgs);
        }
    };
    if (view && view->header) {
        view->header->PlayUseHeartAnimation(subtract, end);
    } else {
        subtract();
        end();
    }
}

void ScenePreGameController::onFinishHeartAnimation(std::int32_t stageBgId,
                                                    std::shared_ptr<PuzzleArgs> puzzleArgs) {
    UI::SceneChange::SetEnable(true, [self = self(), stageBgId, puzzleArgs] {
        if (!self) {
            return;
        }
        self->showLoadingTumbleon(*puzzleArgs);
        self->procLoadAssets(stageBgId, [self, puzzleArgs] {
            if (self) {
                self->sendStart(puzzleArgs);
            }
        });
    });
}

void ScenePreGameController::sendStart(const std::shared_ptr<PuzzleArgs>& puzzleArgs) {
    std::optional<ScenePreGameLogic::LogData> logData;
    if (arguments->FirstTargetUI == Target::PreGame && arguments->Music) {
        logData = chosenMissionLog(*arguments, preGameController ? preGameController->SelectIndex() : 0);
    }
    scene->RequestGameStart(
        logData,
        [puzzleArgs](ScenePreGameLogic::State, std::int32_t todayFoundTreasureNum, bool isTreasureHolding) {
            puzzleArgs->IsTreasureHolding = isTreasureHolding;
            puzzleArgs->TodayFoundTreasureNum = todayFoundTreasureNum;
            ScreenTransitionManager::SwitchStart(Level::Puzzle, 0, puzzleArgs);
        },
        [self = self()](const Solvane::Http::DorroResError& error) {
            if (self) {
                self->recoverRefusedStart(error);
            }
        });
}

void ScenePreGameController::recoverRefusedStart(const Solvane::Http::DorroResError& error) {
    // The play did not start: what the press took is given back and the screen is usable again.
    data().User().AddHeart(heartsTaken);
    heartsTaken = 0;
    UI::SceneChange::SetIsSceneChangeing(false);
    UI::LoadingSign::HideTumbleon();
    UI::LoadingSign::SetEnable(false);
    UI::SceneChange::SetEnable(false, nullptr);
    if (view) {
        view->SetTapEnableItems(true);
    }
    UI::UIDialogOk::Open(error.reason, nullptr);
}

void ScenePreGameController::checkSelectItemBoost() {
    auto& items = scene->SelectPuzzleItem;
    if (!hasItemStrip() || !items.IsSelectedItems()) {
        return;
    }
    for (const auto& item : items.HasItems()) {
        if (item && items.Item(item->Id())) {
            view->SetSelectedItem(*item, items, items.CalculatePriceGold(), items.CalculatePriceJewel());
            return;
        }
    }
}

// ---- leaving -------------------------------------------------------------------------------------

void ScenePreGameController::OnBack() {
    if (!isFieldEnabled() || UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    setBackButton(true);
    if (view) {
        view->SetActiveFollowerBoost(false);
    }
    const bool inStartMenu = view && view->CenterBtnType() == CenterButton::start;
    if (!inStartMenu || arguments->FirstTargetUI == Target::ScoreAttack) {
        data().SellectedStageMstId = 0;
        data().GameMode = Mode::None;
        data().GetMissions().CacheClear();
        ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
        return;
    }
    leaveStartMenu();
}

void ScenePreGameController::leaveStartMenu() {
    if (data().GameMode == Mode::MacaronBonusStage) {
        data().GameMode = Mode::Macaron;
        SetActiveChanceTime(true);
    }
    if (view) {
        view->SetCenterButton(CenterButton::challenge);
        view->SetActiveReadyMenu(false);
        view->ActivityBoostItemView(false);
    }
    if (missionField) {
        missionField->SetShown(true);
    }
    if (teamListBlock) {
        teamListBlock->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    if (isMacaronTarget(arguments->FirstTargetUI)) {
        if (uiMacaronController) {
            uiMacaronController->PlayPreparation(true);
        }
        arguments->FirstTargetUI = Target::EventMacaron;
    } else if (arguments->FirstTargetUI == Target::EventTower && eventTowerController) {
        eventTowerController->SetActiveViewStage(true);
        eventTowerController->SetActiveGachaButton(true);
        eventTowerController->UpdateUIMemberIcon();
    }
    if (hasItemStrip()) {
        view->SetSelectItemCancel(scene->SelectPuzzleItem);
    }
}

void ScenePreGameController::logout() {
    UI::UIDialogOk::Open(LocalizeUtil::GetString("PreGame_0004"), [] {
        Core::Manager::NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::App::PreGame

/*
 * Runs the screen that stands before a puzzle: it opens one entry panel, takes the player from a
 * chosen mission to the start menu, and passes the start itself to startFlow. Control goes from
 * init to the opener that FirstTargetUI names, then through OnChallenge and onChallengeCheckMode
 * to setChallengeMode; OnBack either closes the start menu or leaves for home. The team editor is
 * a detour: when it ends, the same opener runs again with true and puts the start menu back. The
 * panels share arguments, scene and the DataManager singleton. Callbacks that touch the controller
 * hold an Engine::Ref and test it first, because they can fire after the screen is gone.
 */
#include "scenes/pregame/ScenePreGameController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PreGameBgObject.h"
#include "assets/soundmanager/BGMManager.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/missions/MissionWraperKinds.h"
#include "player/prefs/EventHelp.h"
#include "player/prefs/TowerEventOption.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameStartFlow.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/team/ScenePreGameTeamListController.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"
#include "ui/common/SetActiveIfPresent.h"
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

// Without a live music manager the call does nothing, so the openers can use it unconditionally.
void playMenuMusic(MusicLabel label) {
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(label);
    }
}

// Both macaron targets use the same page, so code that handles the page asks here instead of
// comparing with one value.
bool isMacaronTarget(Target target) {
    return target == Target::EventMacaron || target == Target::EventMacaronBonusStage;
}

// The member rule of the mission the team is edited for; none for modes without one.
std::shared_ptr<ClientData::Prefs::MemberFilter> teamEditFilter(const Args& arguments) {
    using Rules = ClientData::Prefs::MemberFilter::Limitation;
    // Stays empty on each path that finds no mission or no limit, and an empty value becomes a
    // null filter at the end. The whole lookup, the tower case included, runs only when Music is
    // set.
    std::optional<Rules> rules;
    if (arguments.Music) {
        auto missions = ScenePreGameLogic::StageMissions(*arguments.Music);
        switch (arguments.GameMode) {
            case Mode::ScoreAttack: {
                // Score attack takes its rule from the cycle that covers the current date, not
                // from the stage's missions.
                const auto cycle = Data::TypeMap::MasterData::ScoreAttackCycleMstExtension::GetByDate(
                    Data::TypeMap::MasterData::EventMasterTables::Current().scoreAttackCycles,
                    Common::Utility::DateUtil::Now());
                // An empty limitationType means that the cycle sets no member rule, so rules is
                // left unset.
                if (cycle && !cycle->limitationType.empty()) {
                    ClientData::Mission::MissionWraper::Attack wraper(*cycle);
                    // The rules are taken only after Read has succeeded; a failed read counts as
                    // no limit.
                    if (wraper.Read()) {
                        rules = wraper.LimitationType().GetRules();
                    }
                }
                break;
            }
            case Mode::Mission:
            case Mode::Secret: {
                std::shared_ptr<ClientData::Mission::MissionBase> mission;
                // IsSecret picks the mission, not GameMode, which is why the Mission and Secret
                // cases share this block.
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
                // The tower mission comes from the shared event data, where onChallengeCheckMode
                // stores it with UpdateCurrentMission. Before a mission has become current there,
                // no rule applies.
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
    // No rule gives a null pointer rather than a filter with no conditions, so whoever takes the
    // result must accept null.
    if (!rules) {
        return nullptr;
    }
    auto filter = std::make_shared<ClientData::Prefs::MemberFilter::AND>();
    filter->ApplyLimitation(*rules);
    return filter;
}

// The parts of the screen the field's navigation drives, each reached while the controller lives.
ScenePreGameFieldNavigation::Screen fieldScreen(Engine::Ref<ScenePreGameController> self) {
    using UI::SetActiveIfPresent;
    using Action = ScenePreGameController::Action;
    // Each function looks up view, missionField and the other parts when it is called, not when it
    // is made. A part that is absent at that moment turns the call into a no-op.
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
    // Closing and opening go through the same SetEnable call, true to close and false to open.
    // Neither needs the controller, so neither captures it.
    screen.closeCurtain = [](Action onClosed) { UI::SceneChange::SetEnable(true, std::move(onClosed)); };
    screen.openCurtain = [] { UI::SceneChange::SetEnable(false, nullptr); };
    screen.showChangeButtons = [self](bool secretShown, bool normalShown) {
        if (self) {
            SetActiveIfPresent(self->secretMissionButton, secretShown);
            SetActiveIfPresent(self->musicMissionButton, normalShown);
        }
    };
    // The pointer given to DispayTop refers to the caller's own set, so it is good only for as
    // long as the caller keeps that set.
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
    // Without a panel the answer is 0, which cannot be told apart from a real selection of index
    // 0.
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

// ---- entry and panels ----------------------------------------------------------------------------

void ScenePreGameController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) {
    SceneBaseController::init(pageIndex, args);
    // The cast gives null both for missing arguments and for arguments of another scene's type, so
    // the one test below covers both.
    arguments = std::dynamic_pointer_cast<Args>(args);
    // Everything after this point dereferences arguments. Leaving here means scene, startFlow and
    // fieldNavigation are not created.
    if (!arguments) {
        Debug::LogError("ScenePreGame: opened without its arguments");
        ScreenTransitionManager::ReturnHomeScene();
        return;
    }
    // The logic object shares the same arguments object, so later changes made here, such as a new
    // FirstTargetUI, are changes to the object it was given.
    scene = std::make_shared<ScenePreGameLogic>(arguments);
    data().GameMode = arguments->GameMode;
    // 0 stands for no stage; OnBack writes the same value when the player leaves for home.
    data().SellectedStageMstId = arguments->Music ? arguments->Music->Id() : 0;
    auto& helpers = data().GetHelpers();
    // The list is created before CurrentHelper is read from it. The helper kept here is a first
    // choice that OnChallenge may replace with a sorted one.
    helpers.CreateHelperRandomList();
    scene->Helper = helpers.CurrentHelper();
    if (missionField) {
        missionField->Init(arguments->stageType);
    }
    // Built before the switch at the end of init, because openPreGame and routeFieldNavigation use
    // fieldNavigation without testing it for null.
    fieldNavigation =
        std::make_shared<ScenePreGameFieldNavigation>(arguments, missionField.Get(), fieldScreen(self()));
    // Also needed before the switch: the first-visit popups call startFlow directly.
    startFlow = std::make_shared<ScenePreGameStartFlow>(*this);
    scene->TransitionTime = Solvane::Http::Util::ServerTime::Now();
    // A header that the view already has is kept; one is created only when there is none.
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
        // The editor can be opened from the panel at any later time; returnFromUnitEdit uses
        // FirstTargetUI to find the way back.
        preGameController->EventOnSelectUnitEdit = [self = self()] {
            if (self) {
                self->openUnitEdit();
            }
        };
    }
    if (teamListController) {
        teamListController->Init();
    }
    // Must stay the last step of init, since the openers rely on the objects and callbacks set
    // above. For the first two targets the first-visit help is requested before the panel opens.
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
        // Here the editor is the first page and has no panel behind it, so ending it leads to the
        // home scene.
        case Target::UnitEdit:
            openUnitEdit();
            break;
        case Target::EventTower:
            OpenEventTower(false);
            break;
    }
}

// The loading sign is reached through static calls and so outlives this controller. It is hidden
// and set back to its default mode so that the next scene does not inherit this one's setting.
void ScenePreGameController::OnDestroy() {
    SceneBaseController::OnDestroy();
    UI::LoadingSign::HideTumbleon();
    UI::LoadingSign::SetMode(UI::LoadingSign::DisplayMode::Default);
}

// True only when the view, its item strip and the header all exist. After a true answer callers
// use view without another null test.
bool ScenePreGameController::hasItemStrip() const {
    return view && view->boostItemView && view->header;
}

// A missing field counts as disabled. OnBack and onChallengeCheckMode return at once in that case,
// so this is the gate for taps in both directions.
bool ScenePreGameController::isFieldEnabled() const {
    return missionField && missionField->Enabled();
}

void ScenePreGameController::setBackButton(bool enable) {
    if (uiBtnBack) {
        uiBtnBack->SetInteractable(enable);
    }
}

// Ties the strip to scene->SelectPuzzleItem, the same selection that checkSelectItemBoost and
// leaveStartMenu work on, then hides it. setChallengeMode is what shows it.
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

// Has two ways through. A first visit prepares the missions, requests assets and plays the
// arrival; a return from the editor skips all that and goes straight back to the start menu.
void ScenePreGameController::openPreGame(bool isReturnEdit) {
    playMenuMusic(MusicLabel::Pregame);
    if (preGameController) {
        preGameController->SetVisible(true);
    }
    if (missionField) {
        missionField->SetShown(true);
    }
    // selectId still holds the spot chosen before the editor opened, so onChallengeCheckMode finds
    // the same mission again. The team list and the item strip are then refreshed.
    if (isReturnEdit) {
        onChallengeCheckMode();
        setTeamList();
        checkSelectItemBoost();
        return;
    }
    // A secret entry switches the field to its secret side; otherwise the normal missions are
    // preset. Only one of the two runs.
    if (arguments->IsSecret) {
        changeSecretView(nullptr);
    } else {
        fieldNavigation->presetMissions(false);
    }
    // The background is requested only when the stage has an open secret mission. The request has
    // no callback of its own; the routine started below polls the asset manager's load count.
    if (arguments->Music && fieldNavigation->OpenSecretMissionCount() > 0) {
        if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
            assets->PreGameBg()->LoadAsset(arguments->Music->Id(), nullptr);
        }
    }
    // The handlers must be in place before playArrival starts the clear animation, whose end they
    // listen for.
    routeFieldNavigation();
    initBoostItemView();
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        if (self) {
            self->playArrival();
        }
    }));
}

// With no result to show, the curtain simply opens. After a puzzle the field first changes its
// secret view and the curtain opens when that change ends. The footer is hidden meanwhile.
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
    // On a clear, the footer comes back at the end of the title popup that follows the effect.
    // Without a clear there is no effect to wait for, so the footer returns at once.
    if (arguments->IsClear && missionField) {
        missionField->PlaySecretClearEffect([self = self()] {
            if (self) {
                self->openGetUserTitlesPopup();
            }
        });
    } else if (view) {
        view->SetActiveFooter(true);
    }
    // Consumes the result, so that the same arguments do not play the result arrival a second
    // time.
    arguments->IsResult = false;
}

// The field's clear animation leads into the focus move, its all-clear animation into the area-clear
// sequence; the switch buttons show as the stage's secret missions allow.
void ScenePreGameController::routeFieldNavigation() {
    if (missionField) {
        // The handlers hold a weak pointer, so they do not prolong the life of the navigation
        // object. Once it is gone, lock returns null and the handler does nothing.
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
    if (view) {
        const std::weak_ptr<ScenePreGameFieldNavigation> navigation = fieldNavigation;
        view->SetOnMissionHelp([navigation] {
            if (const auto live = navigation.lock()) {
                live->OnMissionHelp();
            }
        });
        view->SetOnSwitchMission([navigation] {
            if (const auto live = navigation.lock()) {
                live->OnMissionChangeNotice();
            }
        });
    }
    fieldNavigation->showMissionChangeBtn();
    // Runs after showMissionChangeBtn because that call may show the buttons. In Extra mode both
    // must end up hidden, whatever the secret missions allow.
    if (arguments->GameMode == Mode::Extra) {
        UI::SetActiveIfPresent(secretMissionButton, false);
        UI::SetActiveIfPresent(musicMissionButton, false);
    }
}

// A chain of three steps: the curtain opens, the clear animation plays, then the title popup
// opens. The last step also unlocks the start button and the footer, so a break in the chain would
// leave them as they were.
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

// Without a navigation object onEndChange is not called, so a caller must not rely on it before
// init has built one.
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
    // In this mode OnBack goes home instead of closing the start menu, so the menu from the first
    // visit is still up. Only the team list has to follow the edit.
    if (isReturnEdit) {
        setTeamList();
        return;
    }
    if (view) {
        view->DispayTop(arguments->Music, false, Mode::ScoreAttack, Args::StageType::Normal);
        view->DisplaySocreAttackView();
    }
    initBoostItemView();
    // The curtain opens once loading is done, and the titles follow when it has opened. Only the
    // popup needs the controller, so self is tested in the inner function.
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        UI::SceneChange::SetEnable(false, [self] {
            if (self) {
                self->openGetUserTitlesPopup();
            }
        });
    }));
    // There is no spot to choose in score attack, so the start menu is opened at once, without
    // waiting for the load routine. The -1 means that no spot was tapped.
    OnChallenge(-1);
    checkSelectItemBoost();
}

// Open leaves the centre button alone and Over takes it away. Any other state offers the challenge
// button with the free-play message.
void ScenePreGameController::onMacaronPageState(Scenes::Events::Macaron::MacaronPageState state) {
    using State = Scenes::Events::Macaron::MacaronPageState;
    if (!view || state == State::Open) {
        return;
    }
    if (state == State::Over) {
        view->SetCenterButton(CenterButton::None);
        return;
    }
    view->SetCenterButton(CenterButton::challenge);
    view->SetCenterMessageSprite(ScenePreGameView::MessageImageType::FreePlay);
}

void ScenePreGameController::openEventPage(bool isReturnEdit) {
    // The macaron page from the first visit still exists at this point, so it is not opened again;
    // only the header, start menu, team list and items are renewed.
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
    auto* page = Scenes::Events::UIEventMacaronController::Open(
        view ? view->GetTransform() : nullptr,
        [self = self()] {
            if (self) {
                self->onClickGacha();
            }
        },
        [self = self()](Scenes::Events::Macaron::MacaronPageState state) {
            if (self) {
                self->onMacaronPageState(state);
            }
        });
    page->SetGameController(preGameController.Get());
    page->ChanceTimeStart = [self = self()] {
        if (self) {
            self->onChanceTimeStart();
        }
    };
    // The bonus stage is activated before the challenge begins in the same call. leaveStartMenu
    // later puts GameMode and FirstTargetUI back to the plain macaron values.
    page->BonusChallenge = [self = self()] {
        if (self) {
            self->SetActiveMacaronBonusStage();
            self->OnChallenge(-1);
        }
    };
    // Kept so that onChallengeCheckMode and leaveStartMenu can play the page's preparation in and
    // out.
    uiMacaronController = page;
    setupChanceTime();
    if (view) {
        // Outside the event period there is no challenge button. OnChallenge checks the period
        // again, because it can end while the page is open.
        view->SetCenterButton(ScenePreGameLogic::InEventPeriod() ? CenterButton::challenge
                                                                 : CenterButton::None);
    }
    initBoostItemView();
    StartRoutine(loadAssetBundle(self(), [self = self()] {
        UI::SceneChange::SetEnable(false, nullptr);
        if (!self) {
            return;
        }
        self->showEventPopup();
        // The flag is cleared before the clear handling starts, so the result is handled once.
        if (self->arguments->IsResult) {
            self->arguments->IsResult = false;
            self->onEventMacaronClear();
        }
    }));
    playMenuMusic(MusicLabel::Pregame);
}

void ScenePreGameController::OpenEventTower(bool isReturnEdit) {
    // Set ahead of the branch, so both a first opening and a return from the editor leave the
    // shared stage id matching the arguments.
    data().SellectedStageMstId = arguments->Music ? arguments->Music->Id() : 0;
    // The existing tower page is reused. Its member icon is refreshed for the edited team, and its
    // gacha button stays hidden while the start menu is up.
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
    // The page reaches back through the callbacks given here: guide, gacha, titles and challenge.
    // The titles callback passes onFinish along, so the page can go on once the popup has closed.
    eventTowerController = Scenes::PreGame::Event::Tower::SceneEventTowerController::Open(
        preGameController.Get(),
        [self = self()] {
            if (self) {
                self->showEventPopup();
            }
        },
        [self = self()] {
            if (self) {
                self->onClickGacha();
            }
        },
        [self = self()](Action onFinish) {
            if (self) {
                self->OpenGetUserTitlesPopup(std::move(onFinish));
            }
        },
        view ? view->GetTransform() : nullptr,
        [self = self()] {
            if (self) {
                self->OnChallenge(-1);
            }
        });
    if (preGameController) {
        preGameController->SetVisible(false);
    }
    if (view) {
        view->SetCenterButton(ScenePreGameLogic::InEventPeriod() ? CenterButton::challenge
                                                                 : CenterButton::None);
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
    // Back is locked while the editor is open. returnFromUnitEdit unlocks it, and it is reached
    // from both the success and the error answer of the boost request.
    setBackButton(false);
    // The filter is null when the mission has no member rule. FirstTargetUI goes along as a plain
    // integer.
    auto* page = Scenes::TeamEdit::PageTeamEditController::Open(
        {teamEditFilter(*arguments), static_cast<std::int32_t>(arguments->FirstTargetUI)});
    // Keeps the page's scene object, which returnFromUnitEdit destroys before a panel is reopened.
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
    // The boost count is requested before returning, because returnFromUnitEdit displays the total
    // held in BoostList. The return waits for the answer.
    FollowerBoostService::GetFollowerBoostCount(
        [self = self()](const std::optional<Args::BoostCount>& answer) {
            if (!self) {
                return;
            }
            // An answer without a count keeps the earlier BoostList, just as an error does, and
            // the return goes ahead in either case.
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
    // The four openers share one signature, so a member pointer is enough to choose among them.
    // The editor page is destroyed and its reference cleared before the opener runs with true.
    // Capturing this is enough, as the function is used only inside this call.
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
        // The editor was the entry page itself, so there is no opener to run and the scene changes
        // to home.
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
    // The help is skipped if it has been seen, if the tutorial stages are not finished, or if one
    // is being played. The last two keep it from opening on top of the tutorial.
    auto& tutorial = data().Tutorial();
    if (ScenePreGameLogic::ContentSeen(ContentType::TutorialNormalMission) || !tutorial.IsTutorialStageEnd ||
        tutorial.IsTutorialStagePlaying) {
        return;
    }
    // Locked before the help opens; the callback unlocks it when the help is done.
    setBackButton(false);
    startFlow->OpenEntryHelp(ClientData::TutorialPopup::TutorialNormalMission, ContentType::TutorialNormalMission,
                             [self = self()] {
                                 if (self) {
                                     self->setBackButton(true);
                                 }
                             });
    // If the help is not holding the screen after the call, there is nothing to wait for, so back
    // is unlocked here as well.
    if (!startFlow->IsHeldByEntryHelp()) {
        setBackButton(true);
    }
}

void ScenePreGameController::showScoreAttackPopup() {
    if (ScenePreGameLogic::ContentSeen(ContentType::TutorialScoreAttack)) {
        return;
    }
    // Back was not locked here, so no callback is needed to free it.
    startFlow->OpenEntryHelp(ClientData::TutorialPopup::TutorialScoreAttack, ContentType::TutorialScoreAttack,
                             nullptr);
}

void ScenePreGameController::showEventPopup() {
    // Shows the guide once per event by comparing ids. If 7 is stored and event 8 runs, 8 is
    // stored and the guide plays; on the next visit 8 equals 8 and nothing opens. Without a
    // running event nothing is read or stored.
    const auto& event = data().GetEventCycleMst();
    if (!event) {
        return;
    }
    auto& store = Core::Manager::KvsManager::Instance();
    auto help = store.SafeGetDataSync<ClientData::Prefs::EventHelp>();
    if (help.lastEventId == event->eventId) {
        return;
    }
    // The id is stored before the guide opens, so the guide counts as shown even if the player
    // leaves it early.
    help.lastEventId = event->eventId;
    store.SetData(help);
    OnPlayGuide();
}

void ScenePreGameController::OpenGetUserTitlesPopup(Action onFinish) {
    // onFinish is used on each path: at once when there are no titles or no popup, otherwise when
    // the popup quits. Callers can therefore put their next step in it without knowing whether a
    // popup appeared.
    auto& basic = arguments->basicData;
    if (!basic || basic->popTitles.empty()) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    auto* popup = Scenes::Friends::ProfileGetTitleController::Open(std::move(basic->popTitles));
    // A moved-from container may hold anything, so it is cleared explicitly. This makes the next
    // call find it empty and not show the same titles again.
    basic->popTitles.clear();
    if (!popup) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    popup->OnQuit = std::move(onFinish);
}

// The closing step of an arrival. Its finish function checks the target first and only then
// enables the start button and footer, so the player can't start while titles are still showing.
void ScenePreGameController::openGetUserTitlesPopup() {
    OpenGetUserTitlesPopup([self = self()] {
        if (!self) {
            return;
        }
        // A target that startFlow does not accept ends in the logout dialog, with the start button
        // left untouched.
        if (!ScenePreGameStartFlow::IsValidate(static_cast<std::int32_t>(self->arguments->FirstTargetUI))) {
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
    // The first yield makes sure finish is not called from inside the starting StartRoutine call,
    // even when nothing is loading. Callers can finish their own setup first.
    co_yield nullptr;
    // If the controller goes away while waiting, the loop ends and finish is not called.
    while (self) {
        const auto assets = Core::Manager::AssetManager::SharedInstance();
        // A missing asset manager counts as nothing left to load. The count is the manager's own
        // total, so loads requested elsewhere delay finish too.
        if (!assets || assets->GetLoadProcessCount() <= 0) {
            ActionExtension::SafeCall(finish);
            co_return;
        }
        co_yield nullptr;
    }
}

// ---- the road to the puzzle ----------------------------------------------------------------------

void ScenePreGameController::OnChallenge(std::int32_t tapMissionIndex) {
    // When sorting gives no helper, the one chosen earlier stays.
    if (const auto sorted = data().GetHelpers().SortHelpers()) {
        scene->Helper = sorted;
    }
    // A tap counts only on the spot that is already selected: with spot 2 selected, a tap on 3
    // returns here. -1 comes from callers without a tapped spot and skips the comparison.
    if (tapMissionIndex != -1 && preGameController && tapMissionIndex != preGameController->SelectIndex()) {
        return;
    }
    switch (arguments->FirstTargetUI) {
        case Target::PreGame: {
            std::int32_t index = tapMissionIndex;
            // Without a tapped spot the index is built from the page and the place on it. Index 1
            // on page 2 gives 2 * SpotsPerPage + 1, and the remainder taken below gives 1 again.
            // So selectId counts across pages while spot counts within one.
            if (index < 0 && curveLayout) {
                index = curveLayout->Index + curveLayout->Page * SpotsPerPage;
            }
            // Stored for onChallengeCheckMode and cacheChosenMission, which run later, possibly
            // only after the replay dialog or the team editor.
            selectId = index;
            const std::int32_t spot = index % SpotsPerPage;
            if (!curveLayout || !curveLayout->IsChallengeable(spot)) {
                return;
            }
            // A completed mission asks before it is played again; the dialog then leads to the
            // same onChallengeCheckMode.
            if (curveLayout->IsComplete(spot)) {
                openReplayConfirmation();
            } else {
                onChallengeCheckMode();
            }
            return;
        }
        case Target::EventMacaron:
        case Target::EventMacaronBonusStage:
            // If the event ended while the page stood open, the player is sent to the title
            // through the logout dialog.
            if (ScenePreGameLogic::InEventPeriod()) {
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
            // An id that is not in the list is treated like an uncleared mission and goes on
            // without the question.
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

// Only the yes answer has a handler; declining leaves the screen as it is. Yes calls
// onChallengeCheckMode directly, since OnChallenge would ask again.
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

// Makes the chosen mission current in the shared data and then opens the start menu. It is reached
// from OnChallenge, from the replay dialog and from openers after the editor, so it does its own
// checks.
void ScenePreGameController::onChallengeCheckMode() {
    if (!isFieldEnabled()) {
        return;
    }
    auto& missions = data().GetMissions();
    const auto& music = arguments->Music;
    // A SecretMissionId of 0 means none. The cache is filled here because cacheChosenMission reads
    // CacheSecret further down.
    if (music && music->SecretMissionId() != 0) {
        missions.SetSecretMissionCache(ScenePreGameLogic::SecretAt(*music, music->SecretMissionId()));
    }
    switch (arguments->FirstTargetUI) {
        case Target::EventTower: {
            const std::int32_t missionId =
                eventTowerController ? eventTowerController->GetSelectMissionId() : 0;
            if (eventTowerController) {
                // The stage view gives way to the start menu; leaveStartMenu shows it again.
                eventTowerController->SetActiveViewStage(false);
            }
            // The area and difficulty come from the open tower page, or from the stored
            // preferences when there is no page.
            const auto option =
                eventTowerController
                    ? eventTowerController->GetTowerEventOption()
                    : Core::Manager::KvsManager::Instance().SafeGetDataSync<ClientData::Prefs::TowerEventOption>();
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
            // Tested again although OnChallenge has done so, because a return from the editor
            // arrives here without passing through it.
            if (!curveLayout || !curveLayout->IsChallengeable(spot)) {
                return;
            }
            cacheChosenMission();
            // Secret mission ids count from 1 and spots from 0, so id 3 gives focus 2. For other
            // missions the focus is the chosen spot.
            const std::int32_t focus = arguments->IsSecret && music ? music->SecretMissionId() - 1 : spot;
            // If the figure already stands at the focus, or there is no field, the menu opens at
            // once.
            if (!missionField || missionField->CharaIndex() == focus % SpotsPerPage) {
                showFollowerBoost();
                setChallengeMode();
                break;
            }
            // The team figure walks to the chosen spot first; the start menu opens once it stands there.
            if (view && view->challengeButton) {
                // Disabled for the length of the walk so that a second press cannot start another
                // jump. afterJump enables it again.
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
    // Moves the page into its preparation state; leaveStartMenu makes the opposite call with true.
    if (isMacaronTarget(arguments->FirstTargetUI) && uiMacaronController) {
        uiMacaronController->PlayPreparation(false);
    }
    // For these targets a page lies behind the start menu and back returns to it, so back is
    // enabled and the home button hidden. Score attack and the editor have no such page.
    if (arguments->FirstTargetUI != Target::ScoreAttack && arguments->FirstTargetUI != Target::UnitEdit) {
        if (canvasBtnBack) {
            canvasBtnBack->SetEnabled(true);
        }
        if (view) {
            view->SetActiveHomeButton(false);
        }
    }
    auto& tutorial = data().Tutorial();
    // selectId counts from 0, so 1 is the second spot of the first page. Back stays locked until
    // the helper dialog is closed.
    if (tutorial.IsTutorialStagePlaying && selectId == 1) {
        setBackButton(false);
        tutorial.OpenTutorialDialog(ClientData::TutorialPopup::MissionStage2PreGameHelper, [self = self()] {
            if (self) {
                self->setBackButton(true);
            }
        });
    }
    // Sets the heart use to its default on each entry to the start menu. The early returns above
    // do not get this far.
    data().SetHeart(Define::GameDefine::HeartUseDefault);
}

Engine::Routine ScenePreGameController::afterJump(Engine::Ref<ScenePreGameController> self) {
    // The controller may be destroyed during this pause, so self is tested again before anything
    // is touched.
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

// Sets the mission cache that fits the game mode and gives the result to the panel. It needs a
// current selectId and, for secret missions, a cache filled beforehand.
void ScenePreGameController::cacheChosenMission() {
    if (!arguments->Music) {
        return;
    }
    auto& missions = data().GetMissions();
    const std::int32_t stageId = arguments->Music->Id();
    std::shared_ptr<ClientData::Mission::MissionBase> chosen;
    switch (arguments->GameMode) {
        case Mode::Extra:
            // Extra missions are looked up with selectId + 1 and normal ones with selectId: for
            // selectId 4 the calls pass 5 and 4. A mission of another type fails the cast and is
            // cached as null.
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
    // In modes without a case above, chosen is null, which clears a mission left from an earlier
    // choice.
    if (preGameController) {
        preGameController->selectMission = chosen;
    }
}

void ScenePreGameController::showFollowerBoost() {
    if (!view) {
        return;
    }
    view->SetActiveFollowerBoost(true);
    // Without a BoostList the boost display is switched on but its text is left unchanged.
    if (arguments->BoostList) {
        view->SetFollowerBoostText(arguments->BoostList->selectCheeringBoostCount.totalBoost);
    }
}

// Swaps the field for the start menu. leaveStartMenu is its counterpart, so a part shown or hidden
// here usually needs its reverse there.
void ScenePreGameController::setChallengeMode() {
    if (missionField) {
        missionField->SetShown(false);
    }
    setTeamList();
    if (view) {
        view->SetTeamEditHelper(scene->Helper);
    }
    // The count is tested first because Current needs at least one unit. Both icon calls get a
    // pointer to the shared unit itself.
    if (missionChallengeUnits && data().Units.Count() > 0) {
        ClientData::Unit* team = &data().Units.Current();
        missionChallengeUnits->SetMacaronBonusIcon(team);
        missionChallengeUnits->SetMissionnBonusIcon(team);
    }
    if (teamListBlock) {
        // The team list is shown by scale: 1 here, and 0 in x and y in leaveStartMenu.
        teamListBlock->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (view) {
        view->ActivityBoostItemView(true);
        view->SetActiveReadyMenu(true);
        // The button type also serves as state: OnBack reads start as meaning that the start menu
        // is open.
        view->SetCenterButton(CenterButton::start);
    }
}

void ScenePreGameController::OnPuzzleStart() {
    startFlow->OnPuzzleStart();
}

void ScenePreGameController::checkSelectItemBoost() {
    auto& items = scene->SelectPuzzleItem;
    if (!hasItemStrip() || !items.IsSelectedItems()) {
        return;
    }
    // One selected item is enough for the view call, because the whole selection and both price
    // totals go with it; hence the return after the first match. Held items that are not selected
    // are passed over.
    for (const auto& item : items.HasItems()) {
        if (item && items.Item(item->Id())) {
            view->SetSelectedItem(*item, items, items.CalculatePriceGold(), items.CalculatePriceJewel());
            return;
        }
    }
}

// ---- leaving -------------------------------------------------------------------------------------

void ScenePreGameController::OnBack() {
    // Presses are ignored while the field is disabled or a scene change is running, so a second
    // press cannot start another transition.
    if (!isFieldEnabled() || UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    setBackButton(true);
    if (view) {
        view->SetActiveFollowerBoost(false);
    }
    // Back works in two steps: from the start menu it returns to the panel, and from the panel it
    // goes home. Score attack goes home from either, as it has no panel behind the menu.
    const bool inStartMenu = view && view->CenterBtnType() == CenterButton::start;
    if (!inStartMenu || arguments->FirstTargetUI == Target::ScoreAttack) {
        // These values live in the shared DataManager and would outlast the scene, so they are
        // reset before the switch to home.
        data().SellectedStageMstId = 0;
        data().GameMode = Mode::None;
        data().GetMissions().CacheClear();
        ScreenTransitionManager::SwitchStart(Level::Home, 0, true);
        return;
    }
    leaveStartMenu();
}

void ScenePreGameController::leaveStartMenu() {
    // The bonus stage lasts for one visit to the start menu. Going back returns to the normal
    // macaron mode and shows chance time again.
    if (data().GameMode == Mode::MacaronBonusStage) {
        data().GameMode = Mode::Macaron;
        SetActiveChanceTime(true);
    }
    if (view) {
        // With challenge set, the next press of back no longer finds the start menu open and
        // leaves for home.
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
        // Turns a bonus-stage target into the plain one, so the next challenge and a return from
        // the editor see the normal event.
        arguments->FirstTargetUI = Target::EventMacaron;
    } else if (arguments->FirstTargetUI == Target::EventTower && eventTowerController) {
        eventTowerController->SetActiveViewStage(true);
        eventTowerController->SetActiveGachaButton(true);
        eventTowerController->UpdateUIMemberIcon();
    }
    // The selection belongs to the start menu being closed, so the strip is told to cancel it.
    if (hasItemStrip()) {
        view->SetSelectItemCancel(scene->SelectPuzzleItem);
    }
}

void ScenePreGameController::logout() {
    // Logging out and returning to the title happen in the dialog's callback, not when it opens.
    // The callback uses only static calls, so it does not depend on this controller still being
    // alive.
    UI::UIDialogOk::Open(LocalizeUtil::GetString("PreGame_0004"), [] {
        Core::Manager::NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::App::PreGame

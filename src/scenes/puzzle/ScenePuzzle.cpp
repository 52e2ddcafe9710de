/*
 * Runs one puzzle play from opening to tear-down. init copies the start record into the model,
 * start wires the model, the support skills and the buttons to the presentation and the voices,
 * and loadAssets then opens the packages over several frames, places the board and calls
 * initModel. Once the model has loaded, afterModelSetUp fills the view and InitEnd picks the
 * tutorial or the normal opening. The steps share the model, the board and the presentation, and
 * each relies on what the steps before it have set. Many hooks capture the scene itself, so
 * OnDestroy stops the routines and disconnects the listeners first.
 */
#include "scenes/puzzle/ScenePuzzle.h"

#include <filesystem>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/physics/PhysicsState.h"
#include "engine/render/Camera.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/time/ServerTime.h"
#include "framework/base/CoroutineManager.h"
#include "framework/scene/SceneDebugHooks.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/prefs/GameOption.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/PuzzlePlayReset.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockItemBaseAttr.h"
#include "puzzle/stage/board/BlockItemMissionTreasureBoxAttr.h"
#include "puzzle/stage/board/BlockItemTreasureBoxAttr.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/board/ScenePuzzleObjectManager.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/PresentationTemplates.h"
#include "puzzle/view/ScenePuzzlePresentation.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/SkillAnimController.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/popup/PuzzleStopPath.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "puzzle/view/popup/UISliderButtonEvent.h"
#include "scenes/puzzle/ScenePuzzleBuilder.h"
#include "scenes/puzzle/modes/EndRequestLog.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Core::Manager::DataManager;
using Core::Manager::SoundManager;
using Sound = Define::SoundDefine;
using TouchState = PuzzleTapManager::TouchState;
using Mode = Define::GameDefine::GameMode;
using Timing = SupportSkillManager::EBootTiming;

// Does nothing while no popup controller exists.
void setPopupTouchEffect(bool active) {
    if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->SetActiveTouchEffect(active);
    }
}

// Groups the three modes in which setUp may hide a mission treasure box; Tower is not among them
// and has its own box.
bool isMissionMode(Mode mode) {
    return mode == Mode::Mission || mode == Mode::Secret || mode == Mode::Extra;
}

// Reads the stored option on each call and keeps no copy, so begin and waitForStartDirection each
// ask for it anew.
bool skipSupportDirection() {
    return Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>().SkipSupportDirection;
}

}  // namespace

// --- set-up ---

void ScenePuzzle::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) {
    // A play starts on a world of its own: Box2D orders its contacts by what the world held before, and
    // a play must run alike from its seed and inputs alone.
    Engine::PhysicsState::Current().Clear();
    // Static state from an earlier play would otherwise carry over into this one, so it is reset
    // before anything below sets it.
    PuzzlePlayReset::ResetForPlay();
    EndRequestLog::Clear();
    // Ticks are 100 ns long, so dividing by 10,000,000 gives whole seconds since 1970 and drops
    // the rest: 25,000,000 ticks past the epoch give 2.
    seedSecond = (Solvane::Http::Util::ServerTime::Now().Ticks() - Solvane::DateTime::UnixEpochTicks) / 10'000'000;
    // Stays off through loading and the opening directions; the callbacks of the ready-go
    // animation turn it on again.
    BlockItem::SetEnableSDEffect(false);
    if (Core::Manager::SoundPlayer* player = SoundManager::Player()) {
        player->StopAllSound();
    }
    // OnDestroy turns this off again, since the setting belongs to the application and not to the
    // scene.
    Engine::Input::SetMultiTouchEnabled(true);
    setPopupTouchEffect(false);
    // Must exist before setUp, which already calls it to hide or disable buttons.
    presentation = std::make_shared<ScenePuzzlePresentation>(puzzleView, cardSkillValueView);
    if (args) {
        // The cast gives null for a record of any other type. That differs from no record at all,
        // which is allowed and makes setUp play with an empty unit.
        startRecord = std::dynamic_pointer_cast<Args>(args);
        if (!startRecord) {
            // Never played on a record meant for another screen: nothing in it can be trusted.
            Debug::LogError("ScenePuzzle: opened with the start record of another screen");
            leaveToHome();
            return;
        }
    }
    // Reached only with a fitting record or none; the early return above leaves the base, the
    // unlock timer and the mode conductor without set-up.
    SceneBaseController::init(pageIndex, args);
    scene = std::make_shared<Core::Scene::SceneBase>();
    // setUp fills the model, and start reads its unit, music and mode, so the two cannot change
    // places.
    setUp(startRecord);
    start();
}

// Copies the record into the model and derives the leader skill, the cool-down and the treasure
// box from it. The board does not exist yet, so whatever belongs to the board is parked in members
// until placeBoard.
void ScenePuzzle::setUp(const std::shared_ptr<Args>& args) {
    if (args) {
        model.Unit = args->Unit;
        model.Helper = args->Helper;
        model.Music = args->Music;
        model.Items.clear();
        // Null entries are dropped, so the model's list can be shorter than the record's and the
        // indexes of the two need not match.
        for (const auto& item : args->Items) {
            if (item) {
                model.Items.push_back(item->EffectType());
            }
        }
        model.Missions = args->Missions;
        model.GameMode = args->GameMode;
        model.stageType = args->stageType;
        // 0 stands for a record without music.
        const int32_t stageId = args->Music ? args->Music->Id() : 0;
        // A mission-type mode gets a box only while the record says one is being held. Otherwise
        // the tower branch is tried, and in the remaining modes pendingAttr stays empty.
        if (isMissionMode(args->GameMode) && args->IsTreasureHolding) {
            pendingAttr = BlockItemMissionTreasureBoxAttr::Generate(stageId, args->TodayFoundTreasureNum);
        } else if (args->GameMode == Mode::Tower) {
            const auto current = DataManager::Instance().GetMissions().EventTower().CurrentMission();
            // Without a current tower mission both ids passed are 0.
            pendingAttr = BlockItemTreasureBoxAttr::Generate(current ? current->EventId : 0,
                                                             current ? current->MissionId : 0);
        }
        if (pendingAttr) {
            // Looks the board up when called, not now: the board is still null here, and
            // placeBoard later moves the attribute into it.
            model.OnDeleteTreasure = [this] {
                if (board && board->blockItemAttr) {
                    board->blockItemAttr->DeleteBlockItem();
                }
            };
        }
    } else {
        model.Unit = std::make_shared<App::ClientData::Unit>();
    }
    if (model.Unit && model.Unit->Leader()) {
        // Points into the leader card, which the model's unit holds, so replacing that unit would
        // leave this pointer dangling.
        model.LeaderSkill = &model.Unit->Leader()->ActiveSkill();
    }
    // Reads model.Unit, so it has to follow the branches above.
    setUpCoolDown();
    gameMain->SetIsSpSkillButtonEnable(false);
    gameMain->SetBtnEnable(true, true);
    presentation->SetHelpButtonInteractable(false);
    const App::ClientData::Tutorial& tutorial = DataManager::Instance().Tutorial();
    // During the tutorial, or while a tutorial stage is played, the record's music is replaced by
    // a fixed stage row. This must come before start, which registers the music by the model's id.
    if (!tutorial.IsTutorialEnd || tutorial.IsTutorialStagePlaying) {
        App::ClientData::Music::StageRow row;
        row.stageMstId = App::ClientData::Tutorial::TutorialStageId;
        model.Music = std::make_shared<App::ClientData::Music>(row);
    }
    // The helper's voice id is set only once the tutorial has ended and a helper was chosen.
    if (tutorial.IsTutorialEnd && model.Helper) {
        voices.SetHelperPersonalMstId(model.Helper->GetMember()->PersonalMstId());
    }
}

// Makes the timer behind the special skill button. A unit without such a card gets the Null timer
// and no button, so code that runs later can use unlockTimer without asking whether there is a
// skill.
void ScenePuzzle::setUpCoolDown() {
    specialSkill = model.Unit ? model.Unit->GetSpesialSkillCard() : std::nullopt;
    if (specialSkill) {
        unlockTimer = std::make_unique<UnlockTimer>(specialSkill->CoolTime());
        // The model points into the optional member of this scene, so specialSkill must not be
        // reset or reassigned while the model is in use.
        model.SpecialSkill = &*specialSkill;
        // A unit with a personal fit card does not have to wait for the first cool-down.
        if (model.Unit->GetPersonalFitUserCard()) {
            unlockTimer->ForceUnlock();
        }
    } else {
        unlockTimer = std::make_unique<UnlockTimer::Null>();
        presentation->HideSpecialSkillButton();
    }
    // The lambda reads unlockTimer when it runs, so it reports the cool time of the timer the
    // scene then holds.
    unlockTimer->OnUpdate = [this](float elapsed) {
        presentation->UpdateSpSkillTimer(elapsed, static_cast<float>(unlockTimer->DefaultCoolTime));
    };
    unlockTimer->OnFill = [this] {
        const auto coolTime = static_cast<float>(unlockTimer->DefaultCoolTime);
        // Passing the cool time as both values shows a full gauge: with a cool time of 30 it sends
        // 30 of 30, whatever the last update sent.
        presentation->UpdateSpSkillTimer(coolTime, coolTime);
    };
}

// Connects what the card skills add to the read-outs on screen. initModel calls it after
// model.Init; without a card skill manager there is nothing to connect.
void ScenePuzzle::setUpCardSkills() {
    Engine::Ref<CardSkillManager> cards = CardSkillManager::Instance();
    if (!cards) {
        return;
    }
    if (cardSkillValueView) {
        cardSkillValueView->Init();
    }
    // A copy of the reference goes into each listener, which tests it on each call, so a scene
    // without this view still counts its score.
    const Engine::Ref<CardSkillValueView> readouts = cardSkillValueView;
    // Score is the one bonus with further effects: beside the read-out it shows a score direction
    // and moves the mission progress on. The other listeners only update their read-out.
    cards->OnScorePlus.AddListener([this, readouts](uint64_t score) {
        if (readouts) {
            readouts->OnScore(score);
        }
        ScoreConductor::stAdditionalScoreParam direction;
        direction.score = score;
        direction.ShowType = ScoreConductor::EffectShowType::Score;
        presentation->CreateScoreDirection(direction);
        voices.updateMissionProgress({MissionBase::EActionType::Score, score});
    });
    cards->OnGoldPlus.AddListener([readouts](int64_t gold) {
        if (readouts) {
            readouts->OnGold(gold);
        }
    });
    cards->OnTimePlus.AddListener([readouts](int32_t value) {
        if (readouts) {
            readouts->OnTime(value);
        }
    });
    cards->OnSkillPlus.AddListener([readouts](int32_t value) {
        if (readouts) {
            readouts->OnSkill(value);
        }
    });
    cards->OnShowtimePlus.AddListener([readouts](int32_t value) {
        if (readouts) {
            readouts->OnShowtime(value);
        }
    });
}

// Resets the static switches, wires the hooks and begins loading. It returns before the assets are
// there; the rest of the opening follows from initModel, which loadAssets calls at its end.
void ScenePuzzle::start() {
    Timer::SetIsTimerUpdate(true);
    Timer::SetIsTimerUpdateSupport(true);
    UIPopupPause::SetIsSuspend(false);
    Engine::Application::SetTargetFrameRate(Define::GameDefine::PuzzleFps);
    PuzzleTapManager::Instance().Init();
    MissionMng::Instance().Init();
    // Clears the registered mission data before the conductor for this play is made.
    MissionMng::Instance().UnRegisterAllMissionData();
    // There is no board yet, so this conductor gets a null one. It answers questions about the
    // mode until placeBoard makes another with the board.
    modeConductor = std::make_unique<ScenePuzzleModeConductor>(&model, nullptr);
    isOnePlayMission = modeConductor->IsOnePlayMission();
    model.modeConductor = modeConductor.get();
    // The state, the conductor and the tutorial flag are passed as functions, because they change
    // after this call: placeBoard replaces the conductor, and _State becomes eMain only when play
    // opens. Values copied here would go stale.
    voices.Bind({this, &model, presentation.get(), [this] { return _State == E_GameState::eMain; },
                 [this] { return modeConductor && modeConductor->IsNeedUpdateProgress(); },
                 [this] { return isTutorialEnd(); }, puzzleParameter});
    wire();
    model.puzzleParam = puzzleParameter;
    if (model.Unit) {
        // The hook is set through the class and captures this scene.
        SkillAnimController::SetPlaySoundFunc([this](int number, Sound::SoundType type, Sound::SkillSoundType skill) {
            return playSkillSound(number, type, skill);
        });
    }
    wireSupportSkills();
    if (model.Music) {
        // OnDestroy asks for the music's removal, again only when the model has music.
        SoundManager::RegisterMusic(model.Music->Id());
        presentation->SetMemberToSupportSkillUI(model.Unit.get(), model.Helper.get());
        if (model.GameMode == Mode::MacaronBonusStage) {
            presentation->SetMacaronBonusMissionInit(
                DataManager::Instance().EventMacaronBonusStageData.achievementCondition);
        }
    }
    // Starts the timer display full: 1.0 is the whole fraction, next to the length in seconds.
    presentation->SetTimerValue(1.0f, playLength());
    _funBtnTimer.Set(FunButtonInterval, false);
    _funBtnTimer.Reset();
    presentation->SetPuzzlePauseFunc([this](bool isResume) { model.Pause(isResume); });
    if (PuzzleOptions::Current().IsDebugDisp()) {
        model.debugView = Core::Scene::SceneDebugHooks::OpenPuzzleDebugView(GetSceneObject()->GetTransform());
    }
    gameMain->OnRetireFunc = [this] {
        // Set before leaving, so that what runs during the leave already finds the play ending.
        isPlayEnding = true;
        PuzzleStopPath::Leave(model.Music, model.GameMode, model.stageType);
    };
    gameMain->OnFanBtnFunc = [this] { OnBtnFanLeft(); };
    gameMain->OnSkillBtnFunc = [this] { On_BtnSkill(); };
    gameMain->OnSpecialSkillBtnFunc = [this] { OnPressSpecialSkill(); };
    // Returns whether a popup came up, so the caller can tell when none was made. The slider
    // samples are given the leader's member id, and keep their own value when the unit has no
    // leader.
    gameMain->openPausePopup = [this](const MissionItemBase* mission, Mode mode, std::function<void()> onContinue,
                                      std::function<void()> onStop) {
        UIPopupPause* popup = UIPopupPause::Create(mission, mode, std::move(onContinue), std::move(onStop));
        if (popup && model.Unit && model.Unit->Leader()) {
            for (UISliderButtonEvent* sample : popup->GetSceneObject()->GetComponentsInChildren<UISliderButtonEvent>(true)) {
                sample->leaderMemberId = model.Unit->Leader()->MemberId();
            }
        }
        return popup != nullptr;
    };
    // The listeners capture this scene, and the application outlives it, so the handles are kept
    // for OnDestroy to disconnect.
    pauseListener = Engine::Application::PauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); });
    focusListener = Engine::Application::FocusChanged().Connect([this](bool focused) { OnApplicationFocus(focused); });
    // Comes last: when the assets are open the routine goes straight on to initModel, which counts
    // on the wiring above.
    routines.push_back(StartRoutine(loadAssets([this] { initModel(); })));
}

// Links the model's events to the screen and the voices. The model knows neither; it calls these
// functions, and coins, combos and scores go to the presentation first and then to the voices.
void ScenePuzzle::wire() {
    model.MissionExcFunc = [this](const MissionMng::stMissionEventParam& event) { voices.updateMissionProgress(event); };
    model.UpdateCoinCounterFunc = [this](int32_t coins) {
        presentation->UpdateCoins(coins);
        voices.OnCoinUpdate();
    };
    model.UpdateComboCounterFunc = [this](int32_t combo) {
        presentation->UpdateComboCount(combo);
        voices.OnComboUpdate(combo);
    };
    model.UpdateSkillCounterFunc = [this](float value, int64_t maximum) { presentation->UpdateSkillMeater(value, maximum); };
    model.ScoreDirectionEfxFunc = [this](const ScoreConductor::stAdditionalScoreParam& param) {
        presentation->CreateScoreDirection(param);
        voices.OnScoreDirection(param);
    };
    model.PlayChainVoFunc = [this](int32_t chain, int32_t memberId, int32_t priority) {
        voices.playChainVo(chain, memberId, priority);
    };
}

// Finds the bank for the sound type through the voices and plays the numbered skill sound from it.
// No player or an empty bank name gives nullopt, so the caller must cope with no sound.
std::optional<MiddlewareWrapper::SoundSource> ScenePuzzle::playSkillSound(int number, Sound::SoundType type,
                                                                          Sound::SkillSoundType skill) const {
    Core::Manager::SoundPlayer* player = SoundManager::Player();
    const std::string bank = voices.getAcbFileName(type);
    if (!player || bank.empty()) {
        return std::nullopt;
    }
    return player->PlaySound(bank, SoundManager::ToSkillSeVoFileName(number, skill));
}

// The board's own effect hooks are set when the board is placed; these are the support skills'.
void ScenePuzzle::wireSupportSkills() {
    // The manager is shared, and the functions set here capture this scene, so each new play has
    // to set them again.
    SupportSkillManager& support = SupportSkillManager::Instance();
    support.IconDispFunc = [this](int32_t index, int32_t display, UISupportSkill::AnimationState state) {
        presentation->SetSupportSkillUIAnimation(index, display, state);
    };
    support.IconPackFunc = [this](int32_t index, int32_t display) { presentation->PackingSupportSkillUIIcon(index, display); };
    // Darkens the UI, then runs the effect and hands it a function to call at its end. The effect
    // must call it: the UI brightens, the support timers run on and support-skill touches return
    // only in there.
    support.EffectFunc = [this](const std::function<void(std::function<void()>)>& effect) {
        presentation->SwitchUIColorDark(true);
        effect([this] {
            // In fever mode the UI stays dark after the effect.
            if (!model.IsFeverMode()) {
                presentation->SwitchUIColorDark(false);
            }
            Timer::SetIsTimerUpdateSupport(true);
            PuzzleTapManager::Instance().SetTouchEnable(TouchState::SupportSkill, true);
        });
    };
    support.PlayVoFunc = [this](int32_t memberId, int32_t position) {
        // The voice is looked up by member id, while the small character is moved by its position;
        // the two numbers are not interchangeable.
        StageServices::PlayVoice(Sound::ToAcbName(Sound::SoundType::Member, memberId),
                                 Sound::VoiceCuePreset::CvAbilityActivate, PuzzleDefine::VoPriorityChain);
        presentation->SetSupportSkillSdCharaAnimation(position, UISupportSkill::AnimationState::Active);
    };
    SupportSkillManager::SetIsLastBonusEnter(false);
}

// The length of a play in seconds. With a game time of 60 and a time-plus of 5, it is 65 when the
// model holds the item and 60 otherwise. It reads the model's items, so setUp must have run.
float ScenePuzzle::playLength() const {
    const bool timePlus = model.HasItem(PuzzleDefine::EPuzzleItem::eTimePlus);
    return PuzzleOptions::Current().GameTime() +
           (timePlus ? static_cast<float>(PuzzleOptions::Current().PuzzleItemTimePlusSeconds()) : 0.0f);
}

bool ScenePuzzle::isTutorialEnd() const {
    return DataManager::Instance().Tutorial().IsTutorialEnd;
}

// The board, the directions and the board effects are the scene's data: the board's and the
// directions' packages open together, beside the effects, which the asset manager keeps open across
// plays, and the stage background's load.
Engine::Routine ScenePuzzle::loadAssets(std::function<void()> onEnd) {
    const std::filesystem::path streaming(Engine::ApplicationFolders::StreamingAssetsPath());
    const std::string file = (streaming / BoardPackagePath).string();
    const std::string directionFile = (streaming / PresentationTemplates::DirectionPackage).string();
    const std::shared_ptr<Engine::AssetPackageRequest> request = Engine::AssetPackage::LoadFromFileAsync(file);
    const std::shared_ptr<Engine::AssetPackageRequest> directionRequest =
        Engine::AssetPackage::LoadFromFileAsync(directionFile);
    // Shared by this routine and the one that fills it over later frames, so it lives for as long
    // as either still needs it.
    auto effects = std::make_shared<ScenePuzzleBuilder::EffectTemplates>();
    StartRoutine(ScenePuzzleBuilder::OpenEffectTemplates(effects));
    // Checks once a frame until both packages and the effects are ready. They load side by side,
    // so the wait is as long as the slowest of them, not their sum.
    while (!request->IsDone() || !directionRequest->IsDone() || !*effects) {
        co_yield nullptr;
    }
    boardPackage = request->Package();
    // Without the board's package the play cannot go on: the scene leaves and onEnd, and with it
    // initModel, is never called.
    if (!boardPackage) {
        Debug::LogError("ScenePuzzle: the board's package did not open: " + file);
        leaveToHome();
        co_return;
    }
    ScenePuzzleBuilder::HandEffectTemplates(*this, *effects);
    ScenePuzzleBuilder::PlaceDirection(*this, directionRequest->Package(), directionFile);
    placeBoard(*boardPackage);
    if (onEnd) {
        onEnd();
    }
}

// Places the board and gives it what setUp had parked. If no board comes back it returns quietly;
// loadAssets still calls onEnd, and initModel sees the missing board and leaves to home.
void ScenePuzzle::placeBoard(const Engine::AssetPackage& package) {
    board = ScenePuzzleBuilder::PlaceBoard(*this, package);
    if (!board) {
        return;
    }
    if (pendingAttr) {
        // Moved, so pendingAttr is empty from here on and the board holds the box that
        // model.OnDeleteTreasure acts on.
        board->blockItemAttr = std::move(pendingAttr);
    }
    if (startRecord && startRecord->Music) {
        // Takes the id from the start record and not from model.Music, which a tutorial may have
        // replaced.
        board->StageMstId = startRecord->Music->Id();
    }
    // The model hands these to the board when it sets the board up.
    model.BombCrateEfxFunc = [this](Engine::Vec3 at) {
        presentation->EffectEmit(EffectManager::E_Effect::eBomcCreate, at, nullptr, false);
    };
    model.DeleteEfxFunc = [this](EffectManager::E_Effect effect, Engine::Vec3 at, bool bySkill) {
        presentation->EffectEmit(effect, at, nullptr, bySkill);
    };
    model.LightSphereEfxFunc = [this](bool isCenter, Engine::Vec3 at, int32_t count) {
        presentation->LightSphereEffectEmit(isCenter, at, count);
    };
    model.CoinEfxFunc = [this](Engine::Vec3 at) { presentation->CoinEffectEmit(at); };
    model.SkillEmphasisEfxFunc = [this](EffectManager::E_SkillEmphasisEffect effect, Engine::Vec3 at,
                                        Engine::Transform* parent) {
        // The cast carries the number over unchanged, so each skill emphasis effect must have the
        // same value as its counterpart in E_Effect.
        presentation->EffectEmit(static_cast<EffectManager::E_Effect>(effect), at, parent, false);
    };
    model.SdCharaAnimFunc = [this](const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                                   AnimStateReset::EMessageType message, int32_t memberId) {
        presentation->PlayVoiceAndAnimation(voiceBank, cue, message, memberId);
    };
    gameMain->board = board.Get();
    // The assignment destroys the conductor made in start, so the model's raw pointer is dangling
    // until the next line sets it anew.
    modeConductor = std::make_unique<ScenePuzzleModeConductor>(&model, board.Get());
    model.modeConductor = modeConductor.get();
}

// Sets up the tutorial board when one is needed, gives the model its last hooks and has it load.
// The opening goes on in afterModelSetUp, which needs both this set-up and the model's loading to
// be finished.
void ScenePuzzle::initModel() {
    if (!board) {
        leaveToHome();
        return;
    }
    boardSeed = XORShiftRandom::seed();
    App::ClientData::Tutorial& tutorial = DataManager::Instance().Tutorial();
    // The model sets the board up: with the team, or in the tutorials through the tutorial board.
    if (!tutorial.IsTutorialEnd || tutorial.IsTutorialStagePlaying) {
        tutorialBoard = std::make_unique<TutorialBoard>(*board, tutorial);
        tutorialBoard->OnCompleteTutorial = [this] { onCompleteTutorial(); };
        // The model only borrows the tutorial board, which this scene owns. It has to be set
        // before model.Init, where the model uses it to set up the board.
        model.tutorialBoard = tutorialBoard.get();
        if (tutorial.IsTutorialStagePlaying) {
            setUpMissionHelp();
        }
    }
    model.BtnEnableFunc = [this](bool pause, bool fan) { presentation->SetBtnEnable(pause, fan); };
    model.HelpBtnEnableFunc = [this](bool on) { presentation->SetHelpButtonInteractable(on); };
    model.TutorialTextSetFunc = [this](const std::string& text, Engine::TextAlignment anchor, int32_t size) {
        presentation->SetFreeTextForMissionArea(text, anchor, size);
    };
    // Both flags are cleared before Init, because its callback may come while Init is still
    // running.
    modelLoaded = false;
    modelSetUp = false;
    // The callback holds a checked reference instead of this, since loading may end after the
    // scene has gone.
    model.Init(board.Get(), [self = Engine::Ref<ScenePuzzle>(this)] {
        if (self) {
            self->onModelLoaded();
        }
    });
    setUpCardSkills();
    modelSetUp = true;
    // Whichever of the two ends last goes on, so afterModelSetUp runs once. If loading ended
    // inside Init, modelLoaded is true here and this line calls it; if not, onModelLoaded later
    // finds modelSetUp true and calls it.
    if (modelLoaded) {
        afterModelSetUp();
    }
}

// The model's pictures may arrive before the set-up around the model has ended, or after.
void ScenePuzzle::onModelLoaded() {
    modelLoaded = true;
    if (modelSetUp) {
        afterModelSetUp();
    }
}

void ScenePuzzle::afterModelSetUp() {
    voices.CacheClearLevel();
    // The board chose the marks of the leader's skill in its set-up.
    ExtraEffectManager& marks = ExtraEffectManager::Instance();
    // A null root is passed on when the scene has no effect root.
    marks.effectRoot = effectRoot ? effectRoot->GetTransform() : nullptr;
    marks.Init(marks.EffectType());
    setUpMacaron();
    ScenePuzzleView::InitArgs view;
    // The view arguments take a raw pointer, so this local keeps the mission item in reach until
    // presentation->Init has returned.
    const auto item = MissionMng::Instance().GetCurrentMusicMission();
    view.missionItem = item.get();
    view.music = model.Music.get();
    view.gameMode = model.GameMode;
    view.memberIds = board->GetUsedMemberIdArray();
    view.stageType = model.stageType;
    view.unit = model.Unit.get();
    view.helper = model.Helper.get();
    presentation->Init(view);
    const App::ClientData::Unit* team = model.Unit.get();
    // An empty place in the team becomes member id 0.
    const auto memberOf = [](const App::ClientData::Member* member) { return member ? member->MemberId() : 0; };
    if (isTutorialEnd()) {
        presentation->SetLeaderTypeSprite(team ? memberOf(team->Leader()) : 0);
        presentation->SetSuppoCharaImage(0, 0, team ? memberOf(team->Support1()) : 0,
                                         team ? memberOf(team->Support2()) : 0);
        // After the tutorial, InitEnd waits for the scene-change cover to go. In the tutorial
        // InitEnd is called at once, and takes the cover away itself.
        UI::SceneChange::SetEnable(false, [self = Engine::Ref<ScenePuzzle>(this)] {
            if (self) {
                self->InitEnd();
            }
        });
    } else {
        // The tutorial shows a fixed leader and two fixed supporters, whatever unit the model
        // holds.
        presentation->SetLeaderTypeSprite(PuzzleDefine::TutorialMemberIdSorvi);
        presentation->SetSuppoCharaImage(0, 0, PuzzleDefine::TutorialMemberIdIvolet,
                                         PuzzleDefine::TutorialMemberIdOppeline);
        InitEnd();
    }
    registerMemberSounds();
    // Sent last, when the view has been filled and the member sounds are registered.
    OnModelReady.Emit();
}

// Makes the macaron manager for the macaron modes, the macaron event, or a tower mission that
// counts macarons. In other plays none is made here, which is why OnDestroy asks for an instance
// before it disposes of one.
void ScenePuzzle::setUpMacaron() {
    using MacaronMode = MacaronManager::EPuzzleMode;
    if (model.GameMode == Mode::Macaron || model.GameMode == Mode::MacaronBonusStage ||
        PuzzleOptions::Current().IsMacaronEvent()) {
        const auto mission = DataManager::Instance().GetMissions().EventMacaron().CurrentMision();
        MacaronManager::Initialize(
            [this](const std::string& title, const std::string& progress, int32_t fontSize, bool cleared) {
                presentation->SetEventTexts(title, progress, fontSize, cleared);
            },
            mission ? mission->NecessaryCount : 0, MacaronMode::MacaronEvent, bigMacaronUp());
        MacaronManager::Instance()->OnUpdate = [this](int32_t) {
            // Ignores the amount passed in and reads the total, since the gauge shows the whole
            // count.
            const int32_t destroyed = MacaronManager::Instance()->DestroyCount();
            presentation->SetMacaronBonusMissionPogress(destroyed);
            // Tests for at least the goal and not for equality: with a goal of 30, a count that
            // jumps from 28 to 33 still plays the animation.
            if (destroyed >= DataManager::Instance().EventMacaronBonusStageData.achievementCondition) {
                presentation->PlayAnimMacaronGuageMax();
            }
        };
        return;
    }
    const auto item = MissionMng::Instance().GetCurrentMusicMission();
    if (model.GameMode == Mode::Tower && item && item->Type() == MissionBase::EActionType::Macaron) {
        // A tower mission shows no event texts, so the text function is null; progress goes out
        // through OnUpdate instead.
        MacaronManager::Initialize(nullptr, 0, MacaronMode::Mission, 0);
        // The tower mission grows by the macarons each destroy counts: 1, or 5 for a big one.
        MacaronManager::Instance()->OnUpdate = [this](int32_t counted) {
            Extensions::ActionExtension::SafeCall(
                model.MissionExcFunc,
                MissionMng::stMissionEventParam(MissionBase::EActionType::Macaron, static_cast<uint64_t>(counted)));
        };
    }
}

// The macaron-up boost's percent; 0 without that item.
int32_t ScenePuzzle::bigMacaronUp() const {
    if (!startRecord) {
        return 0;
    }
    // The first matching item decides and percentages are not added up: boosts of 10 and 20, in
    // that order, give 10.
    for (const auto& item : startRecord->Items) {
        if (item && item->EffectType() == PuzzleDefine::EPuzzleItem::eBigMacaronUp) {
            return item->GetMacaronUpEffect().AddMacaronPercent;
        }
    }
    return 0;
}

// A tutorial stage shows its help button, which opens the help of the step the board last showed.
void ScenePuzzle::setUpMissionHelp() {
    missionHelp = std::make_unique<PuzzleMissionTutorialView>();
    missionHelp->uiGameMain = gameMain;
    // Needs the tutorial board, so initModel calls this only after making it. The help view stays
    // owned by the scene, and the board borrows it.
    tutorialBoard->missionTutorialView = missionHelp.get();
    gameMain->OnHelpBtnFunc = [this] { missionHelp->OnClickHelp(); };
    gameMain->SetActiveTutorialHelpBtn(true);
}

// Chooses one of three openings: a normal play begins at once, a tutorial stage begins when its
// explanation ends, and the first tutorial skips begin and runs its own sequence below.
void ScenePuzzle::InitEnd() {
    if (isTutorialEnd()) {
        if (DataManager::Instance().Tutorial().IsTutorialStagePlaying && tutorialBoard) {
            // The buttons stay off while the explanation shows, and come back just before begin.
            presentation->SetBtnEnable(false, false);
            const auto mission = model.Missions.MusicMission();
            tutorialBoard->MissionTutorialBegin(mission ? mission->MissionId() : 0, [this] {
                presentation->SetBtnEnable(true, true);
                begin();
            });
        } else {
            begin();
        }
    } else {
        Timer::SetIsTimerUpdate(true);
        if (blockStopper) {
            blockStopper->SetActive(false);
        }
        // The first tutorial is in the main state before its ready-go animation, whereas a normal
        // play gets there only in openPlay.
        _State = E_GameState::eMain;
        UI::SceneChange::SetEnable(false, [self = Engine::Ref<ScenePuzzle>(this)] {
            if (!self) {
                return;
            }
            // The callbacks from here on can fire after the scene has gone, so each holds a
            // checked reference and does nothing once it is empty.
            self->routines.push_back(UtilityCoroutine::Run::WaitFunc(*self, PuzzleDefine::WaitForSkipDirection, [self] {
                if (self) {
                    self->presentation->PlayVoiceAndAnimation(self->voices.getAcbFileName(),
                                                              Sound::VoiceCuePreset::CvGameStart,
                                                              AnimStateReset::EMessageType::eStart, 0);
                }
            }));
            self->presentation->PlayDirectionAnimReadyGo(true, [self] {
                if (!self) {
                    return;
                }
                StageServices::PlayMusic(App::ClientData::Tutorial::TutorialStageId, Sound::PuzzleBGMType::BgmPuzzleNormal);
                BlockItem::SetEnableSDEffect(true);
                // The buttons stay off until the tutorial board reports back, and then come on
                // together with the help button.
                self->presentation->SetBtnEnable(false, false);
                if (self->tutorialBoard) {
                    self->tutorialBoard->TutorialBegin([self] {
                        if (self) {
                            self->presentation->SetBtnEnable(true, true);
                            self->presentation->SetHelpButtonInteractable(true);
                        }
                    });
                }
            });
        });
    }
    // Runs on all three routes, even while a normal play still waits for its directions; _State,
    // not this switch, tells whether play has opened.
    SetEnabled(true);
}

void ScenePuzzle::begin() {
    // Any state but eMain will do for the voices' check, which must answer no until openPlay.
    _State = E_GameState::eMax;
    const bool skip = skipSupportDirection();
    // The start voice waits for a different time depending on whether the support direction is
    // skipped.
    routines.push_back(UtilityCoroutine::Run::WaitFunc(
        *this, skip ? PuzzleDefine::WaitForSkipDirection : PuzzleDefine::WaitForNonSkipDirection, [this] {
            presentation->PlayVoiceAndAnimation(voices.getAcbFileName(), Sound::VoiceCuePreset::CvGameStart,
                                                AnimStateReset::EMessageType::eStart, 0);
        }));
    // Music and small-character effects wait for the animation's callback, while the routine
    // started below watches separately for the moment to open play.
    presentation->PlayDirectionAnimReadyGo(false, [this] {
        if (model.Music) {
            StageServices::PlayMusic(model.Music->Id(), Sound::PuzzleBGMType::BgmPuzzleNormal);
        }
        BlockItem::SetEnableSDEffect(true);
    });
    routines.push_back(StartRoutine(waitForStartDirection()));
}

// Holds play back until the opening direction is over, then plays the start sound and opens play
// one frame later.
Engine::Routine ScenePuzzle::waitForStartDirection() {
    if (skipSupportDirection()) {
        co_yield Engine::WaitWhile{[this] {
            const DirectionAnimController* direction = puzzleView ? puzzleView->GetDirectionAnimCom() : nullptr;
            // Without a view or a direction the condition is false at once, so a missing animation
            // cannot hold up the play.
            return direction && !direction->AnimEndFlg();
        }};
    } else {
        co_yield Engine::WaitUntil{[this] { return presentation->IsBeginSupportAnimEnd(); }};
    }
    StageServices::PlayPreset(Sound::MainPuzzle::SeGameStart);
    co_yield nullptr;
    openPlay();
}

// The point where a normal play becomes playable: touch, timer and buttons go on and the block
// stopper goes off before the state becomes eMain.
void ScenePuzzle::openPlay() {
    PuzzleTapManager::Instance().SetTouchEnable(TouchState::Game, true);
    Timer::SetIsTimerUpdate(true);
    presentation->SetBtnEnable(true, true);
    if (blockStopper) {
        blockStopper->SetActive(false);
    }
    _State = E_GameState::eMain;
    SupportSkillManager& support = SupportSkillManager::Instance();
    // Support skills tied to the start are checked first, then the ones that always apply, both
    // after the state has changed.
    support.UpdateBootConditions(Timing::eTimesByBegin, 0);
    support.UpdateBootConditions(Timing::eAlways, 0);
    presentation->SetHelpButtonInteractable(true);
}

void ScenePuzzle::registerMemberSounds() const {
    if (isTutorialEnd()) {
        if (model.Helper) {
            SoundManager::RegisterVoice(model.Helper->MemberId());
        }
        if (board) {
            for (int32_t id : board->GetUsedMemberIdArray()) {
                SoundManager::RegisterVoice(id);
            }
        }
        SoundManager::RegisterActiveCrossVoice();
    } else {
        // Walks the ids from the first to the last tutorial member, both included, so those ids
        // must stay in one unbroken run.
        for (int32_t id = PuzzleDefine::TutorialMemberIdSorvi; id <= PuzzleDefine::TutorialMemberIdEssany; ++id) {
            SoundManager::RegisterVoice(id);
        }
    }
    if (specialSkill) {
        SoundManager::RegisterSPSkill(specialSkill->Id());
    }
}

// --- tear-down ---

ScenePuzzle::ScenePuzzle() = default;
// A unique_ptr member needs its full type where the destructor is defined, and the includes above
// supply those types.
ScenePuzzle::~ScenePuzzle() = default;

// Takes the play down, starting with what could still call into the scene, and ending with the
// base class.
void ScenePuzzle::OnDestroy() {
    // Comes first, so that no waiting routine wakes up on a scene that is partly taken down.
    StopAllRoutines();
    Engine::Application::PauseChanged().Disconnect(pauseListener);
    Engine::Application::FocusChanged().Disconnect(focusListener);
    // Null when the scene is destroyed before init made it; the unlock timer is also missing when
    // init turned a foreign record away.
    if (presentation) {
        presentation->Dispose();
    }
    model.Dispose();
    if (unlockTimer) {
        unlockTimer->Dispose();
    }
    if (Engine::Ref<CardSkillManager> cards = CardSkillManager::Instance()) {
        cards->Dispose();
    }
    ScenePuzzleObjectManager::Destroy();
    if (MacaronManager::Instance()) {
        MacaronManager::Dispose();
    }
    // The pools outlive the scene: they must not keep its objects.
    ChainEffectManager::Instance().OnDestroy();
    // The root belongs to this scene, so the pointer must not stay behind in a manager that the
    // next play uses too.
    ChainEffectManager::Instance().effectRoot = nullptr;
    ExtraEffectManager::Instance().OnDestroy();
    ExtraEffectManager::Instance().effectRoot = nullptr;
    Engine::Input::SetMultiTouchEnabled(false);
    if (model.Music) {
        const bool tutorialStage = !isTutorialEnd() || model.Music->Id() == App::ClientData::Tutorial::TutorialMissionStageId;
        SoundManager::DelayRemoveMusic(tutorialStage ? App::ClientData::Tutorial::TutorialStageId : model.Music->Id());
    }
    if (specialSkill) {
        SoundManager::RegisterSPSkill(specialSkill->Id());
    }
    // The base goes last, after the steps above have finished with the scene's own members.
    SceneBaseController::OnDestroy();
}

}  // namespace Brevant::Scenes::Puzzle

/*
 * Turns stage events into what the player sees: values go to the heads-up display, effects to the
 * effect manager, and links between pieces to a pool of line objects. Init comes first, because it
 * passes on the game mode and caches the unit and direction controller that later calls read.
 * Picture loads end in callbacks that test their target again before touching it. The chain tiers
 * built by SetPuzzleParam feed score effects, lines and outlines alike. Directions run as
 * coroutines that report their end through an action, which is also run when the direction cannot
 * be played.
 */
#include "puzzle/view/ScenePuzzleView.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/physics/BoxShape.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "player/Member.h"
#include "player/prefs/GameOption.h"
#include "player/skills/SkillViewerMode.h"
#include "player/teams/Unit.h"
#include "storage/kvs/KvsManager.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/math/MyMathAtan.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/effects/AnimStateSupportMember.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "puzzle/view/effects/StageBgView.h"
#include "puzzle/view/hud/UIPuzzle.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Converts the arctangent's radians to the degrees that placeTrigger gives to the rotation.
constexpr float kDegreesPerRadian = 57.29578f;
// Light spheres reach their meter in this time.
constexpr float kSphereFlightTime = 1.0f;
// The line sits this far in front of the pieces it joins.
constexpr float kLineInFront = 1.0f;
constexpr int kLineSortingOrder = 99;

// Default for loadEventPicture. Without an asset manager it returns and never calls onLoad, so
// callers must not rely on the callback to carry on.
void loadFromAssetManager(int32_t eventId, std::function<void(const std::shared_ptr<Engine::Sprite>&)> onLoad) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    assets->PuzzleEvent()->LoadSprite(static_cast<std::int64_t>(eventId), std::move(onLoad));
}

// Default for loadSdCharaPicture, with the same rule: no asset manager means no callback, and the
// character simply keeps its picture.
void loadSdCharaFromAssetManager(int32_t memberId,
                                 std::function<void(const std::shared_ptr<Engine::Sprite>&)> onLoad) {
    Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    assets->SDCharaImage()->LoadSprite(static_cast<std::int64_t>(memberId), std::move(onLoad));
}

// A smaller z is nearer to the viewer here, so a piece at z 0 gets its line at z -1.
Engine::Vec3 inFront(Engine::Vec3 position) { return {position.x, position.y, position.z - kLineInFront}; }

}  // namespace

// The two loaders are stored as replaceable function members, so their users test them for being
// empty before each load.
ScenePuzzleView::ScenePuzzleView()
    : loadEventPicture(&loadFromAssetManager), loadSdCharaPicture(&loadSdCharaFromAssetManager) {
    // Reserving up front keeps the entries from being moved while the pool grows up to this
    // capacity. Beyond it a push may move them, so a LineData reference must not be kept across
    // addLine.
    _lineDataList.reserve(kLinePoolCapacity);
}

void ScenePuzzleView::SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table) {
    // The tiers are read from the table before the pointer is moved away on the next step. A null
    // table gives default tiers, and ChainEffectEmit then sends sizes of 0.
    tiers_ = table ? ChainLevelTiers::From(*table, PuzzleParameter::DefaultName) : ChainLevelTiers();
    puzzleParam = std::move(table);
}

// --- set-up ---

void ScenePuzzleView::Init(const InitArgs& args) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->Init();
        effects->InitEventExplosion(args.gameMode);
    }
    // The display remembers the mode; SetFeverMode later reads it back from there rather than from
    // a copy in this class.
    _mainUI->SetGameModeType(args.gameMode);
    _mainUI->Init(args.stageType);
    // Activating the object undoes an earlier HideDirectionAnim. The controller is cached here
    // because the direction methods reset its end flag before they play.
    if (Engine::SceneObject* direction = _DirectionAnimator.Get()) {
        direction->SetActive(true);
        directionAnimCom = direction->GetComponent<DirectionAnimController>();
    }
    setMissionArea(args);
    // Runs after setMissionArea, so that an unfinished tutorial hides the area whatever the game
    // mode has just put there.
    if (!StageServices::IsTutorialEnd()) {
        _mainUI->HydeMissionArea();
    }
    // A bomb count that differs from the standard one is taken as the sign that the chain item is
    // in use. The flag goes into each AdjustedCount call, so it shifts the tiers of scores, lines
    // and outlines together.
    _isChainItemUse = PuzzleOptions::Current().EnableBombCreateNum() != BlockDefine::BombCreateChain;
    _mainUI->SetMusicData(args.music);
    // Combo and fever meter are set to zero explicitly, so the display does not start with
    // leftover values.
    UpdateComboCount(0);
    UpdateFeverMeater(0.0f, false);
    _mainUI->SetIntaractableUIButton(true);
    if (AnimStartDirectionSupport* lineUp = _suportAnimator.Get()) {
        lineUp->SetIconImage(args.unit, args.helper);
    }
    // Kept for later: leaderMemberId and the cross-voice reaction look up the leader and supports
    // through it, and both cope with a null unit.
    unit_ = args.unit;
    if (StageBgView* background = _stageBg.Get()) {
        background->Load(args.music);
        // The effect layer is loaded for the bonus stage alone; SetFeverMode repeats this mode
        // test before it animates that layer.
        if (args.gameMode == GameMode::MacaronBonusStage) {
            background->LoadEffect(args.music);
        }
    }
}

void ScenePuzzleView::setMissionArea(const InitArgs& args) {
    // Lists the modes without a default branch, so compilers that check enum switches can point
    // out a newly added mode. None leaves the area as it stands.
    switch (args.gameMode) {
        case GameMode::Macaron:
            showEventPicture(args.macaronEventId);
            break;
        // The bonus stage shows its own mission panel in place of the ordinary mission area.
        case GameMode::MacaronBonusStage:
            showEventPicture(args.macaronEventId);
            _mainUI->HydeMissionArea();
            _mainUI->SetActiveMacaronBonusMission(true);
            break;
        case GameMode::ScoreAttack:
            _mainUI->HydeMissionArea();
            break;
        case GameMode::Tower:
        case GameMode::Mission:
        case GameMode::Secret:
        case GameMode::Extra:
            showMissionArea(args);
            break;
        case GameMode::None:
            break;
    }
}

// A cleared mission, or one whose member limitation the team does not meet, is not shown.
void ScenePuzzleView::showMissionArea(const InitArgs& args) {
    // Without an item the area is left untouched, which differs from the hiding done below for an
    // item that must not be shown.
    if (!args.missionItem) {
        return;
    }
    // The limitation test has to exist and return true. An empty function counts as not met, so
    // the area is hidden in that case too.
    if (!args.missionItemCleared && args.isSatisfyLimitation && args.isSatisfyLimitation()) {
        _mainUI->UpdateMissionDisp(args.missionItem, true, args.memberIds, args.targetMemberIds);
    } else {
        _mainUI->HydeMissionArea();
    }
}

void ScenePuzzleView::showEventPicture(int32_t eventId) {
    if (!loadEventPicture) {
        return;
    }
    // The callback captures the display's Ref and not this view, so it does not depend on the view
    // when the load ends. A null picture leaves the mission area unchanged.
    loadEventPicture(eventId, [main = _mainUI](const std::shared_ptr<Engine::Sprite>& picture) {
        if (picture && main) {
            main->SetFreeImageForMissionArea(picture, 0);
        }
    });
}

void ScenePuzzleView::SetLeaderTypeSprite(int32_t memberId) { _mainUI->SetLeaderSpriteForSkillBtn(memberId); }

void ScenePuzzleView::SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId,
                                         int32_t support2MemberId) {
    // The call is recorded before any early return, so the record also holds requests that had no
    // visible result. The other recorded methods follow the same order.
    calls_.Add("SetSuppoCharaImage", support1Group, support2Group, support1MemberId, support2MemberId);
    if (App::ClientData::SkillViewerMode::Current().on) {
        return;
    }
    const Engine::Ref<ScenePuzzleView> view(this);
    // Shared by both supports: hand is the member function that puts the picture into the right
    // slot. This lambda may use the bare this pointer because it runs only inside this method; the
    // load callback within it may run later and so takes the Ref.
    const auto load = [this, view](int32_t memberId, void (AnimStateSupportMember::*hand)(
                                                         const std::shared_ptr<Engine::Sprite>&) const) {
        // A member id of -1 stands for an empty support slot, whose picture is not requested.
        if (memberId == -1 || !loadSdCharaPicture) {
            return;
        }
        loadSdCharaPicture(memberId, [view, hand](const std::shared_ptr<Engine::Sprite>& picture) {
            // The view and its icons are looked up when the picture arrives, so a load that ends
            // after either has gone is dropped.
            ScenePuzzleView* self = view.Get();
            if (const AnimStateSupportMember* icons = self ? self->supportIconObj.Get() : nullptr) {
                (icons->*hand)(picture);
            }
        });
    };
    load(support1MemberId, &AnimStateSupportMember::SetUICharaSuppo1);
    load(support2MemberId, &AnimStateSupportMember::SetUICharaSuppo2);
    // The frames depend only on the groups, so they are set at once without waiting for the
    // pictures.
    if (const AnimStateSupportMember* icons = supportIconObj.Get()) {
        icons->SetUIFrame(support1Group, support2Group);
    }
}

void ScenePuzzleView::SetMemberToSupportSkillUI(const App::ClientData::Unit* unit,
                                                const App::ClientData::Helper* helper) {
    UISupportSkill* strip = _supportSkillUI.Get();
    // Init takes the unit by reference, hence the test for null. The helper is passed on as a
    // pointer, untested.
    if (strip && unit) {
        strip->Init(*unit, helper);
    }
}

// --- effects ---

void ScenePuzzleView::EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                                 const Action& didAct) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    effects->CreateEffect(effect, position, parent, bySkill, didAct);
    // A macaron explosion has a second part: a light sphere leaves from the same point towards the
    // bonus gauge.
    if (effect == E_Effect::macaronExplosion) {
        LightMacaronBonusEffectEmit(position);
    }
}

void ScenePuzzleView::LightMacaronBonusEffectEmit(Engine::Vec3 position) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    // The sphere gets the gauge's position as it is at the moment of emission, and a flight time
    // of one second.
    effects->CreateEffect(E_Effect::eLightSphereMacaronBonus, position, _lightMacaronBonusGuageTrans->Position(),
                          kSphereFlightTime, 0.0f);
}

void ScenePuzzleView::LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    // The comparison is strict: erasing exactly EnableCoinEfxCount pieces still gives the small
    // sphere, one more gives the large one.
    const bool large = erased > BlockDefine::EnableCoinEfxCount;
    // The leader's sphere flies to the centre target even in fever. Spheres of other pieces are
    // left out while fever runs, using the flag that SetFeverMode stored.
    if (isLeader) {
        effects->CreateEffect(large ? E_Effect::eLightSphereCenter2 : E_Effect::eLightSphereCenter, position,
                              _lightSphereCenterTrans->Position(), kSphereFlightTime, 0.0f);
    } else if (!_isFever) {
        effects->CreateEffect(large ? E_Effect::eLightSphere2 : E_Effect::eLightSphere, position,
                              _lightSphereTrans->Position(), kSphereFlightTime, 0.0f);
    }
}

void ScenePuzzleView::CoinEffectEmit(Engine::Vec3 position) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->CreateEffect(E_Effect::eCoinGet, position, nullptr, false, nullptr);
    }
}

void ScenePuzzleView::CreateScoreDirection(const ScoreParam& param) {
    // The choice follows the flag inside the score itself, not _isFever, so a score counts under
    // the mode it was made in. In fever the value update sits between switching the appointment on
    // and off again, and that bracket has to stay around both the effect and the value.
    if (param.isFever) {
        _mainUI->UpdateFeverScoreApointment(true);
        ChainEffectEmit(E_Effect::eScore, param);
        _mainUI->UpdateFeverScoreValue(param.score);
        _mainUI->UpdateFeverScoreApointment(false);
    } else {
        ChainEffectEmit(E_Effect::eScore, param);
        _mainUI->UpdateScoreCounter(param.score, param.delCount);
    }
}

void ScenePuzzleView::ChainEffectEmit(E_Effect effect, const ScoreParam& param) {
    EffectManager* effects = _effectManager.Get();
    if (!effects) {
        return;
    }
    // The level comes from the adjusted piece count, not the raw one, so the chain item shifts
    // score effects as it shifts the lines.
    const int32_t level = tiers_.ScoreLevel(calcChainCountBySkillAndItem(param.delCount));
    int32_t chainSize = 0;
    int32_t scoreSize = 0;
    // Without a table the effect is still created, with both sizes at 0. With one, level indexes
    // the rows unchecked, so the table needs a row for every level ScoreLevel can return.
    if (puzzleParam) {
        const auto& row = puzzleParam->ChainLevelParams[static_cast<size_t>(level)];
        chainSize = row.chainSize;
        scoreSize = row.scoreSize;
    }
    effects->CreateScoreEffect(effect, param, level, chainSize, scoreSize);
}

void ScenePuzzleView::EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) {
    // The cut-in calls back at its own end, or at once when its objects failed to load; a timer here
    // would cut a long cut-in short.
    if (EffectManager* effects = _effectManager.Get()) {
        effects->CreateSKillBootEffect(E_Effect::eSKillBoot, type, {}, level, didAct);
        return;
    }
    // With no effect manager there is no cut-in to wait for, so the action runs at once and a
    // caller that waits for it can go on.
    Extensions::ActionExtension::SafeCall(didAct);
}

void ScenePuzzleView::DisplaySkillName(const std::string& text) {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->DisplaySkillName(text);
    }
}

void ScenePuzzleView::HideSkillName() {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->HideSkillName();
    }
}

void ScenePuzzleView::PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) {
    EffectManager* effects = _effectManager.Get();
    // A false result is taken to mean that the intro did not start, so the end is reported from
    // here. After true the manager owns that duty; calling the action here as well would report
    // the end twice.
    if (!effects || !effects->PlaySpecialSkill(type, level, onEndIntro)) {
        Extensions::ActionExtension::SafeCall(onEndIntro);
    }
}

// --- forwards ---

void ScenePuzzleView::SetTimerValue(float rate, float fullTime) { _mainUI->UpdateTimerValue(rate, fullTime); }

void ScenePuzzleView::SetTutorialButtonInteractable(float rate, float fullTime) {
    // True when less than one unit of time is left, since rate times fullTime is then below 1.
    // With a fullTime of 60 the limit is about 0.0167: a rate of 0.01 switches the button off,
    // 0.02 does nothing. No branch switches it on again.
    if (rate < 1.0f / fullTime) {
        _mainUI->SetTutorialButtonInteractable(false);
    }
}

void ScenePuzzleView::UpdateFeverMeater(float value, bool isFever) { _mainUI->UpdateFeverMeater(value, isFever); }

void ScenePuzzleView::UpdateSkillMeater(float value, int64_t maximum) { _mainUI->UpdateSkillMeater(value, maximum); }

void ScenePuzzleView::UpdateCoins(int32_t coins) { _mainUI->UpdateCoinCounter(coins); }

void ScenePuzzleView::UpdateComboCount(int32_t combo) { _mainUI->UpdateComboCounter(combo); }

void ScenePuzzleView::UpdateMissionDisp(const MissionItemBase* item) {
    // A null item keeps the last mission on display. The update sends false and empty member
    // lists, where showMissionArea sends true and the real lists when the mission is first shown.
    if (item) {
        _mainUI->UpdateMissionDisp(item, false, {}, {});
    }
}

void ScenePuzzleView::SetFeverMode(bool isFever) {
    // Stored for LightSphereEffectEmit, which holds back the spheres of non-leader pieces while
    // this is true.
    _isFever = isFever;
    _mainUI->ShowFeverLight(isFever, nullptr);
    if (UIPuzzle* board = _puzzleUI.Get()) {
        board->SetFeverMode(isFever);
    }
    if (StageBgView* background = _stageBg.Get()) {
        // One state number serves both the background and its effect layer, so the two change
        // together.
        const auto state = static_cast<int32_t>(isFever ? StageBgView::AnimationState::ShowTime
                                                        : StageBgView::AnimationState::Normal);
        background->SetAnimation(state);
        // Only this mode had its effect layer loaded in Init, so the others skip the second
        // animation.
        if (_mainUI->GameModeType() == GameMode::MacaronBonusStage) {
            background->SetAnimationEffect(state);
        }
    }
}

void ScenePuzzleView::ShowTimeUpLight(float remainingSeconds) {
    // The frame is on from 0 up to but not including 5: 4.9 shows it, while 5.0 and -0.1 do not.
    // The time is passed on in either case.
    _mainUI->ShowTiemUpFrame(remainingSeconds >= 0.0f && remainingSeconds < 5.0f, remainingSeconds);
}

void ScenePuzzleView::HideCountdown() { _mainUI->HideCountdown(); }

void ScenePuzzleView::SetActiveEncoreButton(bool active) { _mainUI->SetActiveEncoreBtn(active); }

void ScenePuzzleView::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) {
    _mainUI->SetFreeTextForMissionArea(text, anchor, fontSize, false);
}

void ScenePuzzleView::SwitchUIColorDark(bool dark) { _mainUI->SwitchUIColor(dark); }

void ScenePuzzleView::SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition,
                                                 UISupportSkill::AnimationState state) {
    if (UISupportSkill* strip = _supportSkillUI.Get()) {
        strip->SetAnimation(iconPosition, displayPosition, state);
    }
}

void ScenePuzzleView::PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) {
    if (UISupportSkill* strip = _supportSkillUI.Get()) {
        strip->MovePosition(iconPosition, displayPosition);
    }
}

void ScenePuzzleView::PlayAnimMacaronGuageMax() {
    if (StageBgView* background = _stageBg.Get()) {
        background->SetAnimationEffect(static_cast<int32_t>(StageBgView::AnimationStateEffect::GuageMax));
    }
}

bool ScenePuzzleView::IsBeginSupportAnimEnd() const {
    const AnimStartDirectionSupport* lineUp = _suportAnimator.Get();
    // A missing line-up counts as finished; otherwise a caller that polls for the end would wait
    // for something that never plays.
    return !lineUp || lineUp->IsAnimEnd();
}

void ScenePuzzleView::OnBtnSkill(const Action& onEnd) {
    // Nothing is played for the button here, so the end is reported within the same call, provided
    // an action was given.
    if (onEnd) {
        onEnd();
    }
}

// The line objects stay: they go with the scene.
void ScenePuzzleView::Dispose() {
    if (EffectManager* effects = _effectManager.Get()) {
        effects->Dispose();
    }
    // Drops only the records of the lines. DeleteChainLine is the method that destroys the objects
    // as well.
    _lineDataList.clear();
    if (UIGameMain* main = _mainUI.Get()) {
        // Releases the pause function together with whatever it captured, so the display cannot
        // call it after this point.
        main->PuzzlePauseFunc = nullptr;
    }
}

// --- directions and the small character ---

// --- directions and the small character ---

namespace {

constexpr const char* kAnimSkip = "animSkip";
constexpr const char* kAnimSkipStart = "animSkipStart";
// These texts are looked up by name in the animator, so their spelling has to match the parameters
// in the content exactly.
constexpr const char* kLastBonus = "LastBouns";

const char* messageName(AnimStateReset::EMessageType message) {
    using Message = AnimStateReset::EMessageType;
    // There is no default branch, which lets compilers warn when a new message has no name. The
    // "?" after the switch covers a value outside the enum.
    switch (message) {
        case Message::eStart: return "eStart";
        case Message::eFin: return "eFin";
        case Message::eShowTime: return "eShowTime";
        case Message::eClear: return "eClear";
        case Message::eChain: return "eChain";
        case Message::eCombo: return "eCombo";
        case Message::eScore: return "eScore";
        case Message::eGold: return "eGold";
        case Message::eCount: return "eCount";
        case Message::eNon: return "eNon";
    }
    return "?";
}

bool isSkillViewer() {
    return App::ClientData::SkillViewerMode::Current().on;
}

// The length of the controller's first clip; none, no wait.
float firstClipLength(const Engine::StateAnimator& animator) {
    // Goes through layers and their states in stored order and skips states without a clip. The
    // result is therefore the first clip listed, which need not be the one now playing.
    if (const auto& graph = animator.Graph()) {
        for (const auto& layer : graph->Layers()) {
            for (const Engine::AnimatorState& state : layer.source.states) {
                if (state.clip) {
                    return state.clip->Length();
                }
            }
        }
    }
    return 0.0f;
}

}  // namespace

// Looked up afresh on each call and null once the object is gone, which is why directionRoutine
// can ask again after every frame.
Engine::StateAnimator* ScenePuzzleView::directionAnimator() const {
    Engine::SceneObject* direction = _DirectionAnimator.Get();
    return direction ? direction->GetComponent<Engine::StateAnimator>() : nullptr;
}

int32_t ScenePuzzleView::leaderMemberId() const {
    const App::ClientData::Member* leader = unit_ ? unit_->Leader() : nullptr;
    // Gives 0 when there is no unit or no leader. PlaySdCharAnim takes 0 as a request for the
    // leader, so a 0 from here goes on to the loader unchanged.
    return leader ? leader->MemberId() : 0;
}

void ScenePuzzleView::PlayDirectionAnimReadyGo(bool isEncore, const Action& onEnd) {
    calls_.Add("PlayDirectionAnimReadyGo", isEncore, static_cast<bool>(onEnd));
    if (DirectionAnimController* flag = directionAnimCom.Get()) {
        flag->ResetAnimEndFlg();
    }
    // An encore skips the support line-up by itself, and the saved option is then not read at all.
    const bool skip = isEncore || Core::Manager::KvsManager::Instance()
                                      .SafeGetDataSync<App::ClientData::Prefs::GameOption>()
                                      .SkipSupportDirection;
    Engine::StateAnimator* animator = directionAnimator();
    if (animator) {
        // The skip choice is set before the start flag further down, so the animator already knows
        // which way to go when it is told to start.
        animator->SetBool(kAnimSkip, skip);
    }
    if (!skip) {
        if (AnimStartDirectionSupport* lineUp = _suportAnimator.Get()) {
            lineUp->SupportSkillStartAnim();
        }
    }
    if (animator) {
        animator->SetBool(kAnimSkipStart, true);
    }
    // The action travels with the routine and runs when the state has finished, or at once if the
    // state cannot be found.
    StartRoutine(directionRoutine("direction_ready", onEnd));
}

void ScenePuzzleView::PlayDirectionAnimTimeUp(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimTimeUp", static_cast<bool>(onEnd));
    StartRoutine(directionRoutine("direction_timeup", onEnd));
}

void ScenePuzzleView::PlayDirectionAnimLastBonus(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimLastBonus", static_cast<bool>(onEnd));
    StartRoutine(directionRoutine("direction_lastbonus", onEnd));
}

void ScenePuzzleView::HideDirectionAnim() {
    if (Engine::SceneObject* direction = _DirectionAnimator.Get()) {
        // The object stays inactive until something activates it again, as Init does.
        direction->SetActive(false);
    }
}

// Name and action are taken by value on purpose: the coroutine goes on after its caller has
// returned, and references would dangle after the first yield.
Engine::Routine ScenePuzzleView::directionRoutine(std::string stateName, Action onEnd) {
    const int32_t state = Engine::NameHash(stateName);
    Engine::StateAnimator* animator = directionAnimator();
    // A direction the content lacks must not hold the stage forever.
    if (!animator || !animator->Graph() || animator->Graph()->StateIndex(0, state) < 0) {
        ::Debug::LogError("ScenePuzzleView: the direction has no state " + stateName);
        // The failure is logged, but the end is still reported, so the stage moves on without the
        // direction.
        Extensions::ActionExtension::SafeCall(onEnd);
        co_return;
    }
    if (DirectionAnimController* flag = directionAnimCom.Get()) {
        flag->ResetAnimEndFlg();
    }
    // The very first direction is not forced to its start; the animator is left to reach the state
    // by its own transitions, and the loop below waits for that. Later directions are started
    // directly at time 0.
    if (!_isFirstBoot) {
        animator->Play(state, 0, 0.0f);
    }
    _isFirstBoot = false;
    // One frame passes before the first look at the animator, so that the state just asked for can
    // take effect.
    co_yield nullptr;
    for (;;) {
        // Fetched again after each yield because the object may go away in between. The loop then
        // ends and the action still runs.
        animator = directionAnimator();
        if (!animator) {
            break;
        }
        const Engine::AnimatorStateInfo current = animator->GetCurrentState(0);
        // Both parts are needed: the name keeps another state's finished clip from ending the
        // wait, and a normalized time of 1 marks one full run, 0.5 being half way. The state has
        // to remain current until that is seen, or the loop keeps waiting.
        if (current.shortNameHash == state && current.normalizedTime >= 1.0f) {
            break;
        }
        co_yield nullptr;
    }
    Extensions::ActionExtension::SafeCall(onEnd);
}

void ScenePuzzleView::LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) {
    calls_.Add("LastBonusSpotAnimation", picture != nullptr, static_cast<bool>(onEnd));
    Engine::StateAnimator* spot = _lastBonusAnim.Get();
    // The picture is set only while the flag is still off. A repeated call keeps the first
    // picture, yet waits and reports its end like the first.
    if (spot && !spot->GetBool(kLastBonus)) {
        if (Engine::ImageWidget* image = _lastBonusCharSprite.Get()) {
            image->SetSprite(picture);
        }
        spot->SetBool(kLastBonus, true);
    }
    // Waits for the length of the first clip. With no animator the wait is 0, and the action is
    // still handed over.
    UtilityCoroutine::Run::WaitFunc(*this, onEnd, spot ? firstClipLength(*spot) : 0.0f);
}

void ScenePuzzleView::PlayVoiceAndAnimation(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                                            AnimStateReset::EMessageType message, int32_t memberId) {
    calls_.Add("PlayVoiceAndAnimation", cue, message, memberId);
    // A request made while a voice or either kind of reaction is running is dropped, not queued,
    // so lines do not talk over each other.
    if (StageServices::IsPlayingVoice() || isPlayingNormal() || isPlayingCrossVoice()) {
        return;
    }
    // Holds only the requests that passed the test above, whereas calls_ has the dropped ones too.
    played_.push_back({voiceBank, cue, message, memberId});
    StageServices::PlayPuzzleVoice(voiceBank, cue, -1);
    PlaySdCharAnim(message, memberId, false);
}

void ScenePuzzleView::PlaySdCharAnim(AnimStateReset::EMessageType message, int32_t memberId, bool forced) {
    calls_.Add("PlaySdCharAnim", message, memberId, forced);
    // Member id 0 means the leader of the current unit.
    const int32_t member = memberId == 0 ? leaderMemberId() : memberId;
    ::Debug::Log(std::string("PlaySdCharAnim Start >>> ") + messageName(message));
    SetSdCharImage(member, message, forced);
}

void ScenePuzzleView::SetSdCharImage(int32_t memberId, AnimStateReset::EMessageType message, bool forced) {
    if (isSkillViewer() || !loadSdCharaPicture) {
        return;
    }
    // The load may end later, so the character is looked up inside the callback, and message and
    // forced are copied into it.
    loadSdCharaPicture(memberId, [view = Engine::Ref<ScenePuzzleView>(this), message,
                                  forced](const std::shared_ptr<Engine::Sprite>& picture) {
        ScenePuzzleView* self = view.Get();
        AnimStateReset* chara = self ? self->_sdCharObj.Get() : nullptr;
        if (!chara) {
            return;
        }
        // The forced path switches the animation type before it sets picture and message, the
        // reverse of the normal path below. The two orders are not interchangeable.
        if (forced) {
            chara->SetSdAnim(AnimStateReset::ESdAnimType::NormalEnforcement);
            chara->SetSdImage(picture);
            chara->SetMessage(message);
            return;
        }
        // Picture and message first: both are refused once the reaction plays.
        chara->SetSdImage(picture);
        chara->SetMessage(message);
        chara->SetSdAnim(AnimStateReset::ESdAnimType::NormalComment);
    });
}

void ScenePuzzleView::PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) {
    calls_.Add("PlaySdCharCrossVoiceAnim", subPosition, memberId);
    const App::ClientData::Member* support = nullptr;
    int32_t partner = 0;
    // Position 3 brings its partner in memberId. Positions 1 and 2 take the partner from the unit
    // and ignore memberId, and other positions do nothing.
    switch (subPosition) {
        case 3:
            partner = memberId;
            break;
        case 2:
            support = unit_ ? unit_->Support2() : nullptr;
            break;
        case 1:
            support = unit_ ? unit_->Support1() : nullptr;
            break;
        default:
            return;
    }
    // Position 2 without a second support ends here, as nobody can answer. Position 3 also has a
    // null support but carries on, because its partner was set in the switch.
    if (support) {
        partner = support->MemberId();
    } else if (subPosition != 3) {
        return;
    }
    SetSdCharImageCrossVoice(leaderMemberId(), partner);
}

void ScenePuzzleView::SetSdCharImageCrossVoice(int32_t leaderMemberId, int32_t partnerMemberId) {
    if (isSkillViewer() || !loadSdCharaPicture) {
        return;
    }
    const Engine::Ref<ScenePuzzleView> view(this);
    // The pictures are loaded one after the other, leader first, and the reaction starts only when
    // the second load has reported. The leader's picture is kept alive by the inner callback until
    // then.
    loadSdCharaPicture(leaderMemberId, [view, partnerMemberId](const std::shared_ptr<Engine::Sprite>& leader) {
        ScenePuzzleView* self = view.Get();
        // The loader is a replaceable member, so it is tested again before the second load.
        if (!self || !self->loadSdCharaPicture) {
            return;
        }
        self->loadSdCharaPicture(partnerMemberId, [view, leader](const std::shared_ptr<Engine::Sprite>& partner) {
            ScenePuzzleView* viewNow = view.Get();
            AnimStateReset* chara = viewNow ? viewNow->_sdCharObj.Get() : nullptr;
            if (!chara) {
                return;
            }
            // Both pictures are in place before the animation starts, as in the normal reaction.
            chara->SetSdImageCrossVoice(leader, partner);
            chara->SetSdAnim(AnimStateReset::ESdAnimType::CrossVoice);
        });
    });
}

bool ScenePuzzleView::isPlayingNormal() const {
    const AnimStateReset* chara = _sdCharObj.Get();
    // A missing character counts as not playing, so it never blocks PlayVoiceAndAnimation. The
    // cross-voice test below works the same way.
    return chara && chara->isPlayingNormal();
}

bool ScenePuzzleView::isPlayingCrossVoice() const {
    const AnimStateReset* chara = _sdCharObj.Get();
    return chara && chara->isPlayingCrossVoice();
}

void ScenePuzzleView::SetSupportSkillSdCharaAnimation(int32_t position, UISupportSkill::AnimationState state) {
    calls_.Add("SetSupportSkillSdCharaAnimation", position, state);
    if (const AnimStateSupportMember* icons = supportIconObj.Get()) {
        // The icons take state first and position second, the opposite of this method's own order.
        icons->SetAnim(state, position);
    }
}

// --- links and outlines ---

int32_t ScenePuzzleView::calcChainCountBySkillAndItem(int32_t pieces) const {
    // The drawing passes make the same adjustment themselves, reading the bomb count once for all
    // groups. A change to the rule has to reach them as well, or lines and outlines would disagree
    // with the score level.
    return tiers_.AdjustedCount(pieces, _isChainItemUse, PuzzleOptions::Current().EnableBombCreateNum());
}

float ScenePuzzleView::getLineTexPos(int32_t pieces) const {
    // The path is raw pieces, adjusted count, tier, then place in the texture. Lines and outlines
    // share the first step but have separate tier lookups.
    return ChainLevelTiers::TexPos(tiers_.LineTier(calcChainCountBySkillAndItem(pieces)));
}

float ScenePuzzleView::getEdgeLineTexPos(int32_t pieces) const {
    return ChainLevelTiers::TexPos(tiers_.EdgeTexTier(calcChainCountBySkillAndItem(pieces)));
}

float ScenePuzzleView::getEdgeLineSize(int32_t pieces) const {
    // The width of an outline has its own tier, apart from the one that picks its texture.
    return ChainLevelTiers::Size(tiers_.EdgeSizeTier(calcChainCountBySkillAndItem(pieces)));
}

// Adds one line to the end of the pool. linkIndex is used only in the object's name; it counts
// links within a group, so names can repeat across groups.
LineData& ScenePuzzleView::addLine(int32_t linkIndex) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Line_" + std::to_string(linkIndex));
    auto* line = object->AddComponent<Engine::WorldLine>();
    line->SetSharedMaterial(_lineMaterial);
    line->SetSortingOrder(kLineSortingOrder);
    line->SetUseWorldSpace(true);
    // Two points are created now because layLine later overwrites points 0 and 1 one by one.
    line->SetPositions({{}, {}});
    object->GetTransform()->SetParent(_lineObjTrans.Get(), false);
    object->SetLayerByName(Define::GameDefine::Layer::Line);
    object->SetTag(std::string(Define::GameDefine::Tag::BlockLine));
    auto* trigger = object->AddComponent<Engine::BoxShape>();
    trigger->SetTrigger(true);
    // No end point equals the unset one, so a new line always has its node and trigger placed.
    const float unset = std::numeric_limits<float>::quiet_NaN();
    // Colour and width are read from the new line, so layLine's first comparison is with what the
    // line really has. The last value is true only if line and trigger are both enabled, which
    // lets layLine switch on whatever is still off.
    _lineDataList.push_back({line, trigger, object->GetTransform(), {unset, unset, unset}, {unset, unset, unset},
                             line->StartColor(), line->StartWidth(), false,
                             line->Enabled() && trigger->Enabled()});
    // Kept equal to the pool's size, as DrawChainLine compares against it to decide between
    // reusing and adding.
    countLineRender = static_cast<int32_t>(_lineDataList.size());
    return _lineDataList.back();
}

void ScenePuzzleView::layLine(LineData& entry, const BlockLine& link, const LinkLook& look) {
    // Both ends of the link are read without a test, so a link that is drawn must have its two
    // pieces.
    const Engine::Vec3 a = inFront(link.ElementA->Position());
    const Engine::Vec3 b = inFront(link.ElementB->Position());
    if (entry.drawnWidth != look.width) {
        entry.lineRender->SetStartWidth(look.width);
        entry.lineRender->SetEndWidth(look.width);
        entry.drawnWidth = look.width;
    }
    // Most links lie still from frame to frame; one whose ends stayed keeps its fade, node and trigger.
    const bool endsStayed = entry.drawnA == a && entry.drawnB == b;
    // The colour can stay only if it was worked out for these very ends and the texture place,
    // held in the red channel, is the same.
    const bool colourStayed = endsStayed && entry.colourFollowsEnds && entry.drawnColor.r == look.texPos;
    if (look.recolour && !colourStayed) {
        // The fade drops with the link's length and is clamped to 0 to 1. If factor times length
        // is 0.8 or less it is 1, at 1.3 it is 0.5, and from 1.8 on it is 0.
        const float fade = std::clamp(1.8f - BlockDefine::BlockLineLengthFactor * (b - a).Magnitude(), 0.0f, 1.0f);
        // The channels carry data instead of a tint: red holds the place in the texture and green
        // the fade.
        const Engine::Color color{look.texPos, fade, 0.0f, 0.0f};
        if (!(entry.drawnColor == color)) {
            entry.lineRender->SetStartColor(color);
            entry.lineRender->SetEndColor(color);
            entry.drawnColor = color;
        }
    }
    // Remembers whether the colour belongs to the current ends. If the ends of a deleting group's
    // line move without recolouring, this turns false, so a later pass that may recolour works out
    // the fade again even if the ends then lie still.
    entry.colourFollowsEnds = look.recolour || (endsStayed && entry.colourFollowsEnds);
    if (!endsStayed) {
        // These three are members that placeTrigger reads, so they have to be set before it is
        // called below.
        posA = a;
        posB = b;
        pointMiddle = (posA + posB) * 0.5f;
        entry.lineRender->SetPosition(0, posA);
        entry.lineRender->SetPosition(1, posB);
        entry.drawnA = posA;
        entry.drawnB = posB;
        placeTrigger(entry, link);
    }
    if (!entry.shown) {
        // Shown after its trigger is placed, so that the physics world builds the trigger once.
        entry.lineRender->SetEnabled(true);
        entry.collider->SetEnabled(true);
        entry.shown = true;
    }
}

void ScenePuzzleView::placeTrigger(const LineData& entry, const BlockLine& link) const {
    Engine::Transform& node = *entry.trans;
    // Only x and y follow the middle of the link; the node keeps its own z. For ends at (0, 0) and
    // (4, 2) it goes to (2, 1).
    node.SetPosition({pointMiddle.x, pointMiddle.y, node.Position().z});
    // The y difference comes first. From (0, 0) to (1, 1) the arctangent is about 0.785, which
    // makes 45 degrees.
    const float angle = MyMathAtan::myAtan2(posB.y - posA.y, posB.x - posA.x) * kDegreesPerRadian;
    node.SetRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
    // A changed outline rebuilds the trigger in the physics world, so one that kept its size is left
    // as it is.
    if (entry.collider->Offset() != Engine::Vec2{}) {
        entry.collider->SetOffset({});
    }
    // The length is measured between local positions, while the middle and the angle come from the
    // line's world points.
    const float length = (link.ElementB->LocalPosition() - link.ElementA->LocalPosition()).Magnitude();
    const Engine::Vec2 box{length, BlockDefine::LineColSize};
    // When both pieces share one place the length is 0, and the box keeps its last size instead of
    // collapsing.
    if (length > 0.0f && entry.collider->Size() != box) {
        entry.collider->SetSize(box);
    }
}

// Lays the visible links of the groups onto the pool from its start, adds lines when the pool runs
// out and hides those left over. A pool entry belongs to no particular link: a link may get
// another entry in the next pass, which is why layLine compares with what the entry last drew.
void ScenePuzzleView::DrawChainLine(const BlockGroupContainer& groups) {
    countLineRender = static_cast<int32_t>(_lineDataList.size());
    counterLine = 0;
    const PuzzleOptions& options = PuzzleOptions::Current();
    const int32_t bombCreateNum = options.EnableBombCreateNum();
    // One look is reused for all links: the width is the same throughout, and the other two fields
    // are set anew for each group.
    LinkLook look{0.0f, options.LineWidth(), false};
    for (int32_t index = 0; index < groups.Count(); ++index) {
        const BlockGroup& group = *groups.Item(index);
        const auto pieces = static_cast<int32_t>(group.Blocks.size());
        // A group below the connecting size gets no lines, and any that it had fall to the
        // leftover step at the end.
        if (pieces < BlockDefine::EnableConnectNum) {
            continue;
        }
        look.texPos = ChainLevelTiers::TexPos(tiers_.LineTier(tiers_.AdjustedCount(pieces, _isChainItemUse, bombCreateNum)));
        // Lines of a group being deleted may still move, but they keep the colour they had.
        look.recolour = !group.IsDeleting();
        for (size_t link = 0; link < group.Lines.size(); ++link) {
            const BlockLine& line = *group.Lines[link];
            if (line.IsVisible && !line.IsDelete) {
                // With a pool of 2 and 3 visible links, entries 0 and 1 are reused; at 2 the test
                // fails and addLine raises the count to 3. The reference is used up before the
                // next addLine, which could move the entries.
                LineData& entry = counterLine < countLineRender ? _lineDataList[static_cast<size_t>(counterLine)]
                                                                : addLine(static_cast<int32_t>(link));
                layLine(entry, line, look);
                ++counterLine;
            }
        }
    }
    // The entries past the last one used are hidden, not destroyed, so the next pass can take them
    // again. With 5 in the pool and 3 drawn, entries 3 and 4 are switched off.
    for (size_t index = static_cast<size_t>(counterLine); index < _lineDataList.size(); ++index) {
        LineData& spare = _lineDataList[index];
        // Tested first so that a spare line already hidden is not switched off again in each pass.
        if (spare.shown) {
            spare.lineRender->SetEnabled(false);
            spare.collider->SetEnabled(false);
            spare.shown = false;
        }
    }
}

void ScenePuzzleView::DrawBlockEdge(const BlockGroupContainer& groups) {
    // The first and last thresholds are read once before the loop, because they bound the two
    // special cases below.
    const int32_t low = tiers_.Threshold(0);
    const int32_t high = tiers_.Threshold(ChainLevelTiers::LevelCount - 1);
    const int32_t bombCreateNum = PuzzleOptions::Current().EnableBombCreateNum();
    for (int32_t index = 0; index < groups.Count(); ++index) {
        const BlockGroup& group = *groups.Item(index);
        // Pieces of a group being deleted keep the outline they last had.
        if (group.IsDeleting()) {
            continue;
        }
        // There is no smallest group size here, unlike in DrawChainLine, so pieces in groups too
        // small for lines get an outline too.
        const int32_t count =
            tiers_.AdjustedCount(static_cast<int32_t>(group.Blocks.size()), _isChainItemUse, bombCreateNum);
        float texPos = ChainLevelTiers::TexPos(tiers_.EdgeTexTier(count));
        float size = ChainLevelTiers::Size(tiers_.EdgeSizeTier(count));
        // Overrides the looked-up values at both ends: a count below the first threshold gets tier
        // 0 for texture and size, and one equal to or above the last threshold gets the top tier
        // for both.
        if (count < low) {
            texPos = ChainLevelTiers::TexPos(0);
            size = ChainLevelTiers::Size(0);
        } else if (count >= high) {
            texPos = ChainLevelTiers::TexPos(ChainLevelTiers::TierCount - 1);
            size = ChainLevelTiers::Size(ChainLevelTiers::TierCount - 1);
        }
        // The outline depends on the group alone, so all its pieces receive the same texture place
        // and size.
        for (BlockItem* piece : group.Blocks) {
            piece->SetEdge(texPos, size);
        }
    }
}

void ScenePuzzleView::DeleteChainLine() {
    for (const LineData& entry : _lineDataList) {
        // Destroying the node's scene object takes the line and trigger on it along. The records
        // are cleared afterwards because they point into those objects; the next DrawChainLine
        // then finds an empty pool and builds it anew.
        Engine::Destroy(entry.trans->GetSceneObject());
    }
    _lineDataList.clear();
}

}  // namespace Brevant::Scenes::Puzzle

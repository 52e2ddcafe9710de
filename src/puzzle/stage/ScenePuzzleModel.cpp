/*
 * Runs one play frame by frame and routes its events: a touch, a skill or a card bonus comes in
 * here and goes on to the board, the clock, the conductors that keep the counters, and the mission
 * hook. OnUpdate is the hub; it steps the support skills and the board, takes touches, starts a
 * showtime when one is due, and then moves the counters and the cards. Init hands over the board
 * and has to come before the first update. Dispose ends the play by releasing voices, disposing
 * the parts and clearing the hooks.
 */
#include "puzzle/stage/ScenePuzzleModel.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/input/Input.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/PuzzleEncoreRule.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Extensions::ActionExtension;
using EActionType = MissionBase::EActionType;
using Timing = SupportSkillDefine::EBootTiming;

void bootSupportSkills(Timing timing, int64_t value) {
    SupportSkillManager::Instance().UpdateBootConditions(timing, value);
}

}  // namespace

ScenePuzzleModel::ScenePuzzleModel() = default;

// The card manager's listeners point at this model, so they have to be removed before it goes.
// After Dispose the handle is already null.
ScenePuzzleModel::~ScenePuzzleModel() {
    unbindCardSkills();
}

void ScenePuzzleModel::Init(BlockManagerWithTap* tapBlockManager, std::function<void()> didLoad) {
    setUp_.Run(tapBlockManager, std::move(didLoad));
}

// A skill's showtime: one already running is extended and counts again for the missions and cards.
void ScenePuzzleModel::forcedShowtime() {
    // A showtime started from idle has its mission event raised by enterFever, so the event is
    // raised here only for one that is already running.
    if (_feverConductor.IsFever()) {
        raiseMission(EActionType::ShowTime, 1);
        toCardSkills([](CardSkillManager& cards) { cards.OnStartShowTime(); });
    }
    _feverConductor.ForcedFever();
}

// A fresh manager for the team, whose five bonuses this play applies.
void ScenePuzzleModel::bindCardSkills() {
    // Detaches from an earlier manager while its handle is still held, since the assignment below
    // replaces that handle.
    unbindCardSkills();
    cardSkills = CardSkillManager::InitInstance();
    CardSkillManager& cards = *cardSkills;
    cards.InitData(Unit.get());
    cards.OnScorePlus.AddListener({this, &ScenePuzzleModel::onCardScorePlus});
    cards.OnGoldPlus.AddListener({this, &ScenePuzzleModel::onCardGoldPlus});
    cards.OnTimePlus.AddListener({this, &ScenePuzzleModel::onCardTimePlus});
    cards.OnSkillPlus.AddListener({this, &ScenePuzzleModel::onCardSkillPlus});
    cards.OnShowtimePlus.AddListener({this, &ScenePuzzleModel::onCardShowtimePlus});
}

// Through the weak handle only: a model may outlive the session its manager lived in.
void ScenePuzzleModel::unbindCardSkills() {
    // A listener is named by the pair of object and method, so this list has to mirror the one in
    // bindCardSkills. A bonus added there needs its removal here.
    toCardSkills([this](CardSkillManager& cards) {
        cards.OnScorePlus.RemoveListener({this, &ScenePuzzleModel::onCardScorePlus});
        cards.OnGoldPlus.RemoveListener({this, &ScenePuzzleModel::onCardGoldPlus});
        cards.OnTimePlus.RemoveListener({this, &ScenePuzzleModel::onCardTimePlus});
        cards.OnSkillPlus.RemoveListener({this, &ScenePuzzleModel::onCardSkillPlus});
        cards.OnShowtimePlus.RemoveListener({this, &ScenePuzzleModel::onCardShowtimePlus});
    });
    cardSkills = nullptr;
}

void ScenePuzzleModel::onCardScorePlus(uint64_t score) {
    _scoreConductor.AddTotalScore(score);
}

// The coin counter counts in 32 bits; the bonus keeps its low ones.
void ScenePuzzleModel::onCardGoldPlus(int64_t gold) {
    // A bonus below 2^31 arrives unchanged, while 4294967301, which is 2^32 + 5, arrives as 5.
    _coinConductor.AddGotCoinTotal(static_cast<int32_t>(gold), CoinCondutor::AddMethodOption::None);
}

void ScenePuzzleModel::onCardTimePlus(int32_t milliseconds) {
    // The card gives milliseconds and the clock takes seconds, so 1500 adds 1.5.
    _Timer.AddTime(static_cast<float>(milliseconds) * 0.001f);
}

void ScenePuzzleModel::onCardSkillPlus(int32_t units) {
    scoring_.addSkillCounter(units, SkillConductor::AddMethodOption::None);
}

void ScenePuzzleModel::onCardShowtimePlus(int32_t rate) {
    _feverConductor.AddShowtimeGauge(rate);
}

bool ScenePuzzleModel::HasItem(PuzzleDefine::EPuzzleItem item) const {
    return std::find(Items.begin(), Items.end(), item) != Items.end();
}

// The board's own leader comes first. Without a board the unit's leader is used, and without that
// the invalid id is returned.
int32_t ScenePuzzleModel::LeaderMemberId() const {
    if (tapBlockMng) {
        return tapBlockMng->Leader();
    }
    return Unit && Unit->Leader() ? Unit->Leader()->MemberId() : BlockItem::InvalidMemberId;
}

void ScenePuzzleModel::raiseMission(EActionType type, uint64_t value) const {
    ActionExtension::SafeCall(MissionExcFunc, MissionMng::stMissionEventParam(type, value));
}

void ScenePuzzleModel::noticeBomb(BlockItem& bomb) {
    MissionMng::NoticeBombMission(bomb, MissionExcFunc);
}

// Handles a tap in two stages. A bomb pays its reward and notifies support skills and missions;
// then the tap either adds combo only, when AfterDelete is on, or registers pieces on the board
// and scores the resulting delete list.
void ScenePuzzleModel::tapBlock(BlockItem* block) {
    if (!block || IsGameEnd()) {
        return;
    }
    const BlockMngBase::stBombEffect effect = scoring_.bombEffect();
    if (block->IsBomb()) {
        // While AfterDelete is on, the coins and the time are not paid here, yet the support
        // skills and the mission notice below still see the bomb.
        if (!AppData::AfterDelete()) {
            if (block->BombType() == BombType::eCoin) {
                _coinConductor.AddGotCoinTotal(effect.coin,
                                               CoinCondutor::AddMethodOption::EffectivePassiveSkill);
            } else if (block->BombType() == BombType::eTime) {
                _Timer.AddTime(effect.time);
                Timer::SetIsTimerUpdate(true);
            }
        }
        bootSupportSkills(Timing::eAtBombExplosion, 1);
        noticeBomb(*block);
    }
    if (AppData::AfterDelete()) {
        const auto& group = block->Group();
        const int32_t size = group ? static_cast<int32_t>(group->Blocks.size()) : 1;
        // A piece in a group of 7 adds 7 to the combo when IsAllCombo is on and 1 when it is off.
        // A piece without a group adds 1 either way.
        scoring_.Combo(AppData::IsAllCombo() ? size : 1, false);
        return;
    }
    if (!tapBlockMng) {
        return;
    }
    if (block->IsNormal()) {
        if (const auto& group = block->Group()) {
            // Works on a copy, so the loop does not depend on the group's own list staying
            // unchanged while its pieces are registered.
            const std::vector<BlockItem*> members = group->Blocks;
            for (BlockItem* piece : members) {
                tapBlockMng->DeleteAppointRegister(*piece);
            }
        } else {
            tapBlockMng->DeleteAppointRegister(*block);
        }
    }
    // A block that is not normal registers nothing above, so the list then holds just what the
    // board had already put there. An empty list ends the tap without score or combo.
    const std::vector<BlockItem*> list = tapBlockMng->GetDeleteList();
    if (list.empty()) {
        return;
    }
    // Only a score bomb changes the rate; another bomb or a plain piece is scored at 1.0.
    const float rate = block->BombType() == BombType::eScore ? effect.score : 1.0f;
    scoring_.CalcScore(E_ScoreCalcType::eNormal, block->Position(), list, block->BombType(), rate, 0, 0);
    scoring_.afterErase(list, static_cast<int32_t>(list.size()));
}

void ScenePuzzleModel::OnBtnSkill(std::function<void()> didAct) {
    // When the skill is not ready, didAct is dropped without being called, so a caller cannot
    // count on it for every press.
    if (!_skillConductor.IsSkillEnable()) {
        return;
    }
    _skillConductor.AddSkillBootCount();
    // The gauge is emptied before the skill boots, because a reset afterwards would also wipe
    // whatever the skill's own erasing had added to it.
    _skillConductor.ResetCounter();
    toCardSkills([](CardSkillManager& cards) { cards.OnUseSkill(); });
    raiseMission(EActionType::Skill, 1);
    bootSkill(AppData::IsSkillViewerMode() ? nullptr : LeaderSkill, std::move(didAct));
}

void ScenePuzzleModel::OnSpecialSkill(std::function<void()> onEnd) {
    // The use is counted even if the skill viewer, the tutorial or a missing skill keeps it from
    // booting. In those cases onEnd is called at once, so the caller still moves on.
    ++SpSkillUseCount;
    if (!AppData::IsSkillViewerMode() && !GameTimer::IsTutorial() && SpecialSkill) {
        bootSkill(SpecialSkill, std::move(onEnd));
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

void ScenePuzzleModel::bootSkill(const App::ClientData::ISkillDataHolder* holder,
                                 std::function<void()> onEnd) {
    // The time-gain kind moves no piece: the board has no executor for it, and its time is the clock's.
    if (holder && holder->SkillType() == SkillDefine::ESkillType::eTimerGain) {
        // A skill without a config adds no time, but onEnd runs all the same.
        if (const auto& config = holder->SkillConfig()) {
            _Timer.AddTime(config->skillTime);
        }
        ActionExtension::SafeCall(onEnd);
        return;
    }
    if (!tapBlockMng) {
        ActionExtension::SafeCall(onEnd);
        return;
    }
    // Both lambdas hold this, so the model has to stay alive until the board has finished the
    // skill. A null holder is passed on to the board as it is.
    tapBlockMng->OnSkillButton(
        holder, [this](int32_t low, int32_t high) { scoring_.onCalcScoreFromOnSkillButton(low, high); },
        MissionExcFunc,
        [this, onEnd = std::move(onEnd)] {
            // The caller's callback runs while the executor is still in place; the reset comes
            // after it.
            ActionExtension::SafeCall(onEnd);
            tapBlockMng->ResetSkillExecutor();
        });
}

ScenePuzzleModel::EDispPattern ScenePuzzleModel::IsNeedEncoreExec() const {
    return PuzzleEncoreRule::Of(*this);
}

bool ScenePuzzleModel::IsTutorial() const {
    return tutorialBoard && !tutorialBoard->IsTutorialEnd();
}

bool ScenePuzzleModel::isTutorialPopupOpened() const {
    return tutorialBoard && tutorialBoard->IsTutorialPopupOpened;
}

// The flag means resume, not pause: Pause(true) sets IsPause to false, and the board receives the
// flag unchanged.
void ScenePuzzleModel::Pause(bool isResume) {
    IsPause = !isResume;
    if (tapBlockMng) {
        tapBlockMng->Pause(isResume);
    }
}

void ScenePuzzleModel::OnBtnFan() {
    if (!tapBlockMng) {
        return;
    }
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeShuffle);
    tapBlockMng->Fan().OnFunButton();
}

// Takes at most one tap per call. hitFingerId remembers the finger whose tap landed, with -1 for
// none, so that outside repeat mode a finger held on the board does not tap again until it is
// lifted.
void ScenePuzzleModel::updateTap() {
    PuzzleTapManager& gate = PuzzleTapManager::Instance();
    if (!gate.IsTouch() || gate.IsCoolTime()) {
        return;
    }
    enableRepeatTap = AppData::EnableRepeatTap();
    const int touches = Engine::Input::TouchCount();
    // Lifting the remembered finger only frees the slot; this call then ends without looking for a
    // new tap.
    for (int i = 0; i < touches; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.fingerId == hitFingerId &&
            (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)) {
            hitFingerId = -1;
            return;
        }
    }
    // A due repeat forgets the finger so that the same one may hit again. Having no touches at all
    // also frees the slot, which covers a finger whose end was not seen by the loop above.
    // Otherwise a remembered finger ends the call here.
    if ((enableRepeatTap && gate.IsRepeat()) || touches == 0) {
        hitFingerId = -1;
    } else if (hitFingerId != -1) {
        return;
    }
    bool hit = false;
    for (int i = 0; i < touches && !hit; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        // In repeat mode a touch in any phase counts while the gate says a repeat is due.
        // Otherwise it has to have begun in this frame, so a finger sliding onto a piece does
        // nothing.
        const bool candidate = enableRepeatTap ? gate.IsRepeat() : touch.phase == Engine::TouchPhase::Began;
        if (candidate && tapBlockMng &&
            tapBlockMng->Taps().Tap(Engine::Vec3{touch.x, touch.y, 0.0f},
                             [this](BlockItem& block) { tapBlock(&block); })) {
            hitFingerId = touch.fingerId;
            hit = true;
        }
    }
    // A tap that hits nothing leaves the gate's timer alone, so the player can try again at once.
    if (!enableRepeatTap && hit) {
        gate.SetTimer(true);
    }
}

void ScenePuzzleModel::enterFever() {
    if (tapBlockMng) {
        tapBlockMng->SetIsFever(true);
    }
    // Starts the showtime's own score afresh, so that the sum added to the total at its end holds
    // this showtime's points.
    _scoreConductor.ResetFeverScore();
    _Timer.AddTime(Define::GameDefine::FeverModeAddTime);
    // Uses up the request for a forced showtime. If the flag stayed set, OnUpdate would enter
    // again on the next frame and add the time once more.
    _feverConductor.SetIsForceFever(false);
    raiseMission(EActionType::ShowTime, 1);
    bootSupportSkills(Timing::eAtFeverEnter, 1);
    // This timing spans the whole showtime, and updateCounters ends its skills when the showtime
    // is over.
    bootSupportSkills(Timing::eBetweenFever, 1);
}

void ScenePuzzleModel::updateCounters(float deltaTime) {
    // The debug stop and the tutorial hold only the play clock; the combo and showtime timers
    // below still move.
    if (!PuzzleOptions::DebugTimerStop && !GameTimer::IsTutorial()) {
        _Timer.Update(deltaTime);
    }
    if (!_feverConductor.IsFever()) {
        // The combo timer waits while a ripple is still deleting blocks, so a long erase does not
        // eat into the player's time for the next one.
        if (!tapBlockMng || !tapBlockMng->Ripple().IsDeletingBlocks()) {
            _comboConductor.UpdateTimer(deltaTime);
        }
        _feverConductor.UpdateFeverSubTimer(deltaTime);
    } else if (_feverConductor.UpdateFeverTimer(deltaTime)) {
        if (tapBlockMng) {
            tapBlockMng->SetIsFever(false);
        }
        // The combo timer was not stepped during the showtime, so it is reset here before normal
        // play resumes.
        _comboConductor.ResetComboTimer();
        _scoreConductor.AddFeverScoreToTotalScore();
        SupportSkillManager::Instance().ForceEndExecutingSkill(Timing::eBetweenFever);
    }
    if (tapBlockMng && AppData::AutoEraseLeader()) {
        tapBlockMng->DissapearAllTargetBlock(AppData::AutoEraseMemberId(),
                                             [this] { scoring_.onCalcScoreDissapearAllTargetBlock(); });
    }
}

// The first tutorial stage explains the skill the first time the gauge fills; the latch is set as the
// dialog opens, as the gauge stays full while it is up.
void ScenePuzzleModel::updateTutorialSkillPopup() {
    App::ClientData::Tutorial& tutorial = Core::Manager::DataManager::Instance().Tutorial();
    const auto& stageMission = Missions.MusicMission();
    if (isTutorialSkillPopup || !IsSkillEnable() || !tutorial.IsTutorialStagePlaying || !stageMission ||
        stageMission->MissionId() != 1) {
        return;
    }
    isTutorialSkillPopup = true;
    // The clock is held from here until the dialog's callback sets it going again, which happens
    // with or without a view.
    Timer::SetIsTimerUpdate(false);
    // The view is looked up before the dialog opens, so the callback holds only this pointer and
    // does not reach back through the model.
    PuzzleMissionTutorialView* view = tutorialBoard ? tutorialBoard->missionTutorialView : nullptr;
    tutorial.OpenTutorialDialog(App::ClientData::TutorialPopup::MissionStage1Skill, [view] {
        if (view) {
            view->SetUI(App::ClientData::TutorialPopup::MissionStage1Skill);
        }
        Timer::SetIsTimerUpdate(true);
    });
}

void ScenePuzzleModel::updateDebugView() const {
    if (!debugView || AppData::IsSkillViewerMode()) {
        return;
    }
    PuzzleDebugFigures figures;
    figures.comboLength = _comboConductor.TimerMax();
    figures.comboRate = _comboConductor.TimerPastRate();
    // With a length of 4 seconds and a rate of 0.25 already past, 3 seconds remain.
    figures.comboRestTime = figures.comboLength * (1.0f - figures.comboRate);
    using Touch = PuzzleTapManager::TouchState;
    const PuzzleTapManager& gate = PuzzleTapManager::Instance();
    // Flags are shown as digits, so "Touch 101" means that the game and support skill gates are on
    // and the centre skill gate is off.
    const auto bit = [&gate](Touch state) { return gate.GetTouchState(state) ? "1" : "0"; };
    figures.text = std::string("Timer ") + (Timer::IsTimerUpdate() ? "1" : "0") +
                   (Timer::IsTimerUpdateSupport() ? "1" : "0") + "\nTouch " + bit(Touch::Game) +
                   bit(Touch::CenterSkill) + bit(Touch::SupportSkill) + "\nTutorial " +
                   std::to_string(Core::Manager::DataManager::Instance().Tutorial().TutorialSubStep) +
                   "\nScore " + std::to_string(GetScore()) + "\nBlocks " +
                   std::to_string(tapBlockMng ? tapBlockMng->Blocks().size() : 0);
    debugView(figures);
}

void ScenePuzzleModel::OnUpdate(const FrameTime& frame, bool enableUpdate) {
    // The last bonus stops the play's clocks, yet the support skills booted by it run on.
    SupportSkillManager::Instance().UpdateSkill(frame.delta, enableUpdate || SupportSkillManager::IsLastBonusEnter());
    // The board is stepped even when enableUpdate is false; touches, counters and cards are what
    // that flag stops.
    if (tapBlockMng) {
        tapBlockMng->Update_(frame.delta);
    }
    if (enableUpdate) {
        if (tapBlockMng && AppData::EnableHilightBlock()) {
            tapBlockMng->HighLightChainBlocks();
        }
        updateTap();
    }
    updateTutorialSkillPopup();
    // Once the last bonus has begun, no showtime is entered and the combo count is no longer
    // cleared here.
    if (!ending_.LastBonusBegun()) {
        const bool forced = _feverConductor.IsForceFever();
        if (!IsGameEnd() && (_feverConductor.IsFeverEnter() || forced)) {
            enterFever();
        }
        // The combo timer moves later in the frame, in updateCounters, so an end reached there is
        // noticed here on the next frame.
        if (_comboConductor.IsTimerEnd()) {
            _comboConductor.ResetComboCount();
        }
    }
    if (enableUpdate) {
        updateCounters(frame.delta);
        updateCardSkills();
    }
    updateDebugView();
}

// After the clock's step, so that a card waiting for a remaining time sees this frame's.
void ScenePuzzleModel::updateCardSkills() {
    const float restTime = GameTimerPastTime();
    toCardSkills([restTime](CardSkillManager& cards) {
        cards.OnUpdateTime(restTime);
        // The cards get true while the skill button cannot be used.
        cards.HookTrigger(!SkillConductor::IsSkillBtnUseEnable());
    });
}

// The team's voice banks go when the play does; at the end of a play after the end voice has had its
// time.
void ScenePuzzleModel::releaseVoices() const {
    if (!Unit) {
        return;
    }
    const bool delayed = IsGameEnd();
    // After the tutorial the banks to release are those of the members the board used, or none
    // without a board. Before that it is the fixed tutorial team. The helper is handled separately
    // below, in both cases.
    if (StageServices::IsTutorialEnd()) {
        for (const int32_t member :
             tapBlockMng ? tapBlockMng->GetUsedMemberIdArray() : std::vector<int32_t>{}) {
            StageServices::ReleaseVoice(member, delayed);
        }
    } else {
        for (const int32_t member : PuzzleDefine::TutorialMemberIds) {
            StageServices::ReleaseVoice(member, delayed);
        }
    }
    if (Helper && Helper->GetMember()) {
        StageServices::ReleaseVoice(Helper->MemberId(), delayed);
    }
}

void ScenePuzzleModel::Dispose() {
    // Has to come first, because it asks the board for its members and the board is disposed
    // further down.
    releaseVoices();
    _feverConductor.Dispose();
    _coinConductor.Dispose();
    _comboConductor.Dispose();
    _skillConductor.Dispose();
    _scoreConductor.Dispose();
    _chainConductor.Dispose();
    _treasureBoxConductor.Dispose();
    SupportSkillManager::Instance().Dispose();
    // The pointer is taken before unbinding, since unbindCardSkills clears the handle and the
    // manager could not be reached through it for its own Dispose.
    if (CardSkillManager* cards = cardSkills.Get()) {
        unbindCardSkills();
        cards->Dispose();
    }
    if (tapBlockMng) {
        tapBlockMng->Dispose();
    }
    // The builder and the two BlockItem statics are shared beyond this play, so their links to it
    // have to be cut by hand.
    SkillPatternBuilder::Instance().ForceEnterFeverFunc = nullptr;
    BlockItem::MemberScore() = nullptr;
    BlockItem::MemberPersonal() = nullptr;
    if (tutorialBoard) {
        tutorialBoard->BtnEnableFunc = nullptr;
        tutorialBoard->HelpBtnEnableFunc = nullptr;
        tutorialBoard->IsEnterShowTimeCheckFunc = nullptr;
        tutorialBoard->TutorialTipsSetFunc = nullptr;
    }
    // The model's own hooks go last, so they are still bound while the parts above are disposed.
    // Clearing them also lets go of whatever the callables captured; a hook added to the model
    // needs its line here.
    OnDeleteTreasure = nullptr;
    MissionExcFunc = nullptr;
    UpdateCoinCounterFunc = nullptr;
    UpdateComboCounterFunc = nullptr;
    UpdateSkillCounterFunc = nullptr;
    BombCrateEfxFunc = nullptr;
    DeleteEfxFunc = nullptr;
    LightSphereEfxFunc = nullptr;
    CoinEfxFunc = nullptr;
    ScoreDirectionEfxFunc = nullptr;
    SkillEmphasisEfxFunc = nullptr;
    BtnEnableFunc = nullptr;
    HelpBtnEnableFunc = nullptr;
    TutorialTextSetFunc = nullptr;
    SdCharaAnimFunc = nullptr;
    PlayChainVoFunc = nullptr;
}

}  // namespace Brevant::Scenes::Puzzle

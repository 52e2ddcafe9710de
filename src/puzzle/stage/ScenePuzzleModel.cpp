#include "puzzle/stage/ScenePuzzleModel.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/loaders/catalog/ResultBgTexture.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "engine/device/Vibration.h"
#include "engine/input/Input.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/User.h"
#include "player/cards/UserCard.h"
#include "player/missions/EventMacaronMissions.h"
#include "player/missions/EventTowerMissions.h"
#include "player/prefs/GameOption.h"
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
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/missions/MissionItemBaseTower.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/queries/StageMstExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Extensions::ActionExtension;
using EActionType = MissionBase::EActionType;
using Timing = SupportSkillDefine::EBootTiming;

// A chain beyond the balance table gives the meter this much on top of the last row's bonus.
constexpr int32_t kFeverBonusBeyondTable = 45;
// The score item's share of the total score, in percent.
constexpr uint64_t kBoostScorePercent = 10;

uint64_t truncatedScore(float value) {
    return value <= 0.0f ? 0 : static_cast<uint64_t>(value);
}

bool isExplodingBomb(BlockItem::E_BombType type) {
    return type == BlockItem::E_BombType::eNormal || type == BlockItem::E_BombType::eCoin ||
           type == BlockItem::E_BombType::eTime || type == BlockItem::E_BombType::eScore;
}

void bootSupportSkills(Timing timing, int64_t value) {
    SupportSkillManager::Instance().UpdateBootConditions(timing, value);
}

// The play starts once the board's pictures, the leader's cut-in and the members' small characters are
// in. It holds no model: the global host may run it past the play.
Engine::Routine loadingRoutine(Engine::Ref<Core::Manager::AssetManager> assets, bool eventPictures,
                               std::function<void()> didLoad) {
    using Manager = Core::Manager::AssetManager;
    const auto busy = [&assets](auto(Manager::*loader)() const) {
        const auto* found = assets ? (assets.Get()->*loader)() : nullptr;
        return found && found->IsLoading();
    };
    while (busy(&Manager::PuzzleCharactorFace)) {
        co_yield nullptr;
    }
    while (busy(&Manager::PuzzleCharactorOutline)) {
        co_yield nullptr;
    }
    while (busy(&Manager::SkillCutinImageA)) {
        co_yield nullptr;
    }
    while (busy(&Manager::SkillCutinImageB)) {
        co_yield nullptr;
    }
    while (busy(&Manager::SDCharaImage)) {
        co_yield nullptr;
    }
    while (eventPictures && busy(&Manager::PuzzleEvent)) {
        co_yield nullptr;
    }
    ActionExtension::SafeCall(didLoad);
}

}  // namespace

ScenePuzzleModel::ScenePuzzleModel() = default;

// The play's card skills hear the call; before the set-up and once their manager has been torn down,
// nobody does.
template <class Call>
void ScenePuzzleModel::toCardSkills(Call&& call) const {
    if (CardSkillManager* cards = cardSkills.Get()) {
        call(*cards);
    }
}

ScenePuzzleModel::~ScenePuzzleModel() {
    unbindCardSkills();
}

void ScenePuzzleModel::Init(BlockManagerWithTap* tapBlockManager, std::function<void()> didLoad) {
    tapBlockMng = tapBlockManager;
    _coinConductor.Init([this](int32_t coins) { ActionExtension::SafeCall(UpdateCoinCounterFunc, coins); },
                        [this](const MissionMng::stMissionEventParam& param) {
                            ActionExtension::SafeCall(MissionExcFunc, param);
                        });
    _coinConductor.OnUpdateGold = [this](int32_t gold) {
        toCardSkills([gold](CardSkillManager& cards) { cards.OnUpdateGold(gold); });
    };
    _comboConductor.Init(
        [this](int32_t combo) {
            ActionExtension::SafeCall(UpdateComboCounterFunc, combo);
            if (combo > 0) {
                toCardSkills([combo](CardSkillManager& cards) { cards.OnUpdateCombo(combo); });
            }
        },
        [this](const MissionMng::stMissionEventParam& param) {
            ActionExtension::SafeCall(MissionExcFunc, param);
        });
    _scoreConductor.Init();
    _scoreConductor.scoreDirectionEfxFunc = [this](const ScoreConductor::stAdditionalScoreParam& param) {
        ActionExtension::SafeCall(ScoreDirectionEfxFunc, param);
    };
    _scoreConductor.OnUpdateScore = [this](uint64_t score) {
        toCardSkills([score](CardSkillManager& cards) { cards.OnUpdateScore(score); });
    };
    initFever();
    _chainConductor.Init(chainLowerLimit());
    bindBoard();
    const bool tutorialPlay = !StageServices::IsTutorialEnd() && !AppData::IsSkillViewerMode();
    if (tutorialPlay) {
        initTutorialBoard();
    } else {
        initPlayBoard();
    }
    if (Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
        bindTutorialStage();
    }
    // The flag is the session's: a play after the tutorial's must not inherit it.
    GameTimer::SetIsTutorial(tutorialPlay);
    const bool longPlay = tutorialPlay || AppData::IsSkillViewerMode();
    const float plus = HasItem(PuzzleDefine::EPuzzleItem::eTimePlus)
                           ? static_cast<float>(PuzzleOptions::Current().PuzzleItemTimePlusSeconds())
                           : 0.0f;
    _Timer.Set(longPlay ? 999.0f : PuzzleOptions::Current().GameTime() + plus, false);
    _treasureBoxConductor.Init();
    startLoading(std::move(didLoad));
    bindCardSkills();
    IsPause = false;
}

void ScenePuzzleModel::initFever() {
    FeverConductor::SdAnimFunc voice = [this](const std::string& bank,
                                              Define::SoundDefine::VoiceCuePreset cue,
                                              AnimStateReset::EMessageType kind, int32_t memberId) {
        ActionExtension::SafeCall(SdCharaAnimFunc, bank, cue, kind, memberId);
    };
    if (AppData::IsSkillViewerMode()) {
        _feverConductor.Init(0, -1, nullptr);
    } else if (StageServices::IsTutorialEnd()) {
        const int32_t leader =
            Unit && Unit->Leader() ? Unit->Leader()->MemberId() : BlockItem::InvalidMemberId;
        _feverConductor.Init(Music ? Music->Id() : 0, leader, std::move(voice));
    } else {
        _feverConductor.Init(App::ClientData::Tutorial::TutorialStageId, PuzzleDefine::TutorialMemberIdSorvi,
                             std::move(voice));
    }
    _feverConductor.OnEnterFever = [this] {
        PuzzleTapManager::Instance().SetIsFever(true);
        toCardSkills([](CardSkillManager& cards) { cards.OnStartShowTime(); });
    };
    _feverConductor.OnEndFever = [] { PuzzleTapManager::Instance().SetIsFever(false); };
}

// Only the modes that play for a chain mission count chains from its lower limit.
int32_t ScenePuzzleModel::chainLowerLimit() const {
    using Mode = Define::GameDefine::GameMode;
    if (GameMode == Mode::Mission && Missions.MusicMission()) {
        return Missions.MusicMission()->LowerLimit();
    }
    if (GameMode == Mode::Extra && Missions.ExMission()) {
        return Missions.ExMission()->LowerLimit();
    }
    return 0;
}

void ScenePuzzleModel::bindBoard() {
    SkillPatternBuilder::Instance().ForceEnterFeverFunc = [this] { forcedShowtime(); };
    if (!tapBlockMng) {
        return;
    }
    BlockManagerWithTap& board = *tapBlockMng;
    board.OnBlockTap = [this](BlockItem& piece) {
        tapBlockMng->TapBlock(piece, [this](BlockItem& tapped) { tapBlock(&tapped); });
    };
    board.BombCreateEfxFunc = [this](Engine::Vec3 at) { ActionExtension::SafeCall(BombCrateEfxFunc, at); };
    board.DeleteEfxFunc = [this](EffectManager::E_Effect effect, Engine::Vec3 at, bool bySkill) {
        ActionExtension::SafeCall(DeleteEfxFunc, effect, at, bySkill);
    };
    board.LightSphereEfxFunc = [this](bool leader, Engine::Vec3 at, int32_t count) {
        ActionExtension::SafeCall(LightSphereEfxFunc, leader, at, count);
    };
    board.CoinEfxFunc = [this](Engine::Vec3 at) { ActionExtension::SafeCall(CoinEfxFunc, at); };
    board.SkillEmphasisEfxFunc = [this](EffectManager::E_SkillEmphasisEffect effect, Engine::Vec3 at,
                                        Engine::Transform* parent) {
        ActionExtension::SafeCall(SkillEmphasisEfxFunc, effect, at, parent);
    };
    board.MissionExcFunc = [this](const MissionMng::stMissionEventParam& event) {
        ActionExtension::SafeCall(MissionExcFunc, event);
    };
    board.exBombEfxFunc = [this](BombType kind) { exBombEffect(kind); };
    board.AtCausingScoreCalcFunc = [this] { scoreDeleteList(true, bombBonusRate); };
}

// A skill's showtime: one already running is extended and counts again for the missions and cards.
void ScenePuzzleModel::forcedShowtime() {
    if (_feverConductor.IsFever()) {
        raiseMission(EActionType::ShowTime, 1);
        toCardSkills([](CardSkillManager& cards) { cards.OnStartShowTime(); });
    }
    _feverConductor.ForcedFever();
}

// The macaron modes show the current macaron event's pieces; a tower mission whose last step counts
// macarons shows its event's.
int32_t ScenePuzzleModel::boardEventId() const {
    using Mode = Define::GameDefine::GameMode;
    const auto& missions = Core::Manager::DataManager::Instance().GetMissions();
    if (GameMode == Mode::Macaron || GameMode == Mode::MacaronBonusStage) {
        const auto& macaron = missions.CacheEventMacaron;
        const auto current = macaron ? macaron->CurrentMision() : nullptr;
        return current ? current->EventId : 0;
    }
    if (GameMode == Mode::Tower) {
        const auto& tower = missions.CacheEventTower;
        const auto current = tower ? tower->CurrentMission() : nullptr;
        const bool macaronStep = current && current->ActionTarget3().ToType() ==
                                                App::ClientData::Mission::MissionActionTarget::Type::Macaron;
        return macaronStep ? current->EventId : 0;
    }
    return 0;
}

void ScenePuzzleModel::initPlayBoard() {
    const int32_t needed = AppData::IsSkillViewerMode() || !LeaderSkill ? 0 : LeaderSkill->NeedNum();
    _skillConductor.Init(
        [this](float value, int64_t max) { ActionExtension::SafeCall(UpdateSkillCounterFunc, value, max); },
        needed);
    _skillConductor.OnUpdateMaxValue = [this](int64_t max) {
        toCardSkills([max](CardSkillManager& cards) { cards.OnUpdateSkillValueMax(max); });
    };
    // A board already holding its members was set up by its owner and is not filled twice.
    if (tapBlockMng && tapBlockMng->Members().empty()) {
        setUpBoard();
    }
    registerMissions();
    // The bomb item lets one piece fewer leave a bomb.
    PuzzleOptions::Current().SetEnableBombCreateNum(BlockDefine::BombCreateChain -
                                                    (HasItem(PuzzleDefine::EPuzzleItem::eBombUp) ? 1 : 0));
    bindSupportSkills();
}

void ScenePuzzleModel::setUpBoard() {
    std::vector<int32_t> team;
    std::vector<int32_t> reserve;
    std::unordered_map<int32_t, std::pair<int32_t, int32_t>> scoreAndCharacter;
    const auto note = [&scoreAndCharacter](const App::ClientData::Member& member) {
        scoreAndCharacter.emplace(member.MemberId(), std::pair{member.FinalScore(), member.PersonalId()});
    };
    if (Unit) {
        for (const auto* member : Unit->Members) {
            if (member) {
                team.push_back(member->MemberId());
                note(*member);
            }
        }
        if (!AppData::IsSkillViewerMode()) {
            for (const auto* member : Unit->GetReserver()) {
                if (member) {
                    reserve.push_back(member->MemberId());
                    note(*member);
                }
            }
        }
    }
    bindPieceMembers(std::move(scoreAndCharacter));
    tapBlockMng->Init(team, std::move(reserve), HasItem(PuzzleDefine::EPuzzleItem::eDecreaseType),
                      LeaderSkill, boardEventId());
}

// The beginner tutorial's gauge fills quickly, and no mission is at stake.
void ScenePuzzleModel::initTutorialBoard() {
    _skillConductor.Init(
        [this](float value, int64_t max) { ActionExtension::SafeCall(UpdateSkillCounterFunc, value, max); },
        PuzzleDefine::TutorialSkillGuageLimit);
    if (!tutorialBoard) {
        return;
    }
    tutorialBoard->BtnEnableFunc = [this](bool pause, bool fan) {
        ActionExtension::SafeCall(BtnEnableFunc, pause, fan);
    };
    tutorialBoard->HelpBtnEnableFunc = [this](bool on) { ActionExtension::SafeCall(HelpBtnEnableFunc, on); };
    tutorialBoard->IsEnterShowTimeCheckFunc = [this] { return IsFeverMode(); };
    tutorialBoard->TutorialTipsSetFunc = [this](const std::string& text, Engine::TextAlignment anchor,
                                                int32_t size) {
        ActionExtension::SafeCall(TutorialTextSetFunc, text, anchor, size);
    };
    tutorialBoard->tutorialInit();
}

// The tutorial stage's help dialog hands the buttons back through the play.
void ScenePuzzleModel::bindTutorialStage() {
    if (tutorialBoard) {
        tutorialBoard->BtnEnableFunc = [this](bool pause, bool fan) {
            ActionExtension::SafeCall(BtnEnableFunc, pause, fan);
        };
    }
}

void ScenePuzzleModel::bindSupportSkills() {
    SupportSkillManager& support = SupportSkillManager::Instance();
    support.target = tapBlockMng;
    support.AddBonusCoins = [this] { _coinConductor.AddBonusCoins(); };
    support.AddBonusCombo = [this](int32_t posIdx) { _comboConductor.AddBonusCombo(posIdx); };
    support.ScoreCalcFunc = [this] { scoreDeleteList(false, 1.0f); };
    if (!AppData::IsSkillViewerMode() && Unit) {
        support.Init(*Unit, Helper.get());
    }
}

// A fresh manager for the team, whose five bonuses this play applies.
void ScenePuzzleModel::bindCardSkills() {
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
    _coinConductor.AddGotCoinTotal(static_cast<int32_t>(gold), CoinCondutor::AddMethodOption::None);
}

void ScenePuzzleModel::onCardTimePlus(int32_t milliseconds) {
    _Timer.AddTime(static_cast<float>(milliseconds) * 0.001f);
}

void ScenePuzzleModel::onCardSkillPlus(int32_t units) {
    addSkillCounter(units, SkillConductor::AddMethodOption::None);
}

void ScenePuzzleModel::onCardShowtimePlus(int32_t rate) {
    _feverConductor.AddShowtimeGauge(rate);
}

void ScenePuzzleModel::scoreDeleteList(bool atFirstPiece, float rate) {
    if (!tapBlockMng) {
        return;
    }
    const std::vector<BlockItem*> pieces = tapBlockMng->GetDeleteList();
    const Engine::Vec3 at = atFirstPiece && !pieces.empty() ? pieces.front()->Position() : Engine::Vec3{};
    CalcScore(E_ScoreCalcType::eNormal, at, pieces, BombType::eMax, rate, 0, 0);
    afterErase(pieces, static_cast<int32_t>(pieces.size()));
}

bool ScenePuzzleModel::HasItem(PuzzleDefine::EPuzzleItem item) const {
    return std::find(Items.begin(), Items.end(), item) != Items.end();
}

int32_t ScenePuzzleModel::LeaderMemberId() const {
    if (tapBlockMng) {
        return tapBlockMng->Leader();
    }
    return Unit && Unit->Leader() ? Unit->Leader()->MemberId() : BlockItem::InvalidMemberId;
}

BlockMngBase::stChainScore ScenePuzzleModel::chainRow(int32_t count) const {
    return BlockMngBase::GetChainScore(count, tapBlockMng && tapBlockMng->puzzleParams
                                                  ? tapBlockMng->puzzleParams.get()
                                                  : puzzleParam.get());
}

int32_t ScenePuzzleModel::chainRowCount() const {
    const PuzzleParameter* table =
        tapBlockMng && tapBlockMng->puzzleParams ? tapBlockMng->puzzleParams.get() : puzzleParam.get();
    return table ? static_cast<int32_t>(table->ChainPrams.size()) : 0;
}

BlockMngBase::stBombEffect ScenePuzzleModel::bombEffect() const {
    const PuzzleParameter* table =
        tapBlockMng && tapBlockMng->puzzleParams ? tapBlockMng->puzzleParams.get() : puzzleParam.get();
    return table && !table->BombEfxParams.empty() ? table->BombEfxParams.front()
                                                  : BlockMngBase::stBombEffect{};
}

void ScenePuzzleModel::raiseMission(EActionType type, uint64_t value) const {
    ActionExtension::SafeCall(MissionExcFunc, MissionMng::stMissionEventParam(type, value));
}

void ScenePuzzleModel::noticeBomb(BlockItem& bomb) {
    MissionMng::NoticeBombMission(bomb, MissionExcFunc);
}

void ScenePuzzleModel::Combo(int32_t addCombo, bool isLastBonus) {
    if (!ComboConductor::IsEnableAddCounter()) {
        return;
    }
    if (isLastBonus) {
        _comboConductor.AddCombCount(1);
    } else {
        if (_comboConductor.IsFirstCombo() || !_comboConductor.IsTimerEnd()) {
            _comboConductor.AddCombCount(addCombo);
        }
        _comboConductor.ResetComboTimer();
        bootSupportSkills(Timing::eTargetCombo, _comboConductor.ComboCount());
    }
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    if (mission && mission->Type() == EActionType::Combo) {
        raiseMission(EActionType::Combo, static_cast<uint64_t>(_comboConductor.ComboCount()));
    }
}

void ScenePuzzleModel::CalcScore(E_ScoreCalcType type, Engine::Vec3 position,
                                 const std::vector<BlockItem*>& blocks, BombType bombType, float bombRate,
                                 int32_t goldRandomMin, int32_t goldRandomMax) {
    uint64_t base = 0;
    for (const BlockItem* piece : blocks) {
        base += static_cast<uint64_t>(std::max(piece->BaseScore(), 0));
    }
    // The bomb that set the erase off counts as one piece of the chain.
    const int32_t count = static_cast<int32_t>(blocks.size()) + (isExplodingBomb(bombType) ? 1 : 0);
    if (type == E_ScoreCalcType::eNormal) {
        Combo(AppData::IsAllCombo() ? count : 1, false);
    } else if (type == E_ScoreCalcType::eLastBonus) {
        Combo(1, true);
    }
    const float rate = BlockMngBase::GetComboRate(_comboConductor.ComboCount());
    const BlockMngBase::stChainScore row = chainRow(count);
    uint64_t total = truncatedScore(rate * (static_cast<float>(base + row.chainScore) * bombRate));
    uint64_t chain = truncatedScore(rate * (static_cast<float>(row.chainScore) * bombRate));
    uint64_t chainBonus = truncatedScore(static_cast<float>(row.chainScore) * bombRate);
    const bool fever = _feverConductor.IsFever();
    if (type == E_ScoreCalcType::eNormal && fever) {
        total *= 3;
        chain *= 3;
        chainBonus *= 3;
    }
    bombBonusRate = 1.0f;
    const uint64_t scoreAdded = truncatedScore(static_cast<float>(total) * AppData::ScoreRiseRate());
    const uint64_t chainAdded = truncatedScore(static_cast<float>(chain) * AppData::ScoreRiseRate());
    ScoreConductor::stAdditionalScoreParam popUp;
    popUp.score = scoreAdded;
    popUp.scoreChain = chainAdded;
    popUp.chainBonus = chainBonus;
    popUp.delCount = count;
    popUp.position = position;
    popUp.bombType = bombType;
    popUp.isFever = fever;
    _scoreConductor.EmitChainScoreDirectionEffect(popUp);
    // The roll draws from the play's generator even when it can only give 0, so every play draws alike.
    const int32_t rolled = XORShiftRandom::GetRandom(goldRandomMin, goldRandomMax);
    // The generator answers one below an empty range; an empty range pays its bound.
    const int32_t extra = goldRandomMax > goldRandomMin ? rolled : goldRandomMin;
    _coinConductor.AddGotCoinTotal(row.coins + extra, CoinCondutor::AddMethodOption::EffectivePassiveSkill);
    bootSupportSkills(Timing::eTargetChain, count);
    const int32_t leader = LeaderMemberId();
    bootSupportSkills(Timing::eTargetchainLeader,
                      std::count_if(blocks.begin(), blocks.end(), [leader](const BlockItem* piece) {
                          return piece->MemberID() == leader;
                      }));
    for (const BlockItem* piece : blocks) {
        if (piece->IsTreasureBoxKibbo()) {
            ActionExtension::SafeCall(OnDeleteTreasure);
            _treasureBoxConductor.AddTreasureKibboTotal(1, piece->TreasureId());
        }
    }
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    const EActionType missionType = mission ? mission->Type() : EActionType::None;
    const int32_t bombItemOffset =
        BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
    for (const ScoreResultGroup& group : getScoreResultGroups(blocks)) {
        toCardSkills([&group, bombItemOffset](CardSkillManager& cards) {
            cards.OnEraseKibbo(group.Elements);
            cards.OnEraseChain(group.Count + bombItemOffset);
        });
        if (group.IsBomb()) {
            continue;
        }
        groupMissionEvent(missionType, group);
        _chainConductor.AddChainCount(group.Count);
    }
    if (fever) {
        _scoreConductor.AddFeverScore(scoreAdded);
    } else {
        _scoreConductor.AddTotalScore(scoreAdded);
    }
    raiseMission(EActionType::Score, scoreAdded);
}

// The pieces of the board's members are worth their members' final scores and show their characters; a
// member the board does not hold (a conversion to another) keeps the pieces' defaults.
void ScenePuzzleModel::bindPieceMembers(std::unordered_map<int32_t, std::pair<int32_t, int32_t>> members) {
    auto shared = std::make_shared<const std::unordered_map<int32_t, std::pair<int32_t, int32_t>>>(std::move(members));
    BlockItem::MemberScore() = [shared](int32_t memberId) {
        const auto found = shared->find(memberId);
        return found == shared->end() ? BlockItem::DefaultBaseScore : found->second.first;
    };
    BlockItem::MemberPersonal() = [shared](int32_t memberId) {
        const auto found = shared->find(memberId);
        return found == shared->end() ? App::ClientData::Member::ConvertMemberIdToPersonalId(memberId)
                                      : found->second.second;
    };
}

// The target characters are those of the mission of the stage's kind, when its member rule is on targets.
bool ScenePuzzleModel::isEraseTarget(int32_t personalId) const {
    using StageMission = std::shared_ptr<const App::ClientData::Mission::StageMissionBase>;
    const StageMission mission = stageType == Define::GameDefine::StageType::Normal
                                     ? StageMission(Missions.MusicMission())
                                     : StageMission(Missions.ExMission());
    if (!mission) {
        return false;
    }
    using Limitation = App::ClientData::Mission::MissionLimitation;
    const Limitation& limitation = mission->Limitation();
    if (limitation.ToOrder() != Limitation::Order::Target || !limitation.Target.Personal) {
        return false;
    }
    const std::vector<int32_t>& targets = *limitation.Target.Personal;
    return std::find(targets.begin(), targets.end(), personalId) != targets.end();
}

void ScenePuzzleModel::groupMissionEvent(EActionType type, const ScoreResultGroup& group) const {
    switch (type) {
        case EActionType::Chain:
        case EActionType::ChainCount:
        case EActionType::EraseAll:
            raiseMission(type, static_cast<uint64_t>(group.Count));
            break;
        case EActionType::EraseLeader: {
            const int32_t leader = LeaderMemberId();
            const auto leaders =
                std::count_if(group.Elements.begin(), group.Elements.end(),
                              [leader](const BlockItem* piece) { return piece->MemberID() == leader; });
            if (leaders > 0) {
                raiseMission(type, static_cast<uint64_t>(leaders));
            }
            break;
        }
        case EActionType::EraseTarget:
            if (isEraseTarget(group.PersonalId)) {
                raiseMission(type, static_cast<uint64_t>(group.Count));
            }
            break;
        default:
            break;
    }
}

std::vector<ScoreResultGroup> ScenePuzzleModel::getScoreResultGroups(const std::vector<BlockItem*>& blocks) {
    std::vector<ScoreResultGroup> groups;
    for (BlockItem* piece : blocks) {
        auto found = std::find_if(groups.begin(), groups.end(), [piece](const ScoreResultGroup& group) {
            return group.PreGroupId == piece->PreGroupId();
        });
        if (found == groups.end()) {
            groups.push_back(
                {piece->MemberID(), piece->PersonalID(), piece->BlockType(), piece->PreGroupId(), {piece}, 0});
            found = std::prev(groups.end());
        } else if (piece->IsNormal()) {
            found->Elements.push_back(piece);
        }
        ++found->Count;
    }
    // Stable, so that one erase always feeds the card skills and missions in the same order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ScoreResultGroup& a, const ScoreResultGroup& b) { return a.Count > b.Count; });
    return groups;
}

void ScenePuzzleModel::afterErase(const std::vector<BlockItem*>& blocks, int32_t count) {
    AddFeverCounter(count);
    addSkillGuage(blocks);
}

void ScenePuzzleModel::tapBlock(BlockItem* block) {
    if (!block || IsGameEnd()) {
        return;
    }
    const BlockMngBase::stBombEffect effect = bombEffect();
    if (block->IsBomb()) {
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
        Combo(AppData::IsAllCombo() ? size : 1, false);
        return;
    }
    if (!tapBlockMng) {
        return;
    }
    if (block->IsNormal()) {
        if (const auto& group = block->Group()) {
            const std::vector<BlockItem*> members = group->Blocks;
            for (BlockItem* piece : members) {
                tapBlockMng->DeleteAppointRegister(*piece);
            }
        } else {
            tapBlockMng->DeleteAppointRegister(*block);
        }
    }
    const std::vector<BlockItem*> list = tapBlockMng->GetDeleteList();
    if (list.empty()) {
        return;
    }
    const float rate = block->BombType() == BombType::eScore ? effect.score : 1.0f;
    CalcScore(E_ScoreCalcType::eNormal, block->Position(), list, block->BombType(), rate, 0, 0);
    afterErase(list, static_cast<int32_t>(list.size()));
}

void ScenePuzzleModel::showBombPopUp(const BlockItem& bomb) const {
    ScoreConductor::stAdditionalScoreParam popUp;
    popUp.position = bomb.Position();
    popUp.bombType = bomb.BombType();
    popUp.ShowType = ScoreConductor::EffectShowType::BombType;
    _scoreConductor.EmitChainScoreDirectionEffect(popUp);
}

void ScenePuzzleModel::onCalcScoreFromOnSkillButton(int32_t goldRandomMin, int32_t goldRandomMax) {
    if (!tapBlockMng) {
        return;
    }
    bombBonusRate = 1.0f;
    std::vector<BlockItem*>& list = tapBlockMng->GetDeleteList();
    for (BlockItem* piece : std::vector<BlockItem*>(list)) {
        if (piece->IsBomb()) {
            exBombEffect(piece->BombType());
        }
    }
    int32_t count = 0;
    if (SkillConductor::ChainDivide()) {
        const std::vector<BlockItem*> pieces = list;
        for (const ScoreResultGroup& group : getScoreResultGroups(pieces)) {
            std::vector<BlockItem*> chain;
            for (BlockItem* piece : pieces) {
                if (piece->PreGroupId() != group.PreGroupId) {
                    continue;
                }
                if (piece->IsBomb()) {
                    showBombPopUp(*piece);
                } else {
                    chain.push_back(piece);
                }
            }
            if (!chain.empty()) {
                CalcScore(E_ScoreCalcType::eNormal, chain.front()->Position(), chain, BombType::eMax,
                          bombBonusRate, goldRandomMin, goldRandomMax);
            }
        }
        count = static_cast<int32_t>(pieces.size());
    } else {
        bool removed = false;
        for (const BlockItem* piece : list) {
            if (piece->IsBomb()) {
                showBombPopUp(*piece);
                removed = true;
            }
        }
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const BlockItem* piece) { return piece->IsBomb(); }),
            list.end());
        const std::vector<BlockItem*> pieces = list;
        CalcScore(E_ScoreCalcType::eNormal, Engine::Vec3{}, pieces,
                  removed ? BombType::eNormal : BombType::eMax, bombBonusRate, goldRandomMin, goldRandomMax);
        count = static_cast<int32_t>(pieces.size());
    }
    AddFeverCounter(count);
    addSkillGuage(tapBlockMng->GetDeleteList());
}

void ScenePuzzleModel::onCalcScoreDissapearAllTargetBlock() {
    if (!tapBlockMng) {
        return;
    }
    int32_t scored = 0;
    for (BlockItem* piece : std::vector<BlockItem*>(tapBlockMng->GetDeleteList())) {
        if (!piece->AutoDeleted()) {
            continue;
        }
        const std::vector<BlockItem*> one{piece};
        CalcScore(E_ScoreCalcType::eNormal, piece->Position(), one, BombType::eMax, 1.0f, 0, 0);
        addSkillGuage(one);
        piece->SetAutoDeleted(false);
        ++scored;
    }
    AddFeverCounter(scored);
}

void ScenePuzzleModel::AddFeverCounter(int32_t count) {
    if (_feverConductor.IsFever()) {
        return;
    }
    _feverConductor.AddFeverCounter(calcChainFeverBonus(count),
                                    FeverConductor::AddMethodOption::EffectivePassiveSkill);
}

int32_t ScenePuzzleModel::calcChainFeverBonus(int32_t delCount) const {
    const int32_t rows = chainRowCount();
    if (delCount <= 0 || rows == 0) {
        return 0;
    }
    if (delCount < rows) {
        return delCount + chainRow(delCount).feverBonus;
    }
    ::Debug::LogWarning("[calcChainFeverBonus()] delCountが範囲外のため最大値を返します");
    return kFeverBonusBeyondTable + chainRow(rows - 1).feverBonus;
}

void ScenePuzzleModel::addSkillGuage(const std::vector<BlockItem*>& blocks) {
    if (_skillConductor.IsSkillEnable() || blocks.empty()) {
        return;
    }
    const int32_t leader = AppData::IsSkillViewerMode() || !GameTimer::IsTutorial()
                               ? LeaderMemberId()
                               : PuzzleDefine::TutorialMemberIdSorvi;
    int32_t sum = 0;
    int32_t incompatible = 0;
    for (const BlockItem* piece : blocks) {
        if (piece->MemberID() != leader) {
            continue;
        }
        sum += piece->AddSkillValue();
        incompatible += piece->IsCompatible() ? 0 : 1;
    }
    // Leader pieces worth nothing to the gauge earn no chain bonus either.
    if (sum != 0) {
        addSkillCounter(sum + calcCenterChainSkillBonus(incompatible),
                        SkillConductor::AddMethodOption::EffectivePassiveSkill);
    }
}

int32_t ScenePuzzleModel::calcCenterChainSkillBonus(int32_t count) const {
    const int32_t rows = chainRowCount();
    if (count <= 0 || rows == 0) {
        return 0;
    }
    if (count >= rows) {
        ::Debug::LogWarning("[clacCenterSkillBonus()] delCountが範囲外のため最大値を返します");
    }
    return chainRow(std::min(count, rows - 1)).skillBonus * SkillConductor::GuageExpand;
}

void ScenePuzzleModel::addSkillCounter(int32_t value, SkillConductor::AddMethodOption option) {
    _skillConductor.AddSkillCounter(value, option);
    if (_skillConductor.IsSkillEnable() && Core::Manager::KvsManager::Instance()
                                               .SafeGetDataSync<App::ClientData::Prefs::GameOption>()
                                               .SkillVibration) {
        Engine::Vibration::Pulse();
    }
}

void ScenePuzzleModel::exBombEffect(BombType bombType) {
    if (!isExplodingBomb(bombType)) {
        return;
    }
    const BlockMngBase::stBombEffect effect = bombEffect();
    if (bombType == BombType::eCoin) {
        _coinConductor.AddGotCoinTotal(effect.coin, CoinCondutor::AddMethodOption::EffectivePassiveSkill);
    } else if (bombType == BombType::eTime) {
        _Timer.AddTime(effect.time);
    } else if (bombType == BombType::eScore) {
        bombBonusRate = effect.score;
    }
    toCardSkills([bombType](CardSkillManager& cards) {
        if (cards.BeforeExplodeBomb(bombType)) {
            cards.HookTriggerOnCausingBomb();
        }
    });
}

void ScenePuzzleModel::OnBtnSkill(std::function<void()> didAct) {
    if (!_skillConductor.IsSkillEnable()) {
        return;
    }
    _skillConductor.AddSkillBootCount();
    _skillConductor.ResetCounter();
    toCardSkills([](CardSkillManager& cards) { cards.OnUseSkill(); });
    raiseMission(EActionType::Skill, 1);
    bootSkill(AppData::IsSkillViewerMode() ? nullptr : LeaderSkill, std::move(didAct));
}

void ScenePuzzleModel::OnSpecialSkill(std::function<void()> onEnd) {
    ++SpSkillUseCount;
    if (!AppData::IsSkillViewerMode() && !GameTimer::IsTutorial() && SpecialSkill) {
        bootSkill(SpecialSkill, std::move(onEnd));
        return;
    }
    ActionExtension::SafeCall(onEnd);
}

void ScenePuzzleModel::bootSkill(const App::ClientData::ISkillDataHolder* holder,
                                 std::function<void()> onEnd) {
    if (!tapBlockMng) {
        ActionExtension::SafeCall(onEnd);
        return;
    }
    tapBlockMng->OnSkillButton(
        holder, [this](int32_t low, int32_t high) { onCalcScoreFromOnSkillButton(low, high); },
        MissionExcFunc,
        [this, onEnd = std::move(onEnd)] {
            ActionExtension::SafeCall(onEnd);
            tapBlockMng->ResetSkillExecutor();
        });
}

bool ScenePuzzleModel::IsNeedLastBonusExec() const {
    return (tapBlockMng && !tapBlockMng->GetBombArray().empty()) || _skillConductor.IsSkillEnable();
}

bool ScenePuzzleModel::LastBonusExec(std::function<void(Engine::Vec3)> didEffect,
                                     std::function<void(std::function<void()>)> didSkillEffect) {
    if (_isLastBonusBegin) {
        return _isLastBonusEnd;
    }
    if (_feverConductor.IsFever()) {
        _feverConductor.EndFever();
    }
    _isLastBonusBegin = true;
    if (!tapBlockMng) {
        _isLastBonusEnd = true;
        return false;
    }
    tapBlockMng->AllBlockHighLightOff();
    tapBlockMng->StartRoutine(lastBonusRoutine(std::move(didEffect), std::move(didSkillEffect)));
    return false;
}

Engine::Routine ScenePuzzleModel::lastBonusRoutine(
    std::function<void(Engine::Vec3)> didEffect, std::function<void(std::function<void()>)> didSkillEffect) {
    tapBlockMng->AllBlockHighLightOff();
    const PuzzleOptions& options = PuzzleOptions::Current();
    for (auto bombs = tapBlockMng->GetBombArray(); !bombs.empty(); bombs = tapBlockMng->GetBombArray()) {
        BlockItem& bomb = *bombs.front();
        const float range = bomb.GetDetonationRange();
        bomb.HighLight(true);
        for (BlockItem* piece : tapBlockMng->GetAroundBlockList(bomb, range)) {
            if (piece->IsBomb() || piece->IsMacaron()) {
                continue;
            }
            if (const auto& group = piece->Group()) {
                for (BlockItem* member : group->Blocks) {
                    member->HighLight(true);
                }
            } else {
                piece->HighLight(true);
            }
        }
        co_yield Engine::WaitForSeconds{options.LastBonusWaitAfterHighlight()};
        const Engine::Vec3 at = bomb.Position();
        const BombType kind = bomb.BombType();
        ActionExtension::SafeCall(didEffect, at);
        co_yield Engine::WaitForSeconds{options.LastBonusWaitAfterBombEfx()};
        noticeBomb(bomb);
        tapBlockMng->ExplosionBomb(bomb, true, range);
        const BlockMngBase::stBombEffect effect = bombEffect();
        if (kind == BombType::eCoin) {
            _coinConductor.AddGotCoinTotal(effect.coin, CoinCondutor::AddMethodOption::EffectivePassiveSkill);
        }
        const std::vector<BlockItem*> list = tapBlockMng->GetDeleteList();
        CalcScore(E_ScoreCalcType::eLastBonus, at, list, kind, kind == BombType::eScore ? effect.score : 1.0f,
                  0, 0);
        co_yield Engine::WaitForSeconds{options.LastBonusWaitAfterBombExp()};
    }
    if (_skillConductor.IsSkillEnable()) {
        StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeLastBonusSkill);
        _skillConductor.ResetCounter();
        ActionExtension::SafeCall(didSkillEffect, [this] {
            tapBlockMng->DissapearAllTargetBlock({LeaderMemberId()}, [this] {
                const std::vector<BlockItem*> list = tapBlockMng->GetDeleteList();
                CalcScore(E_ScoreCalcType::eLastBonus, Engine::Vec3{}, list, BombType::eMax, 1.0f, 0, 0);
                AddFeverCounter(static_cast<int32_t>(list.size()));
            });
        });
        co_yield Engine::WaitForSeconds{PuzzleDefine::AfterLastSkillInterval};
    }
    SupportSkillManager::Instance().ForceEndExecutingSkill(Timing::eBetweenLastBonus);
    _isLastBonusEnd = true;
}

void ScenePuzzleModel::ForceEndFever() {
    if (_feverConductor.IsFever()) {
        _feverConductor.EndFever();
    }
}

void ScenePuzzleModel::AddFeverScoreToScore() {
    _scoreConductor.AddFeverScoreToTotalScore();
}

ScenePuzzleModel::EDispPattern ScenePuzzleModel::IsNeedEncoreExec() const {
    return PuzzleEncoreRule::Of(*this);
}

void ScenePuzzleModel::EncoreSetting() {
    _Timer.AddTime(PuzzleDefine::EncoreAddTimeValue);
    _isLastBonusBegin = false;
    _isLastBonusEnd = false;
    UsedEncore = true;
}

uint64_t ScenePuzzleModel::GetBoostScore() const {
    return HasItem(PuzzleDefine::EPuzzleItem::eScoreUp) ? GetScore() * kBoostScorePercent / 100 : 0;
}

void ScenePuzzleModel::TransmitGameResult(OnGameResult onSuccess, std::function<void()> onFailure) {
    const uint64_t score = GetScore();
    const int32_t gold = GetGold();
    const uint64_t boostScore = GetBoostScore();
    if (HasItem(PuzzleDefine::EPuzzleItem::eBombUp)) {
        PuzzleOptions::Current().SetEnableBombCreateNum(BlockDefine::BombCreateChain);
    }
    requestResultBackground();
    if (Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
        useTutorialMissionStage();
    }
    if (!modeConductor) {
        ActionExtension::SafeCall(onFailure);
        return;
    }
    modeConductor->RequestResult(
        [this, score, gold, boostScore, onSuccess = std::move(onSuccess)](
            const App::GameResult::Reply& parameter, std::shared_ptr<App::GameResult::GameResult> result) {
            const int32_t helperCoins = Helper ? Helper->GetRewardCoin() : 0;
            const App::GameResult::Score record(score, boostScore, gold + helperCoins,
                                                Core::Manager::DataManager::Instance().User().WeekHighScore,
                                                parameter);
            ActionExtension::SafeCall(onSuccess, std::move(result), record);
        },
        std::move(onFailure));
}

// The result screen's background is fetched while the end request is on its way; nothing waits on it.
void ScenePuzzleModel::requestResultBackground() const {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (assets && assets->ResultBG() && Music) {
        assets->ResultBG()->LoadSprite(Music->Id(), nullptr);
    }
}

// The tutorial's stage reports as the tutorial's mission stage, keeping the play's stage mission.
void ScenePuzzleModel::useTutorialMissionStage() {
    Data::TypeMap::MasterData::StageMst stage;
    stage.stageMstId = App::ClientData::Tutorial::TutorialMissionStageId;
    auto tutorialStage = std::make_shared<App::ClientData::Music>(std::move(stage));
    if (Music) {
        tutorialStage->SetMusicMissionId(Music->MusicMissionId());
    }
    Music = std::move(tutorialStage);
}

int32_t ScenePuzzleModel::GetMacaronCount() const {
    const auto* macarons = MacaronManager::Instance();
    return macarons ? macarons->DestroyCount() : 0;
}

void ScenePuzzleModel::registerMissions() {
    if (!Music || !StageServices::IsTutorialEnd()) {
        return;
    }
    using Mode = Define::GameDefine::GameMode;
    std::shared_ptr<MissionItemBase> item;
    switch (GameMode) {
        case Mode::Mission: item = stageMissionItem(Missions.MusicMission()); break;
        case Mode::Secret: {
            const auto& secret = Core::Manager::DataManager::Instance().GetMissions().CacheSecret;
            if (secret && secret->IsStartableFromPuzzle()) {
                item = stageMissionItem(secret);
            }
            break;
        }
        case Mode::Extra: item = stageMissionItem(Missions.ExMission()); break;
        case Mode::Tower: {
            const auto& tower = Core::Manager::DataManager::Instance().GetMissions().CacheEventTower;
            if (const auto current = tower ? tower->CurrentMission() : nullptr) {
                MissionMng::SetMusicMissionKey(static_cast<uint32_t>(current->MissionId));
                item = std::make_shared<MissionItemBase::Tower>(*current);
            }
            break;
        }
        default: break;
    }
    if (item) {
        MissionMng::Instance().RegisterMissionData(std::move(item));
    }
}

// A cumulative mission goes on from where the player stood; a one-play mission starts from nothing.
std::shared_ptr<MissionItemBase> ScenePuzzleModel::stageMissionItem(
    const std::shared_ptr<App::ClientData::Mission::MissionBase>& mission) {
    if (!mission) {
        return nullptr;
    }
    using Period = App::ClientData::Mission::MissionWraper::PeriodType;
    const auto target = static_cast<uint64_t>(std::max<int64_t>(mission->ProgressMax(), 0));
    uint64_t current = 0;
    if (mission->IsComplete()) {
        current = target;
    } else if (mission->PeriodType() == Period::Total) {
        current = static_cast<uint64_t>(std::max<int64_t>(mission->ProgressCurrent(), 0));
    }
    const auto key = static_cast<uint32_t>(mission->MissionId());
    MissionMng::SetMusicMissionKey(key);
    return std::make_shared<MissionItemBase>(key, mission->MissionMst().Target().ToType(), mission->Description(),
                                             target, current,
                                             static_cast<uint64_t>(std::max(mission->LowerLimit(), 0)));
}

std::vector<Data::TypeMap::Game::CardLogData> ScenePuzzleModel::GenerateCardLogDataList() const {
    using Log = Data::TypeMap::Game::CardLogData;
    std::vector<Log> logs;
    if (!Unit) {
        return logs;
    }
    const std::pair<Log::Position, const App::ClientData::Unit::CardList*> slots[] = {
        {Log::Position::Leader, &Unit->LeaderUserCard},
        {Log::Position::Support1, &Unit->Support1UserCard},
        {Log::Position::Support2, &Unit->Support2UserCard},
    };
    for (const auto& [position, cards] : slots) {
        for (const auto& card : cards->value_or(App::ClientData::UserCardList{})) {
            if (!card) {
                continue;
            }
            bool fired = false;
            toCardSkills([&fired, &card](const CardSkillManager& cards) {
                fired = cards.IsBootedCardSkill(card->userCardId);
            });
            logs.push_back(Log::FromUserCard(position, *card, fired));
        }
    }
    return logs;
}

std::vector<Data::TypeMap::Game::ChainCount> ScenePuzzleModel::GetChainCountArray() const {
    return Data::TypeMap::Game::ChainCount::FromDictionary(_chainConductor.Values());
}

bool ScenePuzzleModel::IsTutorial() const {
    return tutorialBoard && !tutorialBoard->IsTutorialEnd();
}

bool ScenePuzzleModel::isTutorialPopupOpened() const {
    return tutorialBoard && tutorialBoard->IsTutorialPopupOpened;
}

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
    tapBlockMng->OnFunButton();
}

void ScenePuzzleModel::updateTap() {
    PuzzleTapManager& gate = PuzzleTapManager::Instance();
    if (!gate.IsTouch() || gate.IsCoolTime()) {
        return;
    }
    enableRepeatTap = AppData::EnableRepeatTap();
    const int touches = Engine::Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.fingerId == hitFingerId &&
            (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)) {
            hitFingerId = -1;
            return;
        }
    }
    if ((enableRepeatTap && gate.IsRepeat()) || touches == 0) {
        hitFingerId = -1;
    } else if (hitFingerId != -1) {
        return;
    }
    bool hit = false;
    for (int i = 0; i < touches && !hit; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        const bool candidate = enableRepeatTap ? gate.IsRepeat() : touch.phase == Engine::TouchPhase::Began;
        if (candidate && tapBlockMng &&
            tapBlockMng->Tap(Engine::Vec3{touch.x, touch.y, 0.0f},
                             [this](BlockItem& block) { tapBlock(&block); })) {
            hitFingerId = touch.fingerId;
            hit = true;
        }
    }
    if (!enableRepeatTap && hit) {
        gate.SetTimer(true);
    }
}

void ScenePuzzleModel::enterFever() {
    if (tapBlockMng) {
        tapBlockMng->SetIsFever(true);
    }
    _scoreConductor.ResetFeverScore();
    _Timer.AddTime(Define::GameDefine::FeverModeAddTime);
    _feverConductor.SetIsForceFever(false);
    raiseMission(EActionType::ShowTime, 1);
    bootSupportSkills(Timing::eAtFeverEnter, 1);
    bootSupportSkills(Timing::eBetweenFever, 1);
}

void ScenePuzzleModel::updateCounters(float deltaTime) {
    if (!PuzzleOptions::DebugTimerStop && !GameTimer::IsTutorial()) {
        _Timer.Update(deltaTime);
    }
    if (!_feverConductor.IsFever()) {
        if (!tapBlockMng || !tapBlockMng->IsDeletingBlocks()) {
            _comboConductor.UpdateTimer(deltaTime);
        }
        _feverConductor.UpdateFeverSubTimer(deltaTime);
    } else if (_feverConductor.UpdateFeverTimer(deltaTime)) {
        if (tapBlockMng) {
            tapBlockMng->SetIsFever(false);
        }
        _comboConductor.ResetComboTimer();
        _scoreConductor.AddFeverScoreToTotalScore();
        SupportSkillManager::Instance().ForceEndExecutingSkill(Timing::eBetweenFever);
    }
    if (tapBlockMng && AppData::AutoEraseLeader()) {
        tapBlockMng->DissapearAllTargetBlock(AppData::AutoEraseMemberId(),
                                             [this] { onCalcScoreDissapearAllTargetBlock(); });
    }
}

void ScenePuzzleModel::startLoading(std::function<void()> didLoad) {
    if (AppData::IsSkillViewerMode() && !StageServices::IsTutorialEnd()) {
        ActionExtension::SafeCall(didLoad);
        return;
    }
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (assets) {
        const int32_t leader = LeaderMemberId();
        if (auto* cutIn = assets->SkillCutinImageA()) {
            cutIn->LoadSprite(leader, nullptr);
        }
        if (auto* cutIn = assets->SkillCutinImageB()) {
            cutIn->LoadSprite(leader, nullptr);
        }
        if (auto* small = assets->SDCharaImage(); small && tapBlockMng) {
            for (const int32_t member : tapBlockMng->GetUsedMemberIdArray()) {
                small->LoadSprite(member, nullptr);
            }
        }
    }
    using Mode = Define::GameDefine::GameMode;
    const bool eventPictures = GameMode == Mode::Macaron || GameMode == Mode::MacaronBonusStage ||
                               PuzzleOptions::Current().IsMacaronEvent();
    Engine::Routine loading = loadingRoutine(assets, eventPictures, std::move(didLoad));
    if (!StageServices::StartGlobalRoutine(loading) && tapBlockMng) {
        tapBlockMng->StartRoutine(loading);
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
    Timer::SetIsTimerUpdate(false);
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
    figures.comboRestTime = figures.comboLength * (1.0f - figures.comboRate);
    using Touch = PuzzleTapManager::TouchState;
    const PuzzleTapManager& gate = PuzzleTapManager::Instance();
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
    if (!_isLastBonusBegin) {
        const bool forced = _feverConductor.IsForceFever();
        if (!IsGameEnd() && (_feverConductor.IsFeverEnter() || forced)) {
            enterFever();
        }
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
        cards.HookTrigger(!SkillConductor::IsSkillBtnUseEnable());
    });
}

void ScenePuzzleModel::OnPlayEnd() {
    toCardSkills([](CardSkillManager& cards) { cards.OnPlayEnd(); });
}

// The team's voice banks go when the play does; at the end of a play after the end voice has had its
// time.
void ScenePuzzleModel::releaseVoices() const {
    if (!Unit) {
        return;
    }
    const bool delayed = IsGameEnd();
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
    releaseVoices();
    _feverConductor.Dispose();
    _coinConductor.Dispose();
    _comboConductor.Dispose();
    _skillConductor.Dispose();
    _scoreConductor.Dispose();
    _chainConductor.Dispose();
    _treasureBoxConductor.Dispose();
    SupportSkillManager::Instance().Dispose();
    if (CardSkillManager* cards = cardSkills.Get()) {
        unbindCardSkills();
        cards->Dispose();
    }
    if (tapBlockMng) {
        tapBlockMng->Dispose();
    }
    SkillPatternBuilder::Instance().ForceEnterFeverFunc = nullptr;
    BlockItem::MemberScore() = nullptr;
    BlockItem::MemberPersonal() = nullptr;
    if (tutorialBoard) {
        tutorialBoard->BtnEnableFunc = nullptr;
        tutorialBoard->HelpBtnEnableFunc = nullptr;
        tutorialBoard->IsEnterShowTimeCheckFunc = nullptr;
        tutorialBoard->TutorialTipsSetFunc = nullptr;
    }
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

/*
 * Prepares the play model for a new play: it wires the counters to the screen callbacks and the
 * card skills, sets up the board and starts loading pictures. Run goes from counters and board
 * callbacks to either the tutorial's board or the normal one, then to the timer, the loading and
 * the card skills. Most callbacks capture this object and look up the play's functions when they
 * fire, so the screen may set those later, but this object must outlive the callbacks. Part of the
 * wiring sits in shared managers and static slots, where a later set-up can replace it.
 */
#include "puzzle/stage/PlaySetUp.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleCharactorFaceTextures.h"
#include "assets/loaders/catalog/PuzzleCharactorOutlineTexture.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/loaders/catalog/SkillCenterCutInImageA.h"
#include "assets/loaders/catalog/SkillCenterCutInImageB.h"
#include "player/DataManager.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/missions/MissionItemBaseTower.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Extensions::ActionExtension;
using BombType = BlockItem::E_BombType;

// The play starts once the board's pictures, the leader's cut-in and the members' small characters are
// in. It holds no model: the global host may run it past the play.
Engine::Routine loadingRoutine(Engine::Ref<Core::Manager::AssetManager> assets, bool eventPictures,
                               std::function<void()> didLoad) {
    using Manager = Core::Manager::AssetManager;
    // Takes the getter instead of the loader, so the loader is looked up again on each check. A
    // missing manager or loader counts as not busy and cannot hold the play back.
    const auto busy = [&assets](auto(Manager::*loader)() const) {
        const auto* found = assets ? (assets.Get()->*loader)() : nullptr;
        return found && found->IsLoading();
    };
    // The waits run one after another, yet together they last about as long as the slowest loader,
    // since the others go on loading meanwhile. A loader that has passed its wait is not checked
    // again.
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
    // Without event pictures the loader is not even asked, so one that happens to be loading does
    // not delay the start.
    while (eventPictures && busy(&Manager::PuzzleEvent)) {
        co_yield nullptr;
    }
    ActionExtension::SafeCall(didLoad);
}

}  // namespace

void PlaySetUp::Run(BlockManagerWithTap* tapBlockManager, std::function<void()> didLoad) {
    // Set first, because the binding and board steps below reach the board through the play.
    play_.tapBlockMng = tapBlockManager;
    play_._coinConductor.Init(
        [this](int32_t coins) { ActionExtension::SafeCall(play_.UpdateCoinCounterFunc, coins); },
        [this](const MissionMng::stMissionEventParam& param) {
            ActionExtension::SafeCall(play_.MissionExcFunc, param);
        });
    play_._coinConductor.OnUpdateGold = [this](int32_t gold) {
        play_.toCardSkills([gold](CardSkillManager& cards) { cards.OnUpdateGold(gold); });
    };
    play_._comboConductor.Init(
        [this](int32_t combo) {
            // A combo of 0 is passed to the counter on screen, but the card skills hear of
            // positive combos alone.
            ActionExtension::SafeCall(play_.UpdateComboCounterFunc, combo);
            if (combo > 0) {
                play_.toCardSkills([combo](CardSkillManager& cards) { cards.OnUpdateCombo(combo); });
            }
        },
        [this](const MissionMng::stMissionEventParam& param) {
            ActionExtension::SafeCall(play_.MissionExcFunc, param);
        });
    play_._scoreConductor.Init();
    play_._scoreConductor.scoreDirectionEfxFunc =
        [this](const ScoreConductor::stAdditionalScoreParam& param) {
            ActionExtension::SafeCall(play_.ScoreDirectionEfxFunc, param);
        };
    play_._scoreConductor.OnUpdateScore = [this](uint64_t score) {
        play_.toCardSkills([score](CardSkillManager& cards) { cards.OnUpdateScore(score); });
    };
    initFever();
    play_._chainConductor.Init(chainLowerLimit());
    bindBoard();
    // The skill viewer takes the normal board even while the tutorial is unfinished.
    const bool tutorialPlay = !StageServices::IsTutorialEnd() && !AppData::IsSkillViewerMode();
    if (tutorialPlay) {
        initTutorialBoard();
    } else {
        initPlayBoard();
    }
    // This flag is separate from tutorialPlay, so the tutorial stage's buttons can also be bound
    // after a normal board set-up.
    if (Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
        bindTutorialStage();
    }
    // The flag is the session's: a play after the tutorial's must not inherit it.
    GameTimer::SetIsTutorial(tutorialPlay);
    const bool longPlay = tutorialPlay || AppData::IsSkillViewerMode();
    const float plus = play_.HasItem(PuzzleDefine::EPuzzleItem::eTimePlus)
                           ? static_cast<float>(PuzzleOptions::Current().PuzzleItemTimePlusSeconds())
                           : 0.0f;
    // The tutorial and the skill viewer get 999 seconds whether or not the time item is held.
    // Otherwise the item's seconds are added: a game time of 60 and a plus of 5 would set the
    // timer to 65.
    play_._Timer.Set(longPlay ? 999.0f : PuzzleOptions::Current().GameTime() + plus, false);
    play_._treasureBoxConductor.Init();
    // Has to follow the board's set-up, because the members whose small characters are loaded come
    // from the board. When the skill viewer runs with the tutorial unfinished, didLoad is called
    // inside this call, before the card skills are bound and the pause is lifted.
    startLoading(std::move(didLoad));
    play_.bindCardSkills();
    play_.IsPause = false;
}

void PlaySetUp::initFever() {
    FeverConductor::SdAnimFunc voice = [this](const std::string& bank,
                                              Define::SoundDefine::VoiceCuePreset cue,
                                              AnimStateReset::EMessageType kind, int32_t memberId) {
        ActionExtension::SafeCall(play_.SdCharaAnimFunc, bank, cue, kind, memberId);
    };
    // The viewer gets stage 0, leader -1 and no voice, and an unfinished tutorial its own fixed
    // stage and leader. Other plays take both from the model, falling back to 0 without music and
    // to InvalidMemberId without a leader.
    if (AppData::IsSkillViewerMode()) {
        play_._feverConductor.Init(0, -1, nullptr);
    } else if (StageServices::IsTutorialEnd()) {
        const int32_t leader = play_.Unit && play_.Unit->Leader() ? play_.Unit->Leader()->MemberId()
                                                                  : BlockItem::InvalidMemberId;
        play_._feverConductor.Init(play_.Music ? play_.Music->Id() : 0, leader, std::move(voice));
    } else {
        play_._feverConductor.Init(App::ClientData::Tutorial::TutorialStageId,
                                   PuzzleDefine::TutorialMemberIdSorvi, std::move(voice));
    }
    // Taps are switched to fever before the card skills hear of it, so a skill that reacts to the
    // start already finds the tap manager in that state.
    play_._feverConductor.OnEnterFever = [this] {
        PuzzleTapManager::Instance().SetIsFever(true);
        play_.toCardSkills([](CardSkillManager& cards) { cards.OnStartShowTime(); });
    };
    play_._feverConductor.OnEndFever = [] { PuzzleTapManager::Instance().SetIsFever(false); };
}

// Only the modes that play for a chain mission count chains from its lower limit.
int32_t PlaySetUp::chainLowerLimit() const {
    using Mode = Define::GameDefine::GameMode;
    // A mode that matches but has no mission falls through to 0, like the modes not named.
    if (play_.GameMode == Mode::Mission && play_.Missions.MusicMission()) {
        return play_.Missions.MusicMission()->LowerLimit();
    }
    if (play_.GameMode == Mode::Extra && play_.Missions.ExMission()) {
        return play_.Missions.ExMission()->LowerLimit();
    }
    return 0;
}

void PlaySetUp::bindBoard() {
    // Bound before the null check, because this hook sits in a shared builder and does not need
    // the board.
    SkillPatternBuilder::Instance().ForceEnterFeverFunc = [this] { play_.forcedShowtime(); };
    if (!play_.tapBlockMng) {
        return;
    }
    BlockManagerWithTap& board = *play_.tapBlockMng;
    // The tap goes from the board to Taps(), which also receives the play's tapBlock as the
    // function to call with the tapped piece.
    board.OnBlockTap = [this](BlockItem& piece) {
        play_.tapBlockMng->Taps().TapBlock(piece, [this](BlockItem& tapped) { play_.tapBlock(&tapped); });
    };
    board.BombCreateEfxFunc = [this](Engine::Vec3 at) {
        ActionExtension::SafeCall(play_.BombCrateEfxFunc, at);
    };
    board.DeleteEfxFunc = [this](EffectManager::E_Effect effect, Engine::Vec3 at, bool bySkill) {
        ActionExtension::SafeCall(play_.DeleteEfxFunc, effect, at, bySkill);
    };
    board.LightSphereEfxFunc = [this](bool leader, Engine::Vec3 at, int32_t count) {
        ActionExtension::SafeCall(play_.LightSphereEfxFunc, leader, at, count);
    };
    board.CoinEfxFunc = [this](Engine::Vec3 at) { ActionExtension::SafeCall(play_.CoinEfxFunc, at); };
    board.SkillEmphasisEfxFunc = [this](EffectManager::E_SkillEmphasisEffect effect, Engine::Vec3 at,
                                        Engine::Transform* parent) {
        ActionExtension::SafeCall(play_.SkillEmphasisEfxFunc, effect, at, parent);
    };
    board.MissionExcFunc = [this](const MissionMng::stMissionEventParam& event) {
        ActionExtension::SafeCall(play_.MissionExcFunc, event);
    };
    // exBombEffect stores a score bomb's rate in the play and the scoring hook below reads it, so
    // the rate counts only if the board calls this hook first.
    board.exBombEfxFunc = [this](BombType kind) { play_.Scoring().exBombEffect(kind); };
    board.AtCausingScoreCalcFunc = [this] { play_.Scoring().scoreDeleteList(true, play_.bombBonusRate); };
}

// The macaron modes show the current macaron event's pieces; a tower mission whose last step counts
// macarons shows its event's.
int32_t PlaySetUp::boardEventId() const {
    using Mode = Define::GameDefine::GameMode;
    const auto& missions = Core::Manager::DataManager::Instance().GetMissions();
    // The answer is 0 wherever a link is missing: no cached event, no current mission, or a tower
    // step that does not count macarons.
    if (play_.GameMode == Mode::Macaron || play_.GameMode == Mode::MacaronBonusStage) {
        const auto& macaron = missions.CacheEventMacaron;
        const auto current = macaron ? macaron->CurrentMision() : nullptr;
        return current ? current->EventId : 0;
    }
    if (play_.GameMode == Mode::Tower) {
        const auto& tower = missions.CacheEventTower;
        const auto current = tower ? tower->CurrentMission() : nullptr;
        const bool macaronStep = current && current->ActionTarget3().ToType() ==
                                                App::ClientData::Mission::MissionActionTarget::Type::Macaron;
        return macaronStep ? current->EventId : 0;
    }
    return 0;
}

// Adds what the tutorial's board goes without: the team's pieces, missions and support skills. The
// bomb threshold is written whether or not the item is held, so a lowered value from an earlier
// play is replaced. CalcScore later reads the difference back as bombItemOffset.
void PlaySetUp::initPlayBoard() {
    // The need is 0 in the skill viewer and for a team without a leader skill.
    const int32_t needed =
        AppData::IsSkillViewerMode() || !play_.LeaderSkill ? 0 : play_.LeaderSkill->NeedNum();
    play_._skillConductor.Init(
        [this](float value, int64_t max) {
            ActionExtension::SafeCall(play_.UpdateSkillCounterFunc, value, max);
        },
        needed);
    play_._skillConductor.OnUpdateMaxValue = [this](int64_t max) {
        play_.toCardSkills([max](CardSkillManager& cards) { cards.OnUpdateSkillValueMax(max); });
    };
    // A board already holding its members was set up by its owner and is not filled twice.
    if (play_.tapBlockMng && play_.tapBlockMng->Members().empty()) {
        setUpBoard();
    }
    registerMissions();
    // The bomb item lets one piece fewer leave a bomb.
    PuzzleOptions::Current().SetEnableBombCreateNum(
        BlockDefine::BombCreateChain - (play_.HasItem(PuzzleDefine::EPuzzleItem::eBombUp) ? 1 : 0));
    bindSupportSkills();
}

void PlaySetUp::setUpBoard() {
    std::vector<int32_t> team;
    std::vector<int32_t> reserve;
    std::unordered_map<int32_t, std::pair<int32_t, int32_t>> scoreAndCharacter;
    const auto note = [&scoreAndCharacter](const App::ClientData::Member& member) {
        // emplace keeps the first entry, so a member found in both team and reserve keeps the
        // values noted from the team.
        scoreAndCharacter.emplace(member.MemberId(), std::pair{member.FinalScore(), member.PersonalId()});
    };
    if (play_.Unit) {
        for (const auto* member : play_.Unit->Members) {
            if (member) {
                team.push_back(member->MemberId());
                note(*member);
            }
        }
        if (!AppData::IsSkillViewerMode()) {
            for (const auto* member : play_.Unit->GetReserver()) {
                if (member) {
                    reserve.push_back(member->MemberId());
                    note(*member);
                }
            }
        }
    }
    // Bound before Init, so that pieces created there can already find their member's score and
    // character. The map is moved away here and must not be read afterwards.
    bindPieceMembers(std::move(scoreAndCharacter));
    play_.tapBlockMng->Init(team, std::move(reserve), play_.HasItem(PuzzleDefine::EPuzzleItem::eDecreaseType),
                            play_.LeaderSkill, boardEventId());
}

// The beginner tutorial's gauge fills quickly, and no mission is at stake.
void PlaySetUp::initTutorialBoard() {
    play_._skillConductor.Init(
        [this](float value, int64_t max) {
            ActionExtension::SafeCall(play_.UpdateSkillCounterFunc, value, max);
        },
        PuzzleDefine::TutorialSkillGuageLimit);
    // Without a tutorial board the gauge is the one thing this path prepares.
    if (!play_.tutorialBoard) {
        return;
    }
    // The hooks are set before tutorialInit, which is called last so that it can already use them.
    play_.tutorialBoard->BtnEnableFunc = [this](bool pause, bool fan) {
        ActionExtension::SafeCall(play_.BtnEnableFunc, pause, fan);
    };
    play_.tutorialBoard->HelpBtnEnableFunc = [this](bool on) {
        ActionExtension::SafeCall(play_.HelpBtnEnableFunc, on);
    };
    // Handed over as a function, so the tutorial board can ask for the current state again
    // whenever it needs it.
    play_.tutorialBoard->IsEnterShowTimeCheckFunc = [this] { return play_.IsFeverMode(); };
    play_.tutorialBoard->TutorialTipsSetFunc = [this](const std::string& text, Engine::TextAlignment anchor,
                                                      int32_t size) {
        ActionExtension::SafeCall(play_.TutorialTextSetFunc, text, anchor, size);
    };
    play_.tutorialBoard->tutorialInit();
}

// The tutorial stage's help dialog hands the buttons back through the play.
void PlaySetUp::bindTutorialStage() {
    if (play_.tutorialBoard) {
        play_.tutorialBoard->BtnEnableFunc = [this](bool pause, bool fan) {
            ActionExtension::SafeCall(play_.BtnEnableFunc, pause, fan);
        };
    }
}

void PlaySetUp::bindSupportSkills() {
    // The hooks are bound even in the skill viewer or without a team; Init alone is left out
    // there. It is given a null helper when the play has none.
    SupportSkillManager& support = SupportSkillManager::Instance();
    support.target = play_.tapBlockMng;
    support.AddBonusCoins = [this] { play_._coinConductor.AddBonusCoins(); };
    support.AddBonusCombo = [this](int32_t posIdx) { play_._comboConductor.AddBonusCombo(posIdx); };
    // Unlike the board's scoring hook, this one places the score at the zero vector and passes a
    // plain rate of 1, whatever a bomb has set.
    support.ScoreCalcFunc = [this] { play_.Scoring().scoreDeleteList(false, 1.0f); };
    if (!AppData::IsSkillViewerMode() && play_.Unit) {
        support.Init(*play_.Unit, play_.Helper.get());
    }
}

// The pieces of the board's members are worth their members' final scores and show their characters; a
// member the board does not hold (a conversion to another) keeps the pieces' defaults.
void PlaySetUp::bindPieceMembers(std::unordered_map<int32_t, std::pair<int32_t, int32_t>> members) {
    // Both functions share one constant map, which lives as long as either of them holds it and
    // does not depend on this object. If member 12 is noted with 850 and 3, its pieces are worth
    // 850 and show character 3. A member not in the map gets the default score and a character
    // derived from its id.
    auto shared =
        std::make_shared<const std::unordered_map<int32_t, std::pair<int32_t, int32_t>>>(std::move(members));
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

void PlaySetUp::registerMissions() {
    if (!play_.Music || !StageServices::IsTutorialEnd()) {
        return;
    }
    using Mode = Define::GameDefine::GameMode;
    std::shared_ptr<MissionItemBase> item;
    // Modes not listed, and modes whose mission is missing, leave the item null, and then nothing
    // is registered.
    switch (play_.GameMode) {
        case Mode::Mission:
            item = stageMissionItem(play_.Missions.MusicMission());
            break;
        case Mode::Secret: {
            const auto& secret = Core::Manager::DataManager::Instance().GetMissions().CacheSecret;
            if (secret && secret->IsStartableFromPuzzle()) {
                item = stageMissionItem(secret);
            }
            break;
        }
        case Mode::Extra:
            item = stageMissionItem(play_.Missions.ExMission());
            break;
        case Mode::Tower: {
            const auto& tower = Core::Manager::DataManager::Instance().GetMissions().CacheEventTower;
            if (const auto current = tower ? tower->CurrentMission() : nullptr) {
                // stageMissionItem sets this key for the other modes; the tower builds its own
                // kind of item and so has to set the key itself.
                MissionMng::SetMusicMissionKey(static_cast<uint32_t>(current->MissionId));
                item = std::make_shared<MissionItemBase::Tower>(*current);
            }
            break;
        }
        default:
            break;
    }
    if (item) {
        MissionMng::Instance().RegisterMissionData(std::move(item));
    }
}

// A cumulative mission goes on from where the player stood; a one-play mission starts from nothing.
std::shared_ptr<MissionItemBase> PlaySetUp::stageMissionItem(
    const std::shared_ptr<App::ClientData::Mission::MissionBase>& mission) {
    if (!mission) {
        return nullptr;
    }
    using Period = App::ClientData::Mission::MissionWraper::PeriodType;
    // Negative progress numbers are raised to 0 before the conversion, as they would otherwise
    // wrap to huge unsigned values.
    const auto target = static_cast<uint64_t>(std::max<int64_t>(mission->ProgressMax(), 0));
    uint64_t current = 0;
    // With a target of 50 and a stored progress of 20, a cumulative mission starts at 20 and a
    // one-play mission at 0. A completed mission starts at 50 whatever its period, so it begins
    // with its target already met.
    if (mission->IsComplete()) {
        current = target;
    } else if (mission->PeriodType() == Period::Total) {
        current = static_cast<uint64_t>(std::max<int64_t>(mission->ProgressCurrent(), 0));
    }
    const auto key = static_cast<uint32_t>(mission->MissionId());
    MissionMng::SetMusicMissionKey(key);
    return std::make_shared<MissionItemBase>(key, mission->MissionMst().Target().ToType(),
                                             mission->Description(), target, current,
                                             static_cast<uint64_t>(std::max(mission->LowerLimit(), 0)));
}

void PlaySetUp::startLoading(std::function<void()> didLoad) {
    // In this case no pictures are requested, and didLoad is called before the method returns.
    if (AppData::IsSkillViewerMode() && !StageServices::IsTutorialEnd()) {
        ActionExtension::SafeCall(didLoad);
        return;
    }
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    // The requests go out before the waiting routine is started, so its checks do not find loaders
    // that have yet to begin. Without an asset manager nothing is requested, and the routine finds
    // nothing to wait for.
    if (assets) {
        const int32_t leader = play_.LeaderMemberId();
        if (auto* cutIn = assets->SkillCutinImageA()) {
            cutIn->LoadSprite(leader, nullptr);
        }
        if (auto* cutIn = assets->SkillCutinImageB()) {
            cutIn->LoadSprite(leader, nullptr);
        }
        if (auto* small = assets->SDCharaImage(); small && play_.tapBlockMng) {
            for (const int32_t member : play_.tapBlockMng->GetUsedMemberIdArray()) {
                small->LoadSprite(member, nullptr);
            }
        }
    }
    using Mode = Define::GameDefine::GameMode;
    // This decides whether the routine waits for the event pictures; the method itself makes no
    // request for them.
    const bool eventPictures = play_.GameMode == Mode::Macaron || play_.GameMode == Mode::MacaronBonusStage ||
                               PuzzleOptions::Current().IsMacaronEvent();
    Engine::Routine loading = loadingRoutine(assets, eventPictures, std::move(didLoad));
    // The global host is tried first, and the board runs the same routine only when that host does
    // not take it.
    if (!StageServices::StartGlobalRoutine(loading) && play_.tapBlockMng) {
        play_.tapBlockMng->StartRoutine(loading);
    }
}

}  // namespace Brevant::Scenes::Puzzle

/*
 * Turns a list of erased pieces into score, coins, combo, gauge fill and events for missions, card
 * skills and support skills. CalcScore is the centre: the entry points for a normal erase, a skill
 * erase and automatic erases hand it their pieces and fill the fever and skill gauges themselves.
 * It raises the combo before it reads the combo rate, takes the chain's row from the balance
 * table, and afterwards reports the pieces group by group. A score bomb works through the play's
 * bombBonusRate, which exBombEffect sets before scoring and CalcScore puts back to 1.
 */
#include "puzzle/stage/PlayScoring.h"

#include <algorithm>
#include <vector>

#include "engine/device/Vibration.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/prefs/GameOption.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Extensions::ActionExtension;
using EActionType = MissionBase::EActionType;
using Timing = SupportSkillDefine::EBootTiming;

// A chain beyond the balance table gives the meter this much on top of the last row's bonus.
constexpr int32_t kFeverBonusBeyondTable = 45;

// Cuts the fraction off, so 12.9 becomes 12. Values of zero or less answer 0 first, because
// casting a float of -1 or below to an unsigned type is undefined.
uint64_t truncatedScore(float value) {
    return value <= 0.0f ? 0 : static_cast<uint64_t>(value);
}

// The callers here pass eMax when no bomb is involved, and like the other unlisted kinds it
// answers false.
bool isExplodingBomb(BlockItem::E_BombType type) {
    return type == BlockItem::E_BombType::eNormal || type == BlockItem::E_BombType::eCoin ||
           type == BlockItem::E_BombType::eTime || type == BlockItem::E_BombType::eScore;
}

}  // namespace

void PlayScoring::scoreDeleteList(bool atFirstPiece, float rate) {
    if (!play_.tapBlockMng) {
        return;
    }
    // A copy, so that whatever CalcScore sets off can change the board's list without disturbing
    // this erase. With an empty list, or when the first piece is not asked for, the score is
    // placed at the zero vector.
    const std::vector<BlockItem*> pieces = play_.tapBlockMng->GetDeleteList();
    const Engine::Vec3 at = atFirstPiece && !pieces.empty() ? pieces.front()->Position() : Engine::Vec3{};
    CalcScore(E_ScoreCalcType::eNormal, at, pieces, BombType::eMax, rate, 0, 0);
    afterErase(pieces, static_cast<int32_t>(pieces.size()));
}

// The board's own table comes before the play's. chainRowCount has to make the same choice, or a
// count checked against one table would be looked up in another.
BlockMngBase::stChainScore PlayScoring::chainRow(int32_t count) const {
    return BlockMngBase::GetChainScore(count, play_.tapBlockMng && play_.tapBlockMng->puzzleParams
                                                  ? play_.tapBlockMng->puzzleParams.get()
                                                  : play_.puzzleParam.get());
}

int32_t PlayScoring::chainRowCount() const {
    const PuzzleParameter* table = play_.tapBlockMng && play_.tapBlockMng->puzzleParams
                                       ? play_.tapBlockMng->puzzleParams.get()
                                       : play_.puzzleParam.get();
    return table ? static_cast<int32_t>(table->ChainPrams.size()) : 0;
}

// A missing or empty bomb table yields a default-constructed effect.
BlockMngBase::stBombEffect PlayScoring::bombEffect() const {
    const PuzzleParameter* table = play_.tapBlockMng && play_.tapBlockMng->puzzleParams
                                       ? play_.tapBlockMng->puzzleParams.get()
                                       : play_.puzzleParam.get();
    return table && !table->BombEfxParams.empty() ? table->BombEfxParams.front()
                                                  : BlockMngBase::stBombEffect{};
}

void PlayScoring::Combo(int32_t addCombo, bool isLastBonus) {
    if (!ComboConductor::IsEnableAddCounter()) {
        return;
    }
    // The last bonus adds exactly one step and touches neither the combo timer nor the support
    // skills.
    if (isLastBonus) {
        play_._comboConductor.AddCombCount(1);
    } else {
        // An erase counts if it opens a combo or arrives while the timer still runs. One that
        // comes later adds nothing here, yet the timer is restarted in both cases.
        if (play_._comboConductor.IsFirstCombo() || !play_._comboConductor.IsTimerEnd()) {
            play_._comboConductor.AddCombCount(addCombo);
        }
        play_._comboConductor.ResetComboTimer();
        SupportSkillManager::Instance().UpdateBootConditions(Timing::eTargetCombo,
                                                             play_._comboConductor.ComboCount());
    }
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    if (mission && mission->Type() == EActionType::Combo) {
        // The mission receives the combo reached so far, not the steps just added.
        play_.raiseMission(EActionType::Combo, static_cast<uint64_t>(play_._comboConductor.ComboCount()));
    }
}

void PlayScoring::CalcScore(E_ScoreCalcType type, Engine::Vec3 position,
                            const std::vector<BlockItem*>& blocks, BombType bombType, float bombRate,
                            int32_t goldRandomMin, int32_t goldRandomMax) {
    uint64_t base = 0;
    for (const BlockItem* piece : blocks) {
        // A negative base score is raised to 0 first; converted to uint64_t it would wrap to a
        // huge number.
        base += static_cast<uint64_t>(std::max(piece->BaseScore(), 0));
    }
    // The bomb that set the erase off counts as one piece of the chain.
    const int32_t count = static_cast<int32_t>(blocks.size()) + (isExplodingBomb(bombType) ? 1 : 0);
    // With all-combo on, a chain of 5 raises the combo by 5 instead of 1. This has to come before
    // GetComboRate below, so that the erase is paid at the combo it has just reached.
    if (type == E_ScoreCalcType::eNormal) {
        Combo(AppData::IsAllCombo() ? count : 1, false);
    } else if (type == E_ScoreCalcType::eLastBonus) {
        Combo(1, true);
    }
    const float rate = BlockMngBase::GetComboRate(play_._comboConductor.ComboCount());
    const BlockMngBase::stChainScore row = chainRow(count);
    // The total covers pieces and chain, the second value the chain's share, and chainBonus that
    // share without the combo rate. For pieces worth 300, a chain score of 200, a combo rate of
    // 1.5 and a bomb rate of 2, they are 1500, 600 and 400.
    uint64_t total = truncatedScore(rate * (static_cast<float>(base + row.chainScore) * bombRate));
    uint64_t chain = truncatedScore(rate * (static_cast<float>(row.chainScore) * bombRate));
    uint64_t chainBonus = truncatedScore(static_cast<float>(row.chainScore) * bombRate);
    const bool fever = play_._feverConductor.IsFever();
    // During fever a normal erase is worth three times as much, which turns 1500, 600 and 400 into
    // 4500, 1800 and 1200. The last bonus is not tripled.
    if (type == E_ScoreCalcType::eNormal && fever) {
        total *= 3;
        chain *= 3;
        chainBonus *= 3;
    }
    // A score bomb's rate is good for one call. It came in as an argument, so this erase has
    // already used it.
    play_.bombBonusRate = 1.0f;
    // The rise rate works on numbers that were already truncated, so fractions are cut twice: 1501
    // at a rate of 1.5 gives 2251. The popup's chainBonus is left without this rate.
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
    play_._scoreConductor.EmitChainScoreDirectionEffect(popUp);
    // The roll draws from the play's generator even when it can only give 0, so every play draws alike.
    const int32_t rolled = XORShiftRandom::GetRandom(goldRandomMin, goldRandomMax);
    // The generator answers one below an empty range; an empty range pays its bound.
    const int32_t extra = goldRandomMax > goldRandomMin ? rolled : goldRandomMin;
    play_._coinConductor.AddGotCoinTotal(row.coins + extra,
                                         CoinCondutor::AddMethodOption::EffectivePassiveSkill);
    // This count includes the exploding bomb, while the leader count below looks at the pieces in
    // the list alone.
    SupportSkillManager::Instance().UpdateBootConditions(Timing::eTargetChain, count);
    const int32_t leader = play_.LeaderMemberId();
    SupportSkillManager::Instance().UpdateBootConditions(
        Timing::eTargetchainLeader,
        std::count_if(blocks.begin(), blocks.end(),
                      [leader](const BlockItem* piece) { return piece->MemberID() == leader; }));
    // Treasure pieces are announced and added one at a time, because each is booked under its own
    // TreasureId.
    for (const BlockItem* piece : blocks) {
        if (piece->IsTreasureBoxKibbo()) {
            ActionExtension::SafeCall(play_.OnDeleteTreasure);
            play_._treasureBoxConductor.AddTreasureKibboTotal(1, piece->TreasureId());
        }
    }
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    const EActionType missionType = mission ? mission->Type() : EActionType::None;
    // Set-up lowers the creation number by one for the bomb item, so the offset is then 1 and a
    // group of 6 reaches the card skills as 7. Missions and the chain counter get the plain count.
    const int32_t bombItemOffset =
        BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
    for (const ScoreResultGroup& group : getScoreResultGroups(blocks)) {
        play_.toCardSkills([&group, bombItemOffset](CardSkillManager& cards) {
            cards.OnEraseKibbo(group.Elements);
            cards.OnEraseChain(group.Count + bombItemOffset);
        });
        // The card skills have already heard of a bomb group at this point; the group missions and
        // the chain counter leave it out.
        if (group.IsBomb()) {
            continue;
        }
        groupMissionEvent(missionType, group);
        play_._chainConductor.AddChainCount(group.Count);
    }
    // Fever points are kept apart until PlayEnding::AddFeverScoreToScore adds them to the total.
    // The score mission below is told of the points at once in either case.
    if (fever) {
        play_._scoreConductor.AddFeverScore(scoreAdded);
    } else {
        play_._scoreConductor.AddTotalScore(scoreAdded);
    }
    play_.raiseMission(EActionType::Score, scoreAdded);
}

// The target characters are those of the mission of the stage's kind, when its member rule is on targets.
bool PlayScoring::isEraseTarget(int32_t personalId) const {
    using StageMission = std::shared_ptr<const App::ClientData::Mission::StageMissionBase>;
    const StageMission mission = play_.stageType == Define::GameDefine::StageType::Normal
                                     ? StageMission(play_.Missions.MusicMission())
                                     : StageMission(play_.Missions.ExMission());
    if (!mission) {
        return false;
    }
    using Limitation = App::ClientData::Mission::MissionLimitation;
    const Limitation& limitation = mission->Limitation();
    // A rule other than Target, or a Target rule without a character list, means that no piece
    // counts.
    if (limitation.ToOrder() != Limitation::Order::Target || !limitation.Target.Personal) {
        return false;
    }
    const std::vector<int32_t>& targets = *limitation.Target.Personal;
    return std::find(targets.begin(), targets.end(), personalId) != targets.end();
}

// Raises at most one event for a group and nothing for types not listed; Combo and Score events
// come from Combo and CalcScore.
void PlayScoring::groupMissionEvent(EActionType type, const ScoreResultGroup& group) const {
    switch (type) {
        case EActionType::Chain:
        case EActionType::ChainCount:
        case EActionType::EraseAll:
            play_.raiseMission(type, static_cast<uint64_t>(group.Count));
            break;
        case EActionType::EraseLeader: {
            const int32_t leader = play_.LeaderMemberId();
            // Counted from Elements, which can hold fewer pieces than Count says.
            const auto leaders =
                std::count_if(group.Elements.begin(), group.Elements.end(),
                              [leader](const BlockItem* piece) { return piece->MemberID() == leader; });
            if (leaders > 0) {
                play_.raiseMission(type, static_cast<uint64_t>(leaders));
            }
            break;
        }
        case EActionType::EraseTarget:
            if (isEraseTarget(group.PersonalId)) {
                play_.raiseMission(type, static_cast<uint64_t>(group.Count));
            }
            break;
        default:
            break;
    }
}

// Collects the pieces that share a PreGroupId, wherever they stand in the list, and puts the
// largest group first. The ids 7, 4, 4 give group 4 with a count of 2, then group 7 with 1.
// Member, character and block type are those of the group's first piece.
std::vector<ScoreResultGroup> PlayScoring::getScoreResultGroups(const std::vector<BlockItem*>& blocks) {
    std::vector<ScoreResultGroup> groups;
    for (BlockItem* piece : blocks) {
        auto found = std::find_if(groups.begin(), groups.end(), [piece](const ScoreResultGroup& group) {
            return group.PreGroupId == piece->PreGroupId();
        });
        if (found == groups.end()) {
            groups.push_back({piece->MemberID(),
                              piece->PersonalID(),
                              piece->BlockType(),
                              piece->PreGroupId(),
                              {piece},
                              0});
            // push_back can move the vector's storage and invalidates the end iterator found
            // above, so the new group is reached from the new end.
            found = std::prev(groups.end());
        } else if (piece->IsNormal()) {
            // A later piece that is not normal raises Count but stays out of Elements; a group's
            // first piece is kept whatever its kind.
            found->Elements.push_back(piece);
        }
        ++found->Count;
    }
    // Stable, so that one erase always feeds the card skills and missions in the same order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ScoreResultGroup& a, const ScoreResultGroup& b) { return a.Count > b.Count; });
    return groups;
}

void PlayScoring::afterErase(const std::vector<BlockItem*>& blocks, int32_t count) {
    AddFeverCounter(count);
    addSkillGuage(blocks);
}

// Announces the bomb's kind alone: no score is set in the popup, and nothing is added to the
// totals.
void PlayScoring::showBombPopUp(const BlockItem& bomb) const {
    ScoreConductor::stAdditionalScoreParam popUp;
    popUp.position = bomb.Position();
    popUp.bombType = bomb.BombType();
    popUp.ShowType = ScoreConductor::EffectShowType::BombType;
    play_._scoreConductor.EmitChainScoreDirectionEffect(popUp);
}

void PlayScoring::onCalcScoreFromOnSkillButton(int32_t goldRandomMin, int32_t goldRandomMax) {
    if (!play_.tapBlockMng) {
        return;
    }
    // Cleared first, so that a rate left from an earlier erase does not carry over; a score bomb
    // in the list sets it again in the loop below.
    play_.bombBonusRate = 1.0f;
    std::vector<BlockItem*>& list = play_.tapBlockMng->GetDeleteList();
    // Runs over a copy, because the list is the board's own and the card skills called from
    // exBombEffect could change it.
    for (BlockItem* piece : std::vector<BlockItem*>(list)) {
        if (piece->IsBomb()) {
            exBombEffect(piece->BombType());
        }
    }
    int32_t count = 0;
    // Each group is scored as a chain of its own and raises the combo itself, while its bombs are
    // shown but not scored. CalcScore resets bombBonusRate, so a score bomb's rate goes to the
    // first group scored, the largest one that holds a piece other than a bomb.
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
                          play_.bombBonusRate, goldRandomMin, goldRandomMax);
            }
        }
        count = static_cast<int32_t>(pieces.size());
    } else {
        // Here the whole list is one chain. However many bombs it held, they count as one extra
        // piece through eNormal: 5 pieces and 2 bombs are scored as a chain of 6, while the fever
        // gauge gets 5.
        bool removed = false;
        for (const BlockItem* piece : list) {
            if (piece->IsBomb()) {
                showBombPopUp(*piece);
                removed = true;
            }
        }
        // Removed from the board's own list, so addSkillGuage at the end does not see the bombs
        // either.
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const BlockItem* piece) { return piece->IsBomb(); }),
            list.end());
        const std::vector<BlockItem*> pieces = list;
        CalcScore(E_ScoreCalcType::eNormal, Engine::Vec3{}, pieces,
                  removed ? BombType::eNormal : BombType::eMax, play_.bombBonusRate, goldRandomMin,
                  goldRandomMax);
        count = static_cast<int32_t>(pieces.size());
    }
    AddFeverCounter(count);
    addSkillGuage(play_.tapBlockMng->GetDeleteList());
}

void PlayScoring::onCalcScoreDissapearAllTargetBlock() {
    if (!play_.tapBlockMng) {
        return;
    }
    int32_t scored = 0;
    // Each flagged piece is scored as a chain of one and raises the combo by itself. Its flag is
    // cleared afterwards, so a repeated call does not pay for the same piece again.
    for (BlockItem* piece : std::vector<BlockItem*>(play_.tapBlockMng->GetDeleteList())) {
        if (!piece->AutoDeleted()) {
            continue;
        }
        const std::vector<BlockItem*> one{piece};
        CalcScore(E_ScoreCalcType::eNormal, piece->Position(), one, BombType::eMax, 1.0f, 0, 0);
        addSkillGuage(one);
        piece->SetAutoDeleted(false);
        ++scored;
    }
    // The fever gauge is filled once for the whole batch, so 3 pieces earn the bonus of a chain of
    // 3 and not that of three single pieces.
    AddFeverCounter(scored);
}

void PlayScoring::AddFeverCounter(int32_t count) {
    if (play_._feverConductor.IsFever()) {
        return;
    }
    play_._feverConductor.AddFeverCounter(calcChainFeverBonus(count),
                                          FeverConductor::AddMethodOption::EffectivePassiveSkill);
}

int32_t PlayScoring::calcChainFeverBonus(int32_t delCount) const {
    const int32_t rows = chainRowCount();
    if (delCount <= 0 || rows == 0) {
        return 0;
    }
    // With a table of 31 rows, 30 pieces give 30 plus the bonus of row 30. From 31 pieces on, the
    // answer stays at 45 plus that same bonus, however long the chain is.
    if (delCount < rows) {
        return delCount + chainRow(delCount).feverBonus;
    }
    ::Debug::LogWarning("[calcChainFeverBonus()] delCountが範囲外のため最大値を返します");
    return kFeverBonusBeyondTable + chainRow(rows - 1).feverBonus;
}

void PlayScoring::addSkillGuage(const std::vector<BlockItem*>& blocks) {
    if (play_._skillConductor.IsSkillEnable() || blocks.empty()) {
        return;
    }
    // The tutorial plays with a fixed leader, unless the skill viewer is on.
    const int32_t leader = AppData::IsSkillViewerMode() || !GameTimer::IsTutorial()
                               ? play_.LeaderMemberId()
                               : PuzzleDefine::TutorialMemberIdSorvi;
    int32_t sum = 0;
    int32_t incompatible = 0;
    for (const BlockItem* piece : blocks) {
        if (piece->MemberID() != leader) {
            continue;
        }
        // Each leader piece adds its own value, but those marked compatible do not lengthen the
        // chain for the bonus: 5 leader pieces, 2 of them compatible, look up a chain of 3.
        sum += piece->AddSkillValue();
        incompatible += piece->IsCompatible() ? 0 : 1;
    }
    // Leader pieces worth nothing to the gauge earn no chain bonus either.
    if (sum != 0) {
        addSkillCounter(sum + calcCenterChainSkillBonus(incompatible),
                        SkillConductor::AddMethodOption::EffectivePassiveSkill);
    }
}

int32_t PlayScoring::calcCenterChainSkillBonus(int32_t count) const {
    const int32_t rows = chainRowCount();
    if (count <= 0 || rows == 0) {
        return 0;
    }
    if (count >= rows) {
        ::Debug::LogWarning("[clacCenterSkillBonus()] delCountが範囲外のため最大値を返します");
    }
    // A count past the table is held at its last row; unlike the fever bonus, nothing is added for
    // the excess.
    return chainRow(std::min(count, rows - 1)).skillBonus * SkillConductor::GuageExpand;
}

void PlayScoring::addSkillCounter(int32_t value, SkillConductor::AddMethodOption option) {
    play_._skillConductor.AddSkillCounter(value, option);
    // Coming from addSkillGuage, the pulse marks the fill that completes the gauge, since a gauge
    // already full is turned away there. The stored option is read only when the gauge is full.
    if (play_._skillConductor.IsSkillEnable() && Core::Manager::KvsManager::Instance()
                                                     .SafeGetDataSync<App::ClientData::Prefs::GameOption>()
                                                     .SkillVibration) {
        Engine::Vibration::Pulse();
    }
}

// The bomb's gain is applied before the card skills hear of it. A normal bomb gives no coins, time
// or rate here but still reaches the cards.
void PlayScoring::exBombEffect(BombType bombType) {
    if (!isExplodingBomb(bombType)) {
        return;
    }
    const BlockMngBase::stBombEffect effect = bombEffect();
    if (bombType == BombType::eCoin) {
        play_._coinConductor.AddGotCoinTotal(effect.coin,
                                             CoinCondutor::AddMethodOption::EffectivePassiveSkill);
    } else if (bombType == BombType::eTime) {
        play_._Timer.AddTime(effect.time);
    } else if (bombType == BombType::eScore) {
        // Assigned, not multiplied, so the rates of several score bombs do not stack.
        play_.bombBonusRate = effect.score;
    }
    play_.toCardSkills([bombType](CardSkillManager& cards) {
        if (cards.BeforeExplodeBomb(bombType)) {
            cards.HookTriggerOnCausingBomb();
        }
    });
}

}  // namespace Brevant::Scenes::Puzzle

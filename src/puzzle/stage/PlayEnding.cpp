/*
 * Closes a play and gathers what its result report needs, reading and changing the play model it
 * is given. LastBonusExec is polled: its first call ends a running fever and starts a coroutine on
 * the board, and later calls answer whether that coroutine has finished. The coroutine explodes
 * the remaining bombs one by one, then fires the leader's skill if its gauge is full, scoring each
 * step through PlayScoring. The two last-bonus flags prevent a second start until EncoreSetting
 * clears them. TransmitGameResult reads the final totals, asks the mode's conductor for the result
 * and joins the two when the reply comes.
 */
#include "puzzle/stage/PlayEnding.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/ResultBgTexture.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/User.h"
#include "player/cards/UserCard.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "storage/master/queries/StageMstExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Extensions::ActionExtension;
using BombType = BlockItem::E_BombType;
using E_ScoreCalcType = PlayScoring::E_ScoreCalcType;
using Timing = SupportSkillDefine::EBootTiming;

// The score item's share of the total score, in percent.
constexpr uint64_t kBoostScorePercent = 10;

}  // namespace

bool PlayEnding::IsNeedLastBonusExec() const {
    return (play_.tapBlockMng && !play_.tapBlockMng->Bombs().GetBombArray().empty()) ||
           play_._skillConductor.IsSkillEnable();
}

// The call that starts the bonus returns false even when there is no board to run it on; that case
// answers true from the next call on. Later calls return before using their callbacks, so those of
// the starting call are the ones that count.
bool PlayEnding::LastBonusExec(std::function<void(Engine::Vec3)> didEffect,
                               std::function<void(std::function<void()>)> didSkillEffect) {
    if (lastBonusBegun_) {
        return lastBonusEnded_;
    }
    // Fever has to end before the bonus, because CalcScore books points earned during fever as
    // fever score instead of adding them to the total.
    if (play_._feverConductor.IsFever()) {
        play_._feverConductor.EndFever();
    }
    lastBonusBegun_ = true;
    if (!play_.tapBlockMng) {
        lastBonusEnded_ = true;
        return false;
    }
    play_.tapBlockMng->AllBlockHighLightOff();
    play_.tapBlockMng->StartRoutine(lastBonusRoutine(std::move(didEffect), std::move(didSkillEffect)));
    return false;
}

Engine::Routine PlayEnding::lastBonusRoutine(std::function<void(Engine::Vec3)> didEffect,
                                             std::function<void(std::function<void()>)> didSkillEffect) {
    play_.tapBlockMng->AllBlockHighLightOff();
    const PuzzleOptions& options = PuzzleOptions::Current();
    // The array is fetched anew on each pass, since an explosion can change which bombs are left.
    // The loop ends when it is empty, so ExplosionBomb has to take the bomb it is given out of it.
    for (auto bombs = play_.tapBlockMng->Bombs().GetBombArray(); !bombs.empty();
         bombs = play_.tapBlockMng->Bombs().GetBombArray()) {
        BlockItem& bomb = *bombs.front();
        // Read once, so the pieces lit up here and the explosion below use the same range.
        const float range = bomb.GetDetonationRange();
        bomb.HighLight(true);
        for (BlockItem* piece : play_.tapBlockMng->Bombs().GetAroundBlockList(bomb, range)) {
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
        // Position and kind are copied before the explosion, because the scoring below still needs
        // them once the bomb has gone off.
        const Engine::Vec3 at = bomb.Position();
        const BombType kind = bomb.BombType();
        ActionExtension::SafeCall(didEffect, at);
        co_yield Engine::WaitForSeconds{options.LastBonusWaitAfterBombEfx()};
        play_.noticeBomb(bomb);
        play_.tapBlockMng->Bombs().ExplosionBomb(bomb, true, range);
        const BlockMngBase::stBombEffect effect = play_.Scoring().bombEffect();
        if (kind == BombType::eCoin) {
            play_._coinConductor.AddGotCoinTotal(effect.coin,
                                                 CoinCondutor::AddMethodOption::EffectivePassiveSkill);
        }
        const std::vector<BlockItem*> list = play_.tapBlockMng->GetDeleteList();
        // Only a score bomb brings its own rate; other kinds score at 1.0. The bomb itself
        // lengthens the chain, so 6 pieces in the erase list are scored as a chain of 7.
        play_.Scoring().CalcScore(E_ScoreCalcType::eLastBonus, at, list, kind,
                                  kind == BombType::eScore ? effect.score : 1.0f, 0, 0);
        co_yield Engine::WaitForSeconds{options.LastBonusWaitAfterBombExp()};
    }
    if (play_._skillConductor.IsSkillEnable()) {
        StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeLastBonusSkill);
        play_._skillConductor.ResetCounter();
        // The effect decides when its callback runs, and the leader's pieces are erased and scored
        // from there. The routine waits a fixed interval instead of waiting for the callback, so
        // the callback has to come within it to be counted before the bonus is reported as
        // finished.
        ActionExtension::SafeCall(didSkillEffect, [this] {
            play_.tapBlockMng->DissapearAllTargetBlock({play_.LeaderMemberId()}, [this] {
                const std::vector<BlockItem*> list = play_.tapBlockMng->GetDeleteList();
                play_.Scoring().CalcScore(E_ScoreCalcType::eLastBonus, Engine::Vec3{}, list, BombType::eMax,
                                          1.0f, 0, 0);
                play_.Scoring().AddFeverCounter(static_cast<int32_t>(list.size()));
            });
        });
        co_yield Engine::WaitForSeconds{PuzzleDefine::AfterLastSkillInterval};
    }
    // Runs with or without a leader skill, and before the end flag is set, so these support skills
    // have been told to end by the time LastBonusExec answers true.
    SupportSkillManager::Instance().ForceEndExecutingSkill(Timing::eBetweenLastBonus);
    lastBonusEnded_ = true;
}

void PlayEnding::ForceEndFever() {
    if (play_._feverConductor.IsFever()) {
        play_._feverConductor.EndFever();
    }
}

void PlayEnding::AddFeverScoreToScore() {
    play_._scoreConductor.AddFeverScoreToTotalScore();
}

// Clearing both flags lets a new last bonus start once the added time has run out; left set, they
// would make LastBonusExec answer true at once.
void PlayEnding::EncoreSetting() {
    play_._Timer.AddTime(PuzzleDefine::EncoreAddTimeValue);
    lastBonusBegun_ = false;
    lastBonusEnded_ = false;
    play_.UsedEncore = true;
}

// Multiplying before dividing keeps the precision of the whole-number share: 12345 gives 123450 /
// 100 = 1234, while dividing first would give 1230.
uint64_t PlayEnding::GetBoostScore() const {
    return play_.HasItem(PuzzleDefine::EPuzzleItem::eScoreUp) ? play_.GetScore() * kBoostScorePercent / 100
                                                              : 0;
}

void PlayEnding::TransmitGameResult(OnGameResult onSuccess, std::function<void()> onFailure) {
    // These totals are carried by value to the reply, so changes to the play during the wait do
    // not reach the record.
    const uint64_t score = play_.GetScore();
    const int32_t gold = play_.GetGold();
    const uint64_t boostScore = GetBoostScore();
    // Undoes the lower bomb threshold that set-up gave for this item, which PuzzleOptions would
    // otherwise keep after the play.
    if (play_.HasItem(PuzzleDefine::EPuzzleItem::eBombUp)) {
        PuzzleOptions::Current().SetEnableBombCreateNum(BlockDefine::BombCreateChain);
    }
    // Comes before the tutorial swap below, so the background is chosen by the id of the stage
    // that was played.
    requestResultBackground();
    if (Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
        useTutorialMissionStage();
    }
    if (!play_.modeConductor) {
        ActionExtension::SafeCall(onFailure);
        return;
    }
    // The reply handler uses this object and the play, so both have to live until the reply
    // arrives. Helper coins are added in the record alone: 300 gold and 50 helper coins are
    // recorded as 350.
    play_.modeConductor->RequestResult(
        [this, score, gold, boostScore, onSuccess = std::move(onSuccess)](
            const App::GameResult::Reply& parameter, std::shared_ptr<App::GameResult::GameResult> result) {
            const int32_t helperCoins = play_.Helper ? play_.Helper->GetRewardCoin() : 0;
            const App::GameResult::Score record(score, boostScore, gold + helperCoins,
                                                Core::Manager::DataManager::Instance().User().WeekHighScore,
                                                parameter);
            ActionExtension::SafeCall(onSuccess, std::move(result), record);
        },
        std::move(onFailure));
}

// The result screen's background is fetched while the end request is on its way; nothing waits on it.
void PlayEnding::requestResultBackground() const {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (assets && assets->ResultBG() && play_.Music) {
        assets->ResultBG()->LoadSprite(play_.Music->Id(), nullptr);
    }
}

// The tutorial's stage reports as the tutorial's mission stage, keeping the play's stage mission.
void PlayEnding::useTutorialMissionStage() {
    Data::TypeMap::MasterData::StageMst stage;
    stage.stageMstId = App::ClientData::Tutorial::TutorialMissionStageId;
    auto tutorialStage = std::make_shared<App::ClientData::Music>(std::move(stage));
    if (play_.Music) {
        tutorialStage->SetMusicMissionId(play_.Music->MusicMissionId());
    }
    play_.Music = std::move(tutorialStage);
}

int32_t PlayEnding::GetMacaronCount() const {
    const auto* macarons = MacaronManager::Instance();
    return macarons ? macarons->DestroyCount() : 0;
}

std::vector<Data::TypeMap::Game::CardLogData> PlayEnding::GenerateCardLogDataList() const {
    using Log = Data::TypeMap::Game::CardLogData;
    std::vector<Log> logs;
    if (!play_.Unit) {
        return logs;
    }
    const std::pair<Log::Position, const App::ClientData::Unit::CardList*> slots[] = {
        {Log::Position::Leader, &play_.Unit->LeaderUserCard},
        {Log::Position::Support1, &play_.Unit->Support1UserCard},
        {Log::Position::Support2, &play_.Unit->Support2UserCard},
    };
    for (const auto& [position, cards] : slots) {
        // A slot's card list is optional; an unset one is read as empty, and null entries are
        // skipped, so the log can be shorter than the team.
        for (const auto& card : cards->value_or(App::ClientData::UserCardList{})) {
            if (!card) {
                continue;
            }
            bool fired = false;
            play_.toCardSkills([&fired, &card](const CardSkillManager& cards) {
                fired = cards.IsBootedCardSkill(card->userCardId);
            });
            logs.push_back(Log::FromUserCard(position, *card, fired));
        }
    }
    return logs;
}

std::vector<Data::TypeMap::Game::ChainCount> PlayEnding::GetChainCountArray() const {
    return Data::TypeMap::Game::ChainCount::FromDictionary(play_._chainConductor.Values());
}

void PlayEnding::OnPlayEnd() {
    play_.toCardSkills([](CardSkillManager& cards) { cards.OnPlayEnd(); });
}

}  // namespace Brevant::Scenes::Puzzle

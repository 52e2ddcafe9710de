/*
 * Turns the events of a running play into mission progress, animations and voices. Combo, coin and
 * score updates share one path: mayPlayCrossVoice decides, bootCrossVoice finds the voice for the
 * position and person, and the waitPlayCrossVoice routine plays the call and then its answer. The
 * played flags are set at boot and stop repeats, while the list of played kinds is filled only
 * when a call really starts. Bind has to come before the updates, because they dereference the
 * scene's model and presentation, and CacheClearLevel sets the level above which a mission clear
 * is announced.
 */
#include "scenes/puzzle/ScenePuzzleVoices.h"

#include <string>

#include "assets/sound/SoundPlayer.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Component.h"
#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/IPuzzlePresentation.h"
#include "services/game/CrossVoiceData.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Core::Manager::DataManager;
using Core::Manager::SoundManager;
using Sound = Define::SoundDefine;
using EActionType = MissionBase::EActionType;

// With the bomb item a chain counts as long as the one that would have made a bomb without it.
int32_t bombItemBonus() {
    const int32_t bonus = BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
    // If BombCreateChain were 7 and the option gave 5, the bonus would be 2 and a chain of 5 would
    // count as 7. An option at or above BombCreateChain gives 0, so a chain is never shortened.
    return bonus >= 1 ? bonus : 0;
}

// Null also when the data exists but lists no active voice, so a non-null result has at least one
// entry. The pointer is borrowed from DataManager.
const App::ClientData::CrossVoiceData* crossVoiceData() {
    const auto& data = DataManager::Instance().crossVoiceData;
    return data && !data->activeVoiceData.empty() ? data.get() : nullptr;
}

}  // namespace

void ScenePuzzleVoices::CacheClearLevel() {
    // Without a current music mission the cached level keeps its former value, 0 at first.
    if (const auto item = MissionMng::Instance().GetCurrentMusicMission()) {
        cachedClearLevel = static_cast<int32_t>(item->CurrentLevel());
    }
}

void ScenePuzzleVoices::updateMissionProgress(const MissionMng::stMissionEventParam& event) {
    // An unset callback counts as yes here, unlike isMain in mayPlayCrossVoice.
    if (scene_.isNeedUpdateProgress && !scene_.isNeedUpdateProgress()) {
        return;
    }
    // The bonus goes into a copy, so the caller's event stays as it was and both missions below
    // receive the same raised value.
    MissionMng::stMissionEventParam counted = event;
    if (counted.type == EActionType::ChainCount) {
        counted.value += static_cast<uint64_t>(bombItemBonus());
    }
    MissionMng& missions = MissionMng::Instance();
    missions.AddProgress(MissionMng::MusicMissionKey(), counted);
    missions.AddProgress(MissionMng::DailyMissionKey(), counted);
    const auto item = missions.GetCurrentMusicMission();
    scene_.presentation->UpdateMissionDisp(item.get());
    if (!item || !item->IsFirstClear) {
        return;
    }
    const auto level = static_cast<int32_t>(item->CurrentLevel());
    // While a voice is playing the cached level is left alone, so a later event can still announce
    // this level. A jump from level 1 to 3 gives one announcement, not two.
    if (level <= cachedClearLevel || isAnyVoicePlaying()) {
        return;
    }
    cachedClearLevel = level;
    StageServices::PlayPreset(Sound::MainPreset::SeMissionClear);
    scene_.presentation->PlayVoiceAndAnimation(getAcbFileName(), Sound::VoiceCuePreset::CvMissionClear,
                                               AnimStateReset::EMessageType::eClear, 0);
}

// No player counts as silence, so the routine's waits end instead of hanging when there is none.
bool ScenePuzzleVoices::isCrossVoicePlaying() {
    const Core::Manager::SoundPlayer* player = SoundManager::Player();
    return player && player->IsPlayingCrossVoice();
}

bool ScenePuzzleVoices::isAnyVoicePlaying() const {
    const Core::Manager::SoundPlayer* player = SoundManager::Player();
    return player && player->IsPlayingVoice();
}

bool ScenePuzzleVoices::mayPlayCrossVoice(E_CrossVoiceType, bool played, bool thresholdMet, const char* name) const {
    // An unset isMain refuses the voice.
    if (played || !thresholdMet || !crossVoiceData() || !scene_.isMain || !scene_.isMain()) {
        return false;
    }
    // Tested last, so the warning appears only for a voice that met every other condition. Its
    // played flag stays false, and the next update over the trigger tries again.
    if (isCrossVoicePlaying()) {
        Debug::LogWarning(std::string("Did not play ") + name + " cross voice. cause playing other cross voice");
        return false;
    }
    return true;
}

// Returns 0 when there is no team or the support slot is empty; bootCrossVoice then looks for an
// entry with person 0.
int32_t ScenePuzzleVoices::currentTeamPersonalId(bool secondSupport) const {
    auto& units = DataManager::Instance().Units;
    if (units.Count() == 0) {
        return 0;
    }
    const App::ClientData::Unit& team = units.Current();
    const auto* member = secondSupport ? team.Support2() : team.Support1();
    return member ? member->PersonalId() : 0;
}

void ScenePuzzleVoices::OnComboUpdate(int32_t combo) {
    const auto* data = crossVoiceData();
    // Null data makes the threshold false and so leads to the return, which is why data can be
    // dereferenced further down.
    if (!mayPlayCrossVoice(E_CrossVoiceType::eCombo, isPlayedComboCrossVoice,
                           data && combo >= data->comboTrigger, "combo")) {
        return;
    }
    const int32_t helperMember = scene_.model->Helper ? scene_.model->Helper->MemberId() : 0;
    bootCrossVoice(E_CrossVoiceType::eCombo, 3, helperPersonalMstId, helperMember, "Combo",
                   static_cast<uint64_t>(combo), static_cast<uint64_t>(data->comboTrigger));
}

void ScenePuzzleVoices::OnCoinUpdate() {
    const auto* data = crossVoiceData();
    const int32_t gold = scene_.model->GetGold();
    if (!mayPlayCrossVoice(E_CrossVoiceType::eGold, isPlayedGoldCrossVoice, data && gold >= data->goldTrigger,
                           "gold")) {
        return;
    }
    // Gold belongs to position 2, the second support; score takes position 1 with the first
    // support, and combo position 3 with the helper.
    bootCrossVoice(E_CrossVoiceType::eGold, 2, currentTeamPersonalId(true), 0, "gold",
                   static_cast<uint64_t>(gold), static_cast<uint64_t>(data->goldTrigger));
}

void ScenePuzzleVoices::OnScoreDirection(const ScoreConductor::stAdditionalScoreParam& param) {
    const auto* data = crossVoiceData();
    const ScenePuzzleModel& model = *scene_.model;
    // Fever score counts only while fever runs: 900 in the model, 150 added and 50 of fever make
    // 1100, which passes a trigger of 1000.
    const uint64_t score = model.GetScore() + param.score + (model.IsFeverMode() ? model.GetFeverScore() : 0);
    if (!mayPlayCrossVoice(E_CrossVoiceType::eScore, isPlayedScoreCrossVoice, data && score >= data->scoreTrigger,
                           "score")) {
        return;
    }
    bootCrossVoice(E_CrossVoiceType::eScore, 1, currentTeamPersonalId(false), 0, "Score", score,
                   data->scoreTrigger);
}

void ScenePuzzleVoices::bootCrossVoice(E_CrossVoiceType kind, int32_t subPosition, int32_t subPersonalMstId,
                                       int32_t memberId, const char* name, uint64_t value, uint64_t trigger) {
    // Needs non-null voice data, which mayPlayCrossVoice has checked for the callers. The scan
    // does not stop at a match, so each matching entry gets its own animation and routine. With no
    // match no flag is set, and later updates search again.
    for (const App::ClientData::ActiveVoiceData& voice : crossVoiceData()->activeVoiceData) {
        if (voice.subPosition != subPosition || voice.subPersonalMstId != subPersonalMstId) {
            continue;
        }
        switch (kind) {
            case E_CrossVoiceType::eCombo:
                isPlayedComboCrossVoice = true;
                break;
            case E_CrossVoiceType::eGold:
                isPlayedGoldCrossVoice = true;
                break;
            case E_CrossVoiceType::eScore:
                isPlayedScoreCrossVoice = true;
                break;
        }
        scene_.presentation->PlaySdCharCrossVoiceAnim(subPosition, memberId);
        Debug::Log(std::string("=============Boot ") + name + " >>> " + std::to_string(value) + " trigger >>> " +
                   std::to_string(trigger));
        if (scene_.host) {
            scene_.host->StartRoutine(waitPlayCrossVoice(voice, kind));
        }
    }
}

// The voice is taken by value because the routine outlives the loop that started it. It also uses
// the member list after its waits, so this object must outlive the routine.
Engine::Routine ScenePuzzleVoices::waitPlayCrossVoice(App::ClientData::ActiveVoiceData voice, E_CrossVoiceType kind) {
    const std::string call = SoundManager::GetCallVoiceFileName(voice);
    const std::string answer = SoundManager::GetResposeVoiceFileName(voice);
    const std::string sheet = Sound::ToAcbName(Sound::SoundType::CrossVoice, call);
    // Another cross voice may have begun since the check in mayPlayCrossVoice, so the call waits
    // for silence first.
    co_yield Engine::WaitWhile{[] { return isCrossVoicePlaying(); }};
    if (Core::Manager::SoundPlayer* player = SoundManager::Player()) {
        // Only a call the player accepted is recorded; a refused one or a missing player leaves
        // the kind out, and the answer is then dropped.
        if (player->PlayPuzzleVoice(sheet, call, PuzzleDefine::VoPriorityGameCrossVoice, nullptr)) {
            playedCrossVoistTypeList.push_back(kind);
        }
    }
    co_yield Engine::WaitWhile{[] { return isCrossVoicePlaying(); }};
    bool started = false;
    for (E_CrossVoiceType played : playedCrossVoistTypeList) {
        started = started || played == kind;
    }
    if (!started) {
        Debug::Log("<color=red>=============STOP Response Play >>>> " + std::to_string(static_cast<int32_t>(kind)) +
                   "</color>");
        co_return;
    }
    // Fetched again rather than kept from before the wait, since the routine was suspended in
    // between.
    if (Core::Manager::SoundPlayer* player = SoundManager::Player()) {
        player->PlayPuzzleVoice(Sound::ToAcbName(Sound::SoundType::CrossVoice, answer), answer,
                                PuzzleDefine::VoPriorityGameCrossVoice, nullptr);
    }
}

void ScenePuzzleVoices::playChainVo(int32_t chain, int32_t memberId, int32_t) const {
    if (chain < BlockDefine::BombCreateChain || !scene_.puzzleParameter) {
        return;
    }
    // The minimum above is tested on the bare chain; the bonus only moves the cue level. With a
    // minimum of 7 and a bonus of 2, a chain of 7 asks for the cue of level 9.
    const int32_t level = chain + bombItemBonus();
    scene_.presentation->PlayVoiceAndAnimation(Sound::ToAcbName(Sound::SoundType::Member, memberId),
                                               scene_.puzzleParameter->GetChainLevelCueNamePreset(level),
                                               AnimStateReset::EMessageType::eChain, memberId);
}

std::string ScenePuzzleVoices::getAcbFileName(SoundType type) const {
    switch (type) {
        case SoundType::Member: {
            const App::ClientData::Unit* team = nullptr;
            // When the callback says yes, the model's own unit is used, with no fallback to
            // DataManager if it is null.
            if (scene_.isTutorialEnd && scene_.isTutorialEnd()) {
                team = scene_.model->Unit.get();
            } else if (DataManager::Instance().Units.Count() > 0) {
                team = &DataManager::Instance().Units.Current();
            }
            if (!team || !team->Leader()) {
                return {};
            }
            return Sound::ToAcbName(type, team->Leader()->MemberId());
        }
        // Reads DataManager's current team whatever isTutorialEnd says.
        case SoundType::SPSkill: {
            if (DataManager::Instance().Units.Count() == 0) {
                return {};
            }
            const auto card = DataManager::Instance().Units.Current().GetSpesialSkillCard();
            return card ? Sound::ToAcbName(type, card->Id()) : std::string();
        }
        default:
            return {};
    }
}

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/stage/missions/MissionMng.h"

namespace Engine {
class Component;
}

namespace Brevant::App::ClientData {
struct ActiveVoiceData;
}

namespace Brevant::Scenes::Puzzle {

class IPuzzlePresentation;
class PuzzleParameter;
class ScenePuzzleModel;

// What the puzzle scene says during a play beyond the model's own voices: the mission progress with its
// clear announcement, the three cross voices (each at most once a play), the chain voices and the cue
// sheets of the play's sounds.
class ScenePuzzleVoices {
public:
    enum class E_CrossVoiceType : int32_t { eCombo = 0, eScore = 1, eGold = 2 };
    enum class E_CrossVoiceSubPosition : int32_t {
        eSubPosition_1 = 1,
        eSubPosition_2 = 2,
        eSubPosition_3 = 3,
        eMax = 4,
    };
    using SoundType = Define::SoundDefine::SoundType;

    // What the voices read of the scene.
    struct Scene {
        Engine::Component* host = nullptr;
        ScenePuzzleModel* model = nullptr;
        IPuzzlePresentation* presentation = nullptr;
        std::function<bool()> isMain;
        std::function<bool()> isNeedUpdateProgress;
        std::function<bool()> isTutorialEnd;
        std::shared_ptr<const PuzzleParameter> puzzleParameter;
    };

    void Bind(Scene scene) { scene_ = std::move(scene); }
    // Once the model's set-up has run: the clear level already reached.
    void CacheClearLevel();
    void SetHelperPersonalMstId(int32_t id) { helperPersonalMstId = id; }

    void updateMissionProgress(const MissionMng::stMissionEventParam& event);
    void OnComboUpdate(int32_t combo);
    void OnCoinUpdate();
    void OnScoreDirection(const ScoreConductor::stAdditionalScoreParam& param);
    void playChainVo(int32_t chain, int32_t memberId, int32_t priority) const;
    // The cue-sheet name of the play's sounds of that type; empty when there is none.
    std::string getAcbFileName(SoundType type = SoundType::Member) const;

    const std::vector<E_CrossVoiceType>& PlayedCrossVoices() const { return playedCrossVoistTypeList; }

private:
    // Whether a voice of the kind may start now; logs the one that must wait for another.
    bool mayPlayCrossVoice(E_CrossVoiceType kind, bool played, bool thresholdMet, const char* name) const;
    void bootCrossVoice(E_CrossVoiceType kind, int32_t subPosition, int32_t subPersonalMstId, int32_t memberId,
                        const char* name, uint64_t value, uint64_t trigger);
    Engine::Routine waitPlayCrossVoice(App::ClientData::ActiveVoiceData voice, E_CrossVoiceType kind);
    bool isAnyVoicePlaying() const;
    static bool isCrossVoicePlaying();
    int32_t currentTeamPersonalId(bool secondSupport) const;

    Scene scene_;
    int32_t cachedClearLevel = 0;
    int32_t helperPersonalMstId = 0;
    bool isPlayedScoreCrossVoice = false;
    bool isPlayedGoldCrossVoice = false;
    bool isPlayedComboCrossVoice = false;
    std::vector<E_CrossVoiceType> playedCrossVoistTypeList;
};

}  // namespace Brevant::Scenes::Puzzle

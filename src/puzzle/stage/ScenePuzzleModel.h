#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/text/TextStyle.h"
#include "foundation/defines/GameDefine.h"
#include "player/result/GameResult.h"
#include "player/result/Missions.h"
#include "player/result/Score.h"
#include "player/skills/CenterSkill.h"
#include "player/skills/ISkillDataHolder.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/stage/PlayEnding.h"
#include "puzzle/stage/PlayScoring.h"
#include "puzzle/stage/PuzzleDebugFigures.h"
#include "puzzle/stage/PlaySetUp.h"
#include "puzzle/stage/ScoreResultGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/counters/ChainConductor.h"
#include "puzzle/stage/counters/CoinCondutor.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/FeverConductor.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/counters/TreasureBoxCondutor.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/view/EffectManager.h"
#include "services/game/GameEndRequest.h"

namespace Brevant::App::ClientData::Mission {
class MissionBase;
}  // namespace Brevant::App::ClientData::Mission

namespace Brevant::App::ClientData {
class Unit;
class Helper;
class Music;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;
struct FrameTime;
class ScenePuzzleModeConductor;
class TutorialBoard;

// The rules of one play: the play's counters and hooks, the frame order, taps turned into erases, the
// skill buttons and the encore decision. Its set-up, the worth of its erases and its close are rooms of
// their own (PlaySetUp, PlayScoring, PlayEnding), which work on the play's counters.
class ScenePuzzleModel {
public:
    // The encore offers the popup tells apart.
    enum class EDispPattern : int32_t {
        eMissionNorma = 0,
        eWeeklyHighScore = 1,
        eOverWeeklyHighScore = 2,
        eSelfEncore = 3,
        eDebug = 4,
        eNon = 5,
    };
    using E_ScoreCalcType = PlayScoring::E_ScoreCalcType;
    using MissionFunc = MissionMng::MissionFunc;
    using BombType = BlockItem::E_BombType;
    using OnGameResult = PlayEnding::OnGameResult;

    bool IsPause = false;

    MissionFunc MissionExcFunc;
    std::function<void(int32_t)> UpdateCoinCounterFunc;
    std::function<void(int32_t)> UpdateComboCounterFunc;
    std::function<void(float, int64_t)> UpdateSkillCounterFunc;
    std::function<void(Engine::Vec3)> BombCrateEfxFunc;
    std::function<void(EffectManager::E_Effect, Engine::Vec3, bool)> DeleteEfxFunc;
    std::function<void(bool, Engine::Vec3, int32_t)> LightSphereEfxFunc;
    std::function<void(Engine::Vec3)> CoinEfxFunc;
    std::function<void(const ScoreConductor::stAdditionalScoreParam&)> ScoreDirectionEfxFunc;
    std::function<void(EffectManager::E_SkillEmphasisEffect, Engine::Vec3, Engine::Transform*)>
        SkillEmphasisEfxFunc;
    // Pause button enabled, fan button enabled.
    std::function<void(bool, bool)> BtnEnableFunc;
    std::function<void(bool)> HelpBtnEnableFunc;
    std::function<void(const std::string&, Engine::TextAlignment, int32_t)> TutorialTextSetFunc;
    FeverConductor::SdAnimFunc SdCharaAnimFunc;
    std::function<void(int32_t, int32_t, int32_t)> PlayChainVoFunc;

    std::shared_ptr<App::ClientData::Unit> Unit;
    std::shared_ptr<App::ClientData::Helper> Helper;
    std::shared_ptr<App::ClientData::Music> Music;
    // The kinds of the boost items chosen before the play.
    std::vector<PuzzleDefine::EPuzzleItem> Items;
    Define::GameDefine::GameMode GameMode = Define::GameDefine::GameMode::None;
    Define::GameDefine::StageType stageType = Define::GameDefine::StageType::Normal;
    // The play's mission copies, those the end request reports on.
    App::GameResult::Missions Missions;
    // The scene's conductor of the play's mode, which sends the end request; the scene owns it.
    ScenePuzzleModeConductor* modeConductor = nullptr;
    std::shared_ptr<const PuzzleParameter> puzzleParam;
    bool UsedEncore = false;
    int32_t SpSkillUseCount = 0;
    std::function<void()> OnDeleteTreasure;
    // The leader's active skill for the skill button; none in the skill viewer.
    const App::ClientData::CenterSkill* LeaderSkill = nullptr;
    // The special-skill card's skill; none when the leader slot holds no such card.
    const App::ClientData::ISkillDataHolder* SpecialSkill = nullptr;
    // The tutorial's script on the board, which the scene makes for the beginner tutorial and the
    // tutorial stages; none otherwise.
    TutorialBoard* tutorialBoard = nullptr;
    // The developer overlay, filled every frame while set; none in a release play.
    std::function<void(const PuzzleDebugFigures&)> debugView;
    ScenePuzzleModel();
    ScenePuzzleModel(const ScenePuzzleModel&) = delete;
    ScenePuzzleModel& operator=(const ScenePuzzleModel&) = delete;
    // Leaves the card skills' bonus events, which outlive a model that was never disposed.
    ~ScenePuzzleModel();

    // Binds the counters and the board's hooks, sets the board up and starts loading the play's
    // pictures; `didLoad` is raised once they are in.
    void Init(BlockManagerWithTap* tapBlockManager, std::function<void()> didLoad = nullptr);
    void OnUpdate(const FrameTime& frame, bool enableUpdate);
    void Dispose();
    void Pause(bool isResume);
    void OnBtnFan();

    // A tap on a piece: a bomb's own effect, then the erase of its group scored.
    void tapBlock(BlockItem* block);

    void OnBtnSkill(std::function<void()> didAct);
    void OnSpecialSkill(std::function<void()> onEnd);
    void bootSkill(const App::ClientData::ISkillDataHolder* holder, std::function<void()> onEnd);

    // The encore offer of a play whose time ran out (`PuzzleEncoreRule`).
    EDispPattern IsNeedEncoreExec() const;

    // What the play's erases are worth, and the close of the play.
    PlayScoring& Scoring() { return scoring_; }
    PlayEnding& Ending() { return ending_; }
    const PlayEnding& Ending() const { return ending_; }

    bool HasItem(PuzzleDefine::EPuzzleItem item) const;
    int32_t LeaderMemberId() const;
    bool IsGameEnd() const { return _Timer.End(); }
    // The tutorial board's views: whether the beginner tutorial runs on it, and whether its popup is up.
    bool IsTutorial() const;
    bool isTutorialPopupOpened() const;
    float GameTimerPastTime() const { return _Timer.Max() - _Timer.Rest(); }
    GameTimer& Timer() { return _Timer; }
    bool IsFeverMode() const { return _feverConductor.IsFever(); }
    int32_t GetFeverCount() const { return _feverConductor.TotalFeverCount(); }
    bool IsSkillEnable() const { return _skillConductor.IsSkillEnable(); }
    int32_t GetSkillCount() const { return _skillConductor.TotalSkillCount(); }
    uint64_t GetScore() const { return _scoreConductor.TotalScore(); }
    uint64_t GetFeverScore() const { return _scoreConductor.FeverScore(); }
    int32_t GetGold() const { return _coinConductor.TotalCoins(); }
    int32_t GetComboCount() const { return _comboConductor.ComboCount(); }
    int32_t GetMaxCombo() const { return _comboConductor.MaxComboCount(); }
    int32_t GetMaxChain() const { return _chainConductor.GetMaxChain(); }
    const ChainConductor::Table& GetChainCounts() const { return _chainConductor.Values(); }
    const std::map<int32_t, int32_t>& GetTreasureBoxCount() const {
        return _treasureBoxConductor.TotalTreasureBox();
    }
    float BombBonusRate() const { return bombBonusRate; }
    SkillConductor& Skill() { return _skillConductor; }
    FeverConductor& Fever() { return _feverConductor; }
    ComboConductor& ComboCounter() { return _comboConductor; }

private:
    // They work on the play's counters and hooks.
    friend class PlayScoring;
    friend class PlayEnding;
    friend class PlaySetUp;

    void forcedShowtime();
    void updateTutorialSkillPopup();
    void updateDebugView() const;
    void releaseVoices() const;
    void raiseMission(MissionBase::EActionType type, uint64_t value) const;
    void noticeBomb(BlockItem& bomb);
    void updateTap();
    void enterFever();
    void updateCounters(float deltaTime);
    void updateCardSkills();
    template <class Call>
    void toCardSkills(Call&& call) const;
    void bindCardSkills();
    void unbindCardSkills();
    void onCardScorePlus(uint64_t score);
    void onCardGoldPlus(int64_t gold);
    void onCardTimePlus(int32_t milliseconds);
    void onCardSkillPlus(int32_t units);
    void onCardShowtimePlus(int32_t rate);

    BlockManagerWithTap* tapBlockMng = nullptr;
    GameTimer _Timer{0.0f};
    SkillConductor _skillConductor;
    ScoreConductor _scoreConductor;
    float bombBonusRate = 1.0f;
    CoinCondutor _coinConductor;
    ComboConductor _comboConductor;
    FeverConductor _feverConductor;
    ChainConductor _chainConductor;
    TreasureBoxCondutor _treasureBoxConductor;
    int32_t hitFingerId = -1;
    bool enableRepeatTap = false;
    bool isTutorialSkillPopup = false;
    // The card-skill manager of this play, bound by Init.
    Engine::Ref<CardSkillManager> cardSkills;
    PlayScoring scoring_{*this};
    PlayEnding ending_{*this};
    PlaySetUp setUp_{*this};
};

// The play's card skills hear the call; before the set-up and once their manager has been torn down,
// nobody does.
template <class Call>
void ScenePuzzleModel::toCardSkills(Call&& call) const {
    if (CardSkillManager* cards = cardSkills.Get()) {
        call(*cards);
    }
}

}  // namespace Brevant::Scenes::Puzzle

#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/defines/GameDefine.h"
#include "player/missions/MusicMissions.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData {

// One playable stage with the missions the player picked for the coming play; the pre-game hands it
// to the puzzle, and the prepare answers write its high score.
class Music {
public:
    using StageRow = Data::TypeMap::MasterData::StageMst;

    // How many missions the stage offers for a stage type, and how many of them the server counts
    // cleared.
    struct MissionCount {
        std::int32_t missionCount = 0;
        std::int32_t clearCount = 0;
    };

    explicit Music(StageRow stageMst) : stageMst_(std::move(stageMst)) {}
    virtual ~Music() = default;

    // The same stage and high score for another play: the picks start over.
    virtual std::unique_ptr<Music> Clone() const;
    virtual bool IsRandom() const { return false; }

    std::int32_t Id() const { return stageMst_.stageMstId; }
    const StageRow& StageMst() const { return stageMst_; }
    void SetStageMst(StageRow stageMst) { stageMst_ = std::move(stageMst); }
    std::int32_t HighScore() const { return highScore_; }
    void SetHighScore(std::int32_t highScore) { highScore_ = highScore; }
    std::int32_t SecretMissionId() const { return secretMissionId_; }
    void SetSecretMissionId(std::int32_t id) { secretMissionId_ = id; }
    std::int32_t MusicMissionId() const { return musicMissionId_; }
    void SetMusicMissionId(std::int32_t id) { musicMissionId_ = id; }
    std::int32_t ExtraMissionId() const { return extraMissionId_; }
    void SetExtraMissionId(std::int32_t id) { extraMissionId_ = id; }

    // The stage's missions afresh from the data manager's missions, carrying this stage's picks; kept
    // until the next call.
    const Mission::MusicMissions& GetMissions();
    MissionCount GetMissionCount(Define::GameDefine::StageType stageType) const;

protected:
    Music(const StageRow& stageMst, std::int32_t highScore) : stageMst_(stageMst), highScore_(highScore) {}

private:
    StageRow stageMst_;
    std::int32_t secretMissionId_ = 0;
    std::int32_t musicMissionId_ = 0;
    std::int32_t extraMissionId_ = 0;
    std::int32_t highScore_ = 0;
    Mission::MusicMissions musicMissions_;
};

}  // namespace Brevant::App::ClientData

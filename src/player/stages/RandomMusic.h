#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/records/Record.h"
#include "player/stages/Music.h"
#include "storage/master/EventMasters.h"

namespace Brevant::App::ClientData {

// A stage of an event that uses random stages: its row is drawn when the play starts, from the stage
// groups the event names.
class RandomMusic final : public Music {
public:
    // The event's randomStageData text.
    struct randomStageData {
        std::vector<std::int32_t> stageGroupIds;

        SOLVANE_RECORD(randomStageData, stageGroupIds)
    };

    RandomMusic() : Music(StageRow{}) {}
    explicit RandomMusic(const Music& source) : Music(source.StageMst(), source.HighScore()) {}

    std::unique_ptr<Music> Clone() const override {
        return std::make_unique<RandomMusic>(static_cast<const Music&>(*this));
    }
    bool IsRandom() const override { return true; }

    // Draws the row from the event's groups with the play's generator, reseeded from the server clock,
    // so that draws within one server second agree. False, with the stage as it was, when the event
    // names no groups or no stage belongs to them.
    bool SetRandomizeMusic(const Data::TypeMap::MasterData::EventCycleMst* eventData);
};

}  // namespace Brevant::App::ClientData

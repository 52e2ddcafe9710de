#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Core::Manager {

// The event pieces of the puzzle, by event id.
class PuzzleEventTexture : public LoadAtlasBase {
public:
    using LoadAtlasBase::LoadSprite;
    // Every run of an event shows the event's own pieces.
    void LoadSprite(const Data::TypeMap::MasterData::EventCycleMst& cycle, SpriteCallback onLoad) {
        LoadSprite(cycle.eventId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "macaron"; }
    std::string assetNameFormat() const override { return "macaron{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager

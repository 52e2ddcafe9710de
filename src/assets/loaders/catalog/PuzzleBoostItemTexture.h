#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Core::Manager {

// The boost item buttons of the puzzle, by stage id, and their lit forms.
class PuzzleBoostItemTexture : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::StageMst& stage, SpriteCallback onLoad) {
        LoadSprite(stage.stageMstId, std::move(onLoad));
    }
    // The lit button: the id's name followed by "on", by name.
    void LoadOnSprite(std::int32_t id, SpriteCallback onLoad) {
        LoadSprite(getFileName(id) + "on", std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "puzzleboostbutton"; }
};

}  // namespace Brevant::Core::Manager

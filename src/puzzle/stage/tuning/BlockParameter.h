#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"

namespace Brevant::Scenes::Puzzle {

// The designer's values every piece refers to: the flash from grey to the chain colour, the chain
// level colours, the tint of a piece erased on a frozen board and the age from which a piece may be
// erased automatically. A field the file leaves out keeps the default below; one it gives that does not
// read fails the load with the file and the field named.
class BlockParameter {
public:
    static constexpr std::string_view DefaultName = "BlockParameter";

    // Time fraction of a flash to the blend factor.
    Engine::Curve brightCurve;
    float brightTime = 0.5f;
    Engine::Color chainLv1{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color chainLv2{1.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color chainLv3{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color chainLv4 = Engine::Color::White();
    Engine::Color chainLv5 = Engine::Color::White();
    Engine::Color afterDeleteColor{0.65882355f, 1.0f, 1.0f, 1.0f};
    float autoDeleteLiveTime = 2.0f;

    // "puzzle/<name>.json" of the streaming folder; throws std::invalid_argument.
    static std::shared_ptr<const BlockParameter> Load(std::string_view name = DefaultName);
    static std::shared_ptr<const BlockParameter> LoadFrom(const std::filesystem::path& file);

    // Levels 1 to 4 have colours of their own; every other level takes the fifth's.
    Engine::Color GetChainColor(int32_t level) const;
};

}  // namespace Brevant::Scenes::Puzzle

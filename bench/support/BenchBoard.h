#pragma once

#include <memory>

#include "engine/loop/Loop.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

// A puzzle board of six members in a walled field, set up as a play sets it up, for the benchmarks of
// the board and of the skills that act on it.
namespace BenchSupport {

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;

constexpr float kFrame = 1.0f / 60.0f;

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;

// A piece drawn with `look` where one is given; the board's own benchmarks draw nothing.
inline std::shared_ptr<const Engine::Template> benchPieceTemplate(const char* name,
                                                                  std::shared_ptr<Engine::Sprite> look = nullptr) {
    return std::make_shared<const Engine::Template>(name, [look](Engine::SceneObject& root) {
        root.AddComponent<Engine::PhysicsBody>();
        root.AddComponent<Engine::CircleShape>()->SetRadius(52.5f);
        root.AddComponent<BlockItem>();
        if (look) {
            root.AddComponent<Engine::WorldSprite>()->SetSprite(look);
        }
    });
}

// A floor under the field and two walls high enough to take in the spawn band.
inline void wallIn(Engine::Transform* node) {
    struct Wall {
        Engine::Vec2 center;
        Engine::Vec2 size;
    };
    for (const Wall& wall :
         {Wall{{0.0f, -510.0f}, {1000.0f, 100.0f}}, Wall{{-500.0f, 250.0f}, {100.0f, 1600.0f}},
          Wall{{500.0f, 250.0f}, {100.0f, 1600.0f}}}) {
        auto* object = Engine::SceneObject::Create("wall", node);
        object->GetTransform()->SetLocalPosition({wall.center.x, wall.center.y, 0.0f});
        object->AddComponent<Engine::PhysicsBody>()->SetType(Engine::BodyType::Static);
        object->AddComponent<Engine::BoxShape>()->SetSize(wall.size);
    }
}

// Walled in unless told otherwise.
inline BlockManagerWithTap& benchBoard(int pieces, bool walled = true, std::shared_ptr<Engine::Sprite> look = nullptr) {
    Engine::Loop::BindMainThread();
    Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(2026, 1, 1, Solvane::DateTimeKind::Utc));
    Brevant::Scenes::Puzzle::XORShiftRandom::SetSeed();
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCreateBlockNum(pieces);
    auto* node = Engine::SceneObject::Create("board");
    auto* board = node->AddComponent<BlockManagerWithTap>();
    board->_BlockPrefab = {benchPieceTemplate("Block", look), benchPieceTemplate("Bomb", look),
                           benchPieceTemplate("Macaron", look)};
    board->_targetParent = node->GetTransform();
    if (walled) {
        wallIn(node->GetTransform());
    }
    board->Init({101, 102, 103}, {104, 105, 106}, false);
    return *board;
}

inline void frame(BlockManagerWithTap& board) {
    Engine::Loop::Step(kFrame);
    board.Update_(kFrame);
}

// Ten seconds, well past the first 2 s, so that the pieces have come to rest, their groups have merged
// and their ropes hold: the frames measured after it are the board's steady frames.
inline void settle(BlockManagerWithTap& board) {
    for (int i = 0; i < 600; ++i) {
        frame(board);
    }
}

// A balance table of the sample's shape: chain rows up to 20 pieces, six chain levels, one bomb row.
inline std::shared_ptr<const Brevant::Scenes::Puzzle::PuzzleParameter> sampleBalanceTable() {
    auto table = std::make_shared<Brevant::Scenes::Puzzle::PuzzleParameter>();
    for (int32_t count = 0; count <= 20; ++count) {
        table->ChainPrams.push_back({count, static_cast<uint64_t>(count) * 60, count / 2, count, count / 4});
    }
    table->ChainLevelParams = {{0, 2, 0, 0}, {1, 5, 0, 0}, {2, 8, 0, 0}, {3, 11, 0, 0}, {4, 15, 0, 0}, {5, 20, 0, 0}};
    table->BombParams = {{40, 30, 20, 5}};
    table->BombEfxParams = {{5.0f, 20, 1.5f}};
    return table;
}

}  // namespace BenchSupport

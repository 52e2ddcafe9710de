#pragma once

#include <memory>

#include "engine/loop/Loop.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

// A puzzle board of six members in a walled field, set up as a play sets it up, for the benchmarks of
// the board and of the skills that act on it.
namespace BenchSupport {

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;

constexpr float kFrame = 1.0f / 60.0f;

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;

inline std::shared_ptr<const Engine::Template> benchPieceTemplate(const char* name) {
    return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
        root.AddComponent<Engine::PhysicsBody>();
        root.AddComponent<Engine::CircleShape>()->SetRadius(52.5f);
        root.AddComponent<BlockItem>();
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
inline BlockManagerWithTap& benchBoard(int pieces, bool walled = true) {
    Engine::Loop::BindMainThread();
    Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(2026, 1, 1, Solvane::DateTimeKind::Utc));
    Brevant::Scenes::Puzzle::XORShiftRandom::SetSeed();
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCreateBlockNum(pieces);
    auto* node = Engine::SceneObject::Create("board");
    auto* board = node->AddComponent<BlockManagerWithTap>();
    board->_BlockPrefab = {benchPieceTemplate("Block"), benchPieceTemplate("Bomb"),
                           benchPieceTemplate("Macaron")};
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

}  // namespace BenchSupport

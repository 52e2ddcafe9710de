// A puzzle board stepped through the engine's loop beside the same board stepped in Box2D directly: circles
// of radius 52.5 units in a walled box, every three in a row tied by ropes (distance joints keeping only
// their maximum), 45 and 150 of them. Each engine frame is one fixed step, so both sides step the world
// once per iteration and the ratio of their times is what the engine adds: its frame, the poses carried in
// and written back, the contact bookkeeping. Sleeping is off in the first figures, a board in motion, and
// on in the second, where pieces that have come to rest sleep; there every piece is woken once a second,
// as an erase wakes the board, and "awake" counts the pieces moving in a mean frame. Both sides simulate
// the same board to the bit ("apart_from_raw" is 0), and every operator new of the program is counted.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/RawBox2d.h"
#include "support/AllocationReport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPpm = 100.0f;
constexpr float kRadius = 52.5f;
constexpr float kRope = 130.0f;
constexpr int kSettleFrames = 240;
constexpr int kWakeEveryFrames = 60;

struct Wall {
    Engine::Vec2 center;
    Engine::Vec2 size;
};

// Where everything is, in world units, shared by both sides so that they build the same board.
struct Board {
    std::vector<Wall> walls;
    std::vector<Engine::Vec2> pieces;
    std::vector<std::pair<int, int>> ropes;
};

Board layBoard(int count) {
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    const float inside = static_cast<float>(columns) * 2.0f * kRadius + 20.0f;
    const int rows = (count + columns - 1) / columns;
    const float height = static_cast<float>(rows) * 250.0f;
    Board board;
    board.walls = {{{0.0f, -50.0f}, {inside + 100.0f, 100.0f}},
                   {{-inside / 2.0f - 25.0f, height / 2.0f}, {50.0f, height}},
                   {{inside / 2.0f + 25.0f, height / 2.0f}, {50.0f, height}}};
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        board.pieces.push_back({-inside / 2.0f + kRadius + 10.0f +
                                    static_cast<float>(column) * 2.0f * kRadius +
                                    static_cast<float>(row % 2) * 8.0f,
                                80.0f + static_cast<float>(row) * 115.0f});
        if (i % 3 != 2 && i + 1 < count && (i + 1) % columns != 0) {
            board.ropes.emplace_back(i, i + 1);
        }
    }
    return board;
}

// The baseline: the same board made and stepped in Box2D directly.
std::unique_ptr<b2World> buildRawBoard(const Board& board, bool sleeping) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f / kPpm, -981.0f / kPpm));
    world->SetAllowSleeping(sleeping);
    for (const Wall& wall : board.walls) {
        TestSupport::RawStandingBox(*world, wall.center, wall.size, kPpm);
    }
    std::vector<b2Body*> pieces;
    for (Engine::Vec2 at : board.pieces) {
        pieces.push_back(TestSupport::RawCircleBody(*world, at, kRadius, kPpm));
    }
    for (auto [from, to] : board.ropes) {
        b2DistanceJointDef def;
        def.bodyA = pieces[static_cast<size_t>(from)];
        def.bodyB = pieces[static_cast<size_t>(to)];
        def.length = kRope / kPpm;
        def.maxLength = kRope / kPpm;
        def.minLength = 0.0f;
        def.collideConnected = true;
        world->CreateJoint(&def);
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        world->Step(kFrame, 8, 3);
    }
    return world;
}

// The engine's side: static walls standing on their own, pieces with a body and a circle, ropes.
std::vector<Engine::SceneObject*> buildEngineBoard(const Board& board, bool sleeping) {
    Engine::Loop::BindMainThread();
    Engine::Time::SetFixedDeltaTime(kFrame);
    Engine::PhysicsWorld::SetPixelsPerMetre(kPpm);
    Engine::PhysicsWorld::SetAllowSleeping(sleeping);
    for (const Wall& wall : board.walls) {
        Engine::SceneObject* object = Engine::SceneObject::Create("wall");
        object->SetActive(false);
        object->GetTransform()->SetPosition({wall.center.x, wall.center.y, 0.0f});
        object->AddComponent<Engine::BoxShape>()->SetSize(wall.size);
        object->SetActive(true);
    }
    std::vector<Engine::SceneObject*> pieces;
    std::vector<Engine::PhysicsBody*> bodies;
    for (Engine::Vec2 at : board.pieces) {
        Engine::SceneObject* object = Engine::SceneObject::Create("piece");
        object->SetActive(false);
        object->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        bodies.push_back(object->AddComponent<Engine::PhysicsBody>());
        object->AddComponent<Engine::CircleShape>()->SetRadius(kRadius);
        pieces.push_back(object);
    }
    for (auto [from, to] : board.ropes) {
        auto* rope = pieces[static_cast<size_t>(from)]->AddComponent<Engine::DistanceJoint>();
        rope->SetConnectedBody(bodies[static_cast<size_t>(to)]);
        rope->SetDistance(kRope);
        rope->SetMaxDistanceOnly(true);
        rope->SetEnableCollision(true);
    }
    // In board order, as the raw side makes them; the ropes are made at the first step, once both
    // ends are in the world.
    for (Engine::SceneObject* piece : pieces) {
        piece->SetActive(true);
    }
    Engine::Loop::StepFrames(kSettleFrames, kFrame);
    return pieces;
}

// How far, in world units, the engine's pieces ended up from the raw ones after settling: 0 when both
// sides simulate the very same board.
double apartFromRaw(const std::vector<Engine::SceneObject*>& pieces, b2World& raw) {
    std::vector<b2Body*> rawPieces;
    for (b2Body* body = raw.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            rawPieces.insert(rawPieces.begin(), body);  // Box2D lists the newest body first
        }
    }
    double farthest = 0.0;
    for (size_t i = 0; i < pieces.size() && i < rawPieces.size(); ++i) {
        Engine::Vec3 at = pieces[i]->GetTransform()->Position();
        b2Vec2 rawAt = rawPieces[i]->GetPosition();
        farthest =
            std::max(farthest, static_cast<double>(std::hypot(at.x - rawAt.x * kPpm, at.y - rawAt.y * kPpm)));
    }
    return farthest;
}

// Wakes every body of the list once in kWakeEveryFrames frames, counting the bodies awake in each frame.
struct Waker {
    std::vector<b2Body*> bodies;
    bool enabled = false;
    int64_t frames = 0;
    int64_t awake = 0;

    void Frame(benchmark::State& state) {
        if (!enabled) {
            return;
        }
        if (frames++ % kWakeEveryFrames == 0) {
            for (b2Body* body : bodies) {
                body->SetAwake(true);
            }
        }
        state.PauseTiming();
        awake += std::count_if(bodies.begin(), bodies.end(), [](b2Body* body) { return body->IsAwake(); });
        state.ResumeTiming();
    }
    double MeanAwake() const { return frames == 0 ? 0.0 : static_cast<double>(awake) / static_cast<double>(frames); }
};

void BM_EngineBoard(benchmark::State& state) {
    Engine::Session session;
    const Board board = layBoard(static_cast<int>(state.range(0)));
    const bool sleeping = state.range(1) != 0;
    std::vector<Engine::SceneObject*> pieces = buildEngineBoard(board, sleeping);
    state.counters["apart_from_raw"] = apartFromRaw(pieces, *buildRawBoard(board, sleeping));
    Waker waker{.enabled = sleeping};
    for (Engine::SceneObject* piece : pieces) {
        waker.bodies.push_back(piece->GetComponent<Engine::PhysicsBody>()->Box2DBody());
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        waker.Frame(state);
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["awake"] = sleeping ? waker.MeanAwake() : static_cast<double>(pieces.size());
}
BENCHMARK(BM_EngineBoard)->ArgNames({"bodies", "sleep"})->ArgsProduct({{45, 150}, {0, 1}});

void BM_RawBox2dBoard(benchmark::State& state) {
    const bool sleeping = state.range(1) != 0;
    std::unique_ptr<b2World> world = buildRawBoard(layBoard(static_cast<int>(state.range(0))), sleeping);
    Waker waker{.enabled = sleeping};
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            waker.bodies.push_back(body);
        }
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        waker.Frame(state);
        world->Step(kFrame, 8, 3);
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["awake"] = sleeping ? waker.MeanAwake() : static_cast<double>(waker.bodies.size());
}
BENCHMARK(BM_RawBox2dBoard)->ArgNames({"bodies", "sleep"})->ArgsProduct({{45, 150}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();

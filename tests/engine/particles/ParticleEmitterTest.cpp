/*
 * Checks particle emitters by stepping whole frames and reading back their particles, counts,
 * custom values and drawn pixels. Most tests start from an emitter that emits nothing by itself,
 * then add just the rate, burst, sub-emitter or curve under test, so expected counts can be worked
 * out by hand. Frames step a sixtieth of a second by default, which turns 30 frames into half a
 * second. Repeatability rests on the seed: equal modules and equal seeds must give equal
 * particles. The last test draws through an offscreen backend.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace ParticleEmitterTests {

using Engine::MainModule;
using Engine::ParticleEmitter;
using Engine::SceneObject;

// An emitter that plays nothing by itself: no rate, no bursts, unless a test gives them.
ParticleEmitter* quietEmitter(const char* name, Engine::Transform* parent = nullptr,
                              float lifetime = 100.0f) {
    auto* emitter = SceneObject::Create(name, parent)->AddComponent<ParticleEmitter>();
    MainModule main;
    // A single number makes the range constant. At the default of 100 seconds, no particle dies
    // within a test that does not ask for a shorter life.
    main.startLifetime = lifetime;
    main.playOnAwake = false;
    emitter->SetMain(main);
    Engine::EmissionModule emission;
    emission.rateOverTime = 0.0f;
    emitter->SetEmission(emission);
    return emitter;
}

// Randomness everywhere it can be: lifetimes, speeds, sizes, turns, colours and the shape's place.
void varied(ParticleEmitter* emitter, uint64_t seed) {
    MainModule main;
    main.startLifetime = {0.5f, 2.0f};
    main.startSpeed = {1.0f, 3.0f};
    main.startSize = {0.1f, 0.4f};
    main.startRotation = {0.0f, 360.0f};
    main.startColor = {Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 1, 1}};
    main.gravityModifier = 0.5f;
    main.playOnAwake = false;
    emitter->SetMain(main);
    Engine::EmissionModule emission;
    emission.rateOverTime = 40.0f;
    // A burst is its time, its count, its cycles and the interval between them: 7 particles at
    // 0.25 seconds and 7 more at 0.35.
    emission.bursts = {{0.25f, 7, 2, 0.1f}};
    emitter->SetEmission(emission);
    Engine::ShapeModule shape;
    shape.shape = Engine::ParticleShapeKind::Circle;
    emitter->SetShape(shape);
    emitter->SetRandomSeed(seed);
}

// Flattens the particles into ten floats each, in the emitter's own order, so comparing two
// vectors also compares the counts and the order. Green is left out, as it is 0 at both ends of
// the colour range used here.
std::vector<float> snapshot(const ParticleEmitter& emitter) {
    std::vector<float> values;
    for (const Engine::Particle& p : emitter.Particles()) {
        for (float v : {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.rotation, p.startSize,
                        p.startColor.r, p.startColor.b, p.age, p.lifetime}) {
            values.push_back(v);
        }
    }
    return values;
}

class ParticleEmitterTest : public TestSupport::EngineFixture {};

TEST_F(ParticleEmitterTest, TwoRunsWithOneSeedMatchExactlyAndAnotherSeedDiffers) {
    ParticleEmitter* first = SceneObject::Create("first")->AddComponent<ParticleEmitter>();
    ParticleEmitter* second = SceneObject::Create("second")->AddComponent<ParticleEmitter>();
    ParticleEmitter* other = SceneObject::Create("other")->AddComponent<ParticleEmitter>();
    varied(first, 42);
    varied(second, 42);
    varied(other, 43);
    for (ParticleEmitter* e : {first, second, other}) {
        e->Play();
    }
    Frames(90);
    // Guards the comparisons below: two empty snapshots would be equal and prove nothing. The last
    // half second of rate alone gives about 20, since no particle lives for less.
    ASSERT_GT(first->ParticleCount(), 20u);
    std::vector<float> run = snapshot(*first);
    EXPECT_EQ(run, snapshot(*second));
    EXPECT_NE(run, snapshot(*other));

    first->Stop();
    // Stop leaves living particles in place, so without Clear the second run would start with
    // leftovers of the first.
    first->Clear();
    first->Play();
    Frames(90);
    EXPECT_EQ(snapshot(*first), run) << "playing again from the start repeats the run";
}

TEST_F(ParticleEmitterTest, BurstsAndTheRateEmitTheirCountsEachCycle) {
    ParticleEmitter* emitter = quietEmitter("bursts");
    MainModule main = emitter->Main();
    main.duration = 1.0f;
    emitter->SetMain(main);
    Engine::EmissionModule emission;
    emission.rateOverTime = 10.0f;
    // One cycle of 1 second gives 5 from the first burst, 3 x 2 from the second (at 0.5 and 0.75)
    // and 10 from the rate: 21 in all.
    emission.bursts = {{0.0f, 5, 1, 0.01f}, {0.5f, 3, 2, 0.25f}};
    emitter->SetEmission(emission);
    emitter->Play();
    Frames(30);
    EXPECT_EQ(emitter->EmittedCount(), 5u + 3u + 5u)
        << "the first burst, one cycle of the second, half a second of rate";
    // Now at 1.5 seconds: 21 for the full cycle and 5 + 3 + 5 = 13 for the half, 34 together.
    Frames(60);
    EXPECT_EQ(emitter->EmittedCount(), 21u + 13u) << "a whole cycle, and half of the next";
    Frames(60);
    EXPECT_EQ(emitter->EmittedCount(), 2u * 21u + 13u);

    main.looping = false;
    emitter->SetMain(main);
    emitter->Stop();
    emitter->Clear();
    emitter->Play();
    // More than two durations pass, yet only one cycle is emitted. The total is 21 and not 55 +
    // 21, so starting over also restarts the count.
    Frames(130);
    EXPECT_EQ(emitter->EmittedCount(), 21u);
    EXPECT_TRUE(emitter->IsPlaying()) << "its particles live on";
}

TEST_F(ParticleEmitterTest, APoolHoldsAtMostTheMostParticlesAlive) {
    ParticleEmitter* emitter = quietEmitter("full");
    MainModule main = emitter->Main();
    main.maxParticles = 4;
    emitter->SetMain(main);
    // Emit works on an emitter that was never played. Of the ten asked for, the six that find no
    // room are dropped and are not counted as emitted.
    emitter->Emit(10);
    EXPECT_EQ(emitter->ParticleCount(), 4u);
    EXPECT_EQ(emitter->EmittedCount(), 4u);
}

TEST_F(ParticleEmitterTest, SubEmittersEmitWhereParticlesAreBornAndWhereTheyDie) {
    ParticleEmitter* parent = quietEmitter("parent", nullptr, 0.5f);
    // Away from the origin, so a sub-emitter that ignored the particle's place would be noticed.
    parent->GetTransform()->SetPosition({3.0f, -2.0f, 0.0f});
    MainModule main = parent->Main();
    main.startSpeed = 0.0f;
    main.duration = 0.1f;
    // Without looping, the burst fires once; a loop of 0.1 seconds would fire it again during the
    // 35 frames below.
    main.looping = false;
    parent->SetMain(main);
    Engine::EmissionModule emission;
    emission.rateOverTime = 0.0f;
    emission.bursts = {{0.0f, 10, 1, 0.01f}};
    parent->SetEmission(emission);
    Engine::ShapeModule point;
    point.shape = Engine::ParticleShapeKind::Point;
    parent->SetShape(point);
    ParticleEmitter* onBirth = quietEmitter("births", parent->GetTransform());
    ParticleEmitter* onDeath = quietEmitter("deaths", parent->GetTransform());
    for (ParticleEmitter* sub : {onBirth, onDeath}) {
        sub->SetShape(point);
        MainModule still = sub->Main();
        still.startSpeed = 0.0f;
        // In world space the positions read at the end are world positions, to be compared with
        // the parent's place directly.
        still.simulationSpace = Engine::ParticleSpace::World;
        sub->SetMain(still);
    }
    parent->SetSubEmitters(
        {{{onBirth, Engine::SubEmitterTrigger::Birth, 1}, {onDeath, Engine::SubEmitterTrigger::Death, 3}}});
    parent->Play();
    // 5 frames are about 0.08 seconds: the ten are born, and none has reached its 0.5 seconds.
    Frames(5);
    EXPECT_EQ(onBirth->ParticleCount(), 10u);
    EXPECT_EQ(onDeath->ParticleCount(), 0u);
    // 35 frames are about 0.58 seconds, past the lifetime. Ten deaths at 3 particles each give 30.
    Frames(30);
    EXPECT_EQ(parent->ParticleCount(), 0u);
    EXPECT_EQ(onDeath->ParticleCount(), 30u);
    const Engine::Particle& landed = onDeath->Particles()[0];
    EXPECT_NEAR(landed.position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(landed.position.y, -2.0f, 1e-5f);
    EXPECT_EQ(onBirth->EmittedCount(), 10u) << "a sub-emitter emits nothing of its own";
    // By default the question covers the children, whose particles live for 100 seconds; with
    // false it covers the parent alone, which is empty.
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(ParticleEmitterTest, ClearReachesTheChildrenUnlessAskedNotTo) {
    ParticleEmitter* parent = quietEmitter("parent");
    ParticleEmitter* child = quietEmitter("child", parent->GetTransform());
    ParticleEmitter* grandchild = quietEmitter("grandchild", child->GetTransform());
    for (ParticleEmitter* e : {parent, child, grandchild}) {
        e->Emit(3);
    }
    parent->Clear(false);
    EXPECT_EQ(parent->ParticleCount(), 0u);
    EXPECT_EQ(child->ParticleCount(), 3u);
    // Refills the parent, so the second Clear has something to remove at each of the three levels.
    parent->Emit(2);
    parent->Clear();
    for (ParticleEmitter* e : {parent, child, grandchild}) {
        EXPECT_EQ(e->ParticleCount(), 0u);
    }
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleEmitterTest, StoppedParticlesLiveOutTheirLivesWhilePausedOnesStandStill) {
    ParticleEmitter* emitter = quietEmitter("emitter", nullptr, 0.5f);
    MainModule main = emitter->Main();
    main.gravityModifier = 1.0f;
    main.startSpeed = 0.0f;
    emitter->SetMain(main);
    emitter->Play();
    emitter->Emit(2);
    Frames(6);
    // Six frames are 0.1 seconds of gravity from rest: -9.81 x 0.1 = -0.981.
    EXPECT_NEAR(emitter->Particles()[0].velocity.y, -9.81f * 0.1f, 1e-4f);
    emitter->Pause();
    const float age = emitter->Particles()[0].age;
    // A whole second, twice the lifetime: particles that went on ageing would be gone.
    Frames(60);
    EXPECT_EQ(emitter->Particles()[0].age, age);
    // Stopping a paused emitter sets its particles ageing again. They are 0.1 seconds old, and 30
    // more frames bring them to 0.6, past their 0.5.
    emitter->Stop();
    EXPECT_TRUE(emitter->IsAlive());
    Frames(30);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticleEmitterTest, ModulesCopyBetweenEmittersAndOnesThatAreNoNumbersAreRefused) {
    ParticleEmitter* a = quietEmitter("a");
    ParticleEmitter* b = SceneObject::Create("b")->AddComponent<ParticleEmitter>();
    varied(a, 7);
    Engine::ColorOverLifetimeModule fade{
        true, Engine::Gradient{{0.0f, Engine::Color::White()}, {1.0f, {1, 1, 1, 0}}}};
    a->SetColorOverLifetime(fade);
    // Everything that shapes the run is carried over, the seed included; leave one out and the
    // snapshots below may differ. The copied main module also brings playOnAwake as false.
    b->SetMain(a->Main());
    b->SetEmission(a->Emission());
    b->SetShape(a->Shape());
    b->SetColorOverLifetime(a->ColorOverLifetime());
    b->SetRandomSeed(a->RandomSeed());
    EXPECT_EQ(b->Main().startLifetime.max, 2.0f);
    EXPECT_EQ(b->Emission().bursts.size(), 1u);
    EXPECT_TRUE(b->ColorOverLifetime().enabled);
    a->Play();
    b->Play();
    Frames(30);
    EXPECT_EQ(snapshot(*a), snapshot(*b));

    // Opened only now, so the two errors counted below are those of the two refused modules.
    TestSupport::LogCapture log;
    MainModule broken = a->Main();
    broken.startSpeed = {0.0f, std::numeric_limits<float>::quiet_NaN()};
    a->SetMain(broken);
    Engine::EmissionModule badBurst;
    // A burst of zero cycles is refused.
    badBurst.bursts = {{0.0f, 1, 0, 0.1f}};
    a->SetEmission(badBurst);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Count("startSpeed"), 1u);
    // A refused module changes nothing: the largest speed is still the 3 that was set before.
    EXPECT_EQ(a->Main().startSpeed.max, 3.0f);
    EXPECT_EQ(a->Emission().bursts.size(), 1u);
}

TEST_F(ParticleEmitterTest, CustomDataFollowsEachParticlesAge) {
    ParticleEmitter* emitter = quietEmitter("custom", nullptr, 1.0f);
    Engine::CustomDataModule custom;
    custom.enabled = true;
    // Stream 1, third value. Each particle lives 1 second, so its age in seconds is also its place
    // on the curve.
    custom.streams[1][2] = Engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 10.0f}});
    emitter->SetCustomData(custom);
    emitter->Emit(1);
    Frames(15);
    emitter->Emit(1);
    Frames(15);
    std::vector<std::array<float, 4>> values;
    emitter->GetCustomParticleData(1, values);
    ASSERT_EQ(values.size(), 2u);
    // The first particle has aged 30 frames, 0.5 seconds, and reads 5; the second has aged 15 and
    // reads 2.5. The first value of the stream has no curve and reads 0.
    EXPECT_NEAR(values[0][2], 5.0f, 1e-3f);
    EXPECT_NEAR(values[1][2], 2.5f, 1e-3f);
    EXPECT_EQ(values[0][0], 0.0f);
}

// The game's writes win over the curves until the particle dies; a newborn particle follows the curves
// again, and a write reaches only as many particles as are alive.
TEST_F(ParticleEmitterTest, WrittenCustomDataHoldsUntilTheParticleDies) {
    ParticleEmitter* emitter = quietEmitter("written", nullptr, 1.0f);
    Engine::CustomDataModule custom;
    custom.enabled = true;
    custom.streams[0][0] = Engine::Curve::Constant(0.5f);
    emitter->SetCustomData(custom);
    emitter->Emit(2);
    Frames(1);
    // Three entries for two living particles: the third must be dropped, not kept for the next one
    // born, which therefore reads the curve's 0.5.
    const std::vector<std::array<float, 4>> faded{{0.75f, 0, 0, 0}, {0.75f, 0, 0, 0}, {0.75f, 0, 0, 0}};
    emitter->SetCustomParticleData(0, faded);
    emitter->Emit(1);
    Frames(1);
    std::vector<std::array<float, 4>> values;
    emitter->GetCustomParticleData(0, values);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0][0], 0.75f);
    EXPECT_EQ(values[1][0], 0.75f);
    EXPECT_EQ(values[2][0], 0.5f) << "born after the write";
    emitter->GetCustomParticleData(1, values);
    EXPECT_EQ(values[0][0], 0.0f) << "the other stream is untouched";
    // With the frame before it, this takes even the youngest particle past its 1 second, so the
    // next one emitted is alone.
    Frames(60);
    emitter->Emit(1);
    Frames(1);
    emitter->GetCustomParticleData(0, values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0][0], 0.5f) << "a reused slot forgets the write";
    TestSupport::LogCapture log;
    // The streams are 0 and 1, so 2 is refused with an error that names it.
    emitter->SetCustomParticleData(2, faded);
    EXPECT_EQ(log.Count("stream 2"), 1u);
}

// Sent with the vertices, a stream's first value rides on all four corners of each particle's quad: as
// the game wrote it, else the curve's. Unsent, the quads carry none; a stream that is not there is
// refused and the one sent kept.
TEST_F(ParticleEmitterTest, ASentCustomStreamRidesOnEachParticlesCorners) {
    ParticleEmitter* emitter = quietEmitter("sent");
    Engine::CustomDataModule custom;
    custom.enabled = true;
    // Each curve has a value of its own, so a mix-up shows: 0.9 would mean the wrong stream, 0.7
    // the wrong value within the right one.
    custom.streams[0][0] = Engine::Curve::Constant(0.9f);
    custom.streams[1][0] = Engine::Curve::Constant(0.3f);
    custom.streams[1][1] = Engine::Curve::Constant(0.7f);
    emitter->SetCustomData(custom);
    emitter->Emit(2);
    // One entry for two particles: the first takes the written 0.6, the second keeps the curve's
    // 0.3.
    const std::vector<std::array<float, 4>> written{{0.6f, 0, 0, 0}};
    emitter->SetCustomParticleData(1, written);
    const auto drawnValues = [emitter] {
        Engine::DrawList list;
        // This overload draws into a list and creates no particles.
        emitter->Emit(list, Engine::DrawOrder::Plain(0, 0));
        // at(0) throws if nothing was drawn, so an empty result means a drawn item without values.
        // The span is copied out because the list ends with the lambda.
        std::span<const float> values = list.CustomValues(list.Items().at(0));
        return std::vector<float>(values.begin(), values.end());
    };
    EXPECT_TRUE(drawnValues().empty());

    emitter->SetCustomVertexStream(1);
    // Two particles of four corners each make eight values, grouped by particle.
    EXPECT_EQ(drawnValues(), (std::vector<float>{0.6f, 0.6f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.3f}));

    TestSupport::LogCapture log;
    emitter->SetCustomVertexStream(2);
    EXPECT_EQ(log.Count("stream 2"), 1u);
    EXPECT_EQ(emitter->CustomVertexStream(), 1);
    emitter->SetCustomVertexStream(std::nullopt);
    EXPECT_TRUE(drawnValues().empty());
}

// Switched off, sub-emitters emit nothing; switched back on they emit again.
TEST_F(ParticleEmitterTest, DisabledSubEmittersEmitNothing) {
    ParticleEmitter* parent = quietEmitter("parent");
    ParticleEmitter* onBirth = quietEmitter("births", parent->GetTransform());
    Engine::SubEmittersModule subs{{{onBirth, Engine::SubEmitterTrigger::Birth, 1}}};
    subs.enabled = false;
    parent->SetSubEmitters(subs);
    parent->Emit(3);
    Frames(1);
    EXPECT_EQ(onBirth->ParticleCount(), 0u);
    subs.enabled = true;
    parent->SetSubEmitters(subs);
    parent->Emit(2);
    Frames(1);
    // Two and not five: the three births missed while switched off are not made up for later.
    EXPECT_EQ(onBirth->ParticleCount(), 2u);
}

class ParticleDrawingTest : public RenderTests::RenderFixture {};

// Two still particles a third of the picture apart, drawn with the second tile of a two-tile texture;
// one lives in the emitter's space and follows it, the other stays where it was born in the world.
TEST_F(ParticleDrawingTest, ParticlesDrawAsQuadsOfTheirTileInTheirSpace) {
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera({0, 0, 0, 1});
    auto texture = RenderTests::SolidPicture({0, 255, 0, 255}, 2, 1);
    // The first tile stays green and the second is blue, so green in the picture would mean the
    // wrong tile.
    texture->SetPixel(1, 0, {0, 0, 255, 255});
    auto material = std::make_shared<Engine::Material>();
    material->SetMainTexture(texture);
    std::array<ParticleEmitter*, 2> emitters{quietEmitter("local"), quietEmitter("world")};
    for (ParticleEmitter* emitter : emitters) {
        MainModule main = emitter->Main();
        main.startSpeed = 0.0f;
        main.startSize = 0.1f;
        main.simulationSpace =
            emitter == emitters[1] ? Engine::ParticleSpace::World : Engine::ParticleSpace::Local;
        emitter->SetMain(main);
        Engine::ShapeModule point;
        point.shape = Engine::ParticleShapeKind::Point;
        emitter->SetShape(point);
        emitter->SetTextureSheet({true, 2, 1, 0, 1});
        emitter->SetSharedMaterial(material);
    }
    // One unit is 100 pixels and the middle is at 32, so these two land at x = 16 and x = 48.
    emitters[0]->GetTransform()->SetPosition({-0.16f, 0.0f, 0.0f});
    emitters[1]->GetTransform()->SetPosition({0.16f, 0.0f, 0.0f});
    for (ParticleEmitter* emitter : emitters) {
        emitter->Emit(1);
    }
    // The emitters move only after their particles are born, which is what separates the two
    // spaces. 0.2 units up are 20 pixels, from row 32 to row 12.
    for (ParticleEmitter* emitter : emitters) {
        emitter->GetTransform()->SetPosition(emitter->GetTransform()->Position() +
                                             Engine::Vec3{0.0f, 0.2f, 0.0f});
    }
    std::shared_ptr<Engine::Texture> picture = RenderTests::CaptureFrame();
    ASSERT_NE(picture, nullptr);
    const Engine::Color32 blue{0, 0, 255, 255};
    const Engine::Color32 black{0, 0, 0, 255};
    EXPECT_EQ(picture->GetPixel(16, 12), blue) << "the local particle moved up with its emitter";
    // The quads are about 10 pixels wide, so rows 12 and 32 cannot both be covered by one
    // particle.
    EXPECT_EQ(picture->GetPixel(16, 32), black);
    EXPECT_EQ(picture->GetPixel(48, 32), blue) << "the world particle stayed";
    EXPECT_EQ(picture->GetPixel(48, 12), black);
}

}  // namespace ParticleEmitterTests
}  // namespace

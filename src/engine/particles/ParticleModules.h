#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"

namespace Engine {

class ParticleEmitter;

// A value each particle draws when it is born: anything from `min` to `max`, or the one value given.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    ParticleRange(float low, float high) : min(low), max(high) {}
    float Pick(RandomGenerator& random) const { return min == max ? min : random.Float(min, max); }
};

// A colour each particle draws when it is born: anywhere between the two.
struct ParticleColorRange {
    Color min = Color::White();
    Color max = Color::White();

    ParticleColorRange() = default;
    ParticleColorRange(Color color) : min(color), max(color) {}  // NOLINT(google-explicit-constructor)
    ParticleColorRange(Color low, Color high) : min(low), max(high) {}
    Color Pick(RandomGenerator& random) const {
        return min == max ? min : Color::Lerp(min, max, static_cast<float>(random.Value()));
    }
};

// Where particles live: with the emitter's object (they move when it moves) or in the world.
enum class ParticleSpace { Local, World };

// The emitter as a whole: how long a cycle lasts and whether it repeats, what each particle starts
// with, gravity (a multiple of the world's 9.81 units per second squared, downward), the speed of the
// whole simulation and the most particles alive at once, which is also the size of the pool.
struct MainModule {
    float duration = 5.0f;
    bool looping = true;
    float startDelay = 0.0f;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};  // degrees
    ParticleColorRange startColor;
    float gravityModifier = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
};

// `count` particles at `time` into each cycle, and again every `interval` seconds for `cycles` times.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// The shape particles are born in, in the emitter's local plane, and the way they leave it: a point
// sends them any way round; a circle (or its arc, from +x anticlockwise) outward from the middle; a cone
// upward (+y) within `angle` degrees of it from a base `radius` wide each side; a box and an edge (along
// x, `radius` each side) upward.
enum class ParticleShapeKind { Point, Circle, Cone, Box, Edge };

struct ShapeModule {
    bool enabled = true;
    ParticleShapeKind shape = ParticleShapeKind::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    float arc = 360.0f;
    Vec2 boxSize{1.0f, 1.0f};
    bool emitFromEdge = false;  // circles: on the rim only
    bool randomDirection = false;
};

// Multiplies each particle's start colour by the gradient at its age over its lifetime.
struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
};

// Multiplies each particle's start size by the curve at its age over its lifetime (0 to 1).
struct SizeOverLifetimeModule {
    bool enabled = false;
    Curve size = Curve::Constant(1.0f);
};

// Draws each particle with one tile of a grid over the material's texture (tiles numbered from the top
// left, row by row), running through the frames `cycles` times over its lifetime from `startFrame`.
struct TextureSheetModule {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    int cycles = 1;
    int startFrame = 0;
};

// What makes a sub-emitter emit: a particle's birth or its death.
enum class SubEmitterTrigger { Birth, Death };

// Another emitter that emits `count` particles where a particle of this one is born or dies. It emits
// nothing of its own.
struct SubEmitter {
    Ref<ParticleEmitter> emitter;
    SubEmitterTrigger trigger = SubEmitterTrigger::Death;
    int count = 1;
};

// Switched off, the sub-emitters stay listed and emit nothing.
struct SubEmittersModule {
    std::vector<SubEmitter> emitters;
    bool enabled = true;
};

// Two streams of four values per particle, each a curve over its age over its lifetime, for the game's
// own drawing to read.
struct CustomDataModule {
    bool enabled = false;
    std::array<std::array<Curve, 4>, 2> streams;
};

// Why a module cannot be taken, naming the field; empty when it can.
std::string ModuleFault(const MainModule& main);
std::string ModuleFault(const EmissionModule& emission);
std::string ModuleFault(const ShapeModule& shape);
std::string ModuleFault(const TextureSheetModule& sheet);
std::string ModuleFault(const SubEmittersModule& subEmitters);

}  // namespace Engine

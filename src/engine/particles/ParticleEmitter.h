#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleModules.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Emits, moves and draws particles: each cycle of the main module's duration it emits at its rate and
// in its bursts from its shape, particles age and fall with gravity, take their colour and size over
// their lifetime, and are drawn as one batch of quads with the renderer's material (and its main
// texture, or a tile of it). Particles live in a pool the size of the most alive at once; a new one
// finds the pool full is not born. Every draw comes from the emitter's own generator, started again
// from its seed each time it plays from the start, so that a run repeats exactly.
//
// Play, Stop, Pause and Clear reach the emitters among the object's children too unless asked not to.
// A stopped emitter emits no more while its particles live on; a paused one stands still.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();

    // The modules are values: read one, change it or copy it to another emitter. A module with a value
    // that is no number (or out of its range) is refused with an error naming the field, and the
    // emitter keeps the one it had.
    const MainModule& Main() const { return main_; }
    void SetMain(const MainModule& main);
    const EmissionModule& Emission() const { return emission_; }
    void SetEmission(const EmissionModule& emission);
    const ShapeModule& Shape() const { return shape_; }
    void SetShape(const ShapeModule& shape);
    const ColorOverLifetimeModule& ColorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(const ColorOverLifetimeModule& module) { colorOverLifetime_ = module; }
    const SizeOverLifetimeModule& SizeOverLifetime() const { return sizeOverLifetime_; }
    void SetSizeOverLifetime(const SizeOverLifetimeModule& module) { sizeOverLifetime_ = module; }
    const TextureSheetModule& TextureSheet() const { return textureSheet_; }
    void SetTextureSheet(const TextureSheetModule& sheet);
    const SubEmittersModule& SubEmitters() const { return subEmitters_; }
    void SetSubEmitters(const SubEmittersModule& subEmitters);
    const CustomDataModule& CustomData() const { return customData_; }
    void SetCustomData(const CustomDataModule& module) { customData_ = module; }

    // The emitter's instance id until set: emitters made in the same order draw the same again, while
    // two of one template look different.
    uint64_t RandomSeed() const { return seed_; }
    // Takes effect the next time it plays from the start.
    void SetRandomSeed(uint64_t seed) { seed_ = seed; }

    // From the start when stopped; a paused emitter goes on where it was.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    // Playing, or with particles still alive; with children, any of them.
    bool IsAlive(bool withChildren = true) const;

    size_t ParticleCount() const { return alive_; }
    std::span<const Particle> Particles() const { return {particles_.data(), alive_}; }
    // How many particles it has emitted since it last played from the start.
    uint64_t EmittedCount() const { return emitted_; }
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(time_); }
    // Each live particle's values of a custom data stream (0 or 1), as Particles() orders them.
    // A particle whose values were written reads them instead of the curves' until it dies.
    void GetCustomParticleData(int stream, std::vector<std::array<float, 4>>& out) const;
    // Writes the values of a stream (0 or 1) to the live particles in the order Particles() gives,
    // as many as both have; the custom data module need not be enabled.
    void SetCustomParticleData(int stream, std::span<const std::array<float, 4>> values);
    // The custom data stream (0 or 1) whose first value each particle's quad carries as its vertices'
    // custom value, for a shader that reads it; none (as it starts) draws plain vertices. Another
    // stream logs an error and keeps the one sent.
    void SetCustomVertexStream(std::optional<int> stream);
    std::optional<int> CustomVertexStream() const { return customVertexStream_; }

    void Emit(DrawList& list, const DrawOrder& order) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    // Runs `visit` on each emitter of this object and, with children, of every object below it.
    template <class Visit>
    void forFamily(bool withChildren, Visit&& visit) const;
    void restart();
    void simulate(float delta);
    void age(float delta, Vec2 gravity);
    void emitDue(double before, double after);
    void emitAt(int count, const Vec2* at);
    void born(const Particle& particle);
    void died(const Particle& particle);
    void triggerSubEmitters(SubEmitterTrigger trigger, Vec2 position);
    Vec2 toWorld(Vec2 point) const;
    // A live particle's values of a stream: as written, else the curves' when the module is on, else 0.
    std::array<float, 4> customValues(const Particle& particle, size_t slot) const;
    float lifeShare(const Particle& p) const { return p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f; }

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    ColorOverLifetimeModule colorOverLifetime_;
    SizeOverLifetimeModule sizeOverLifetime_;
    TextureSheetModule textureSheet_;
    SubEmittersModule subEmitters_;
    CustomDataModule customData_;
    std::optional<int> customVertexStream_;

    std::vector<Particle> particles_;  // the first alive_ are alive
    size_t alive_ = 0;
    RandomGenerator random_;
    uint64_t seed_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool told_ = false;        // played, stopped or paused before its first frame
    bool subEmitter_ = false;  // another emitter's sub-emitter: it emits only when that one says
    float delayLeft_ = 0.0f;
    double time_ = 0.0;
    uint64_t emitted_ = 0;
};

}  // namespace Engine

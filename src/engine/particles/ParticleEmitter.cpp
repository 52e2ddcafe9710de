/*
 * Simulates a pool of particles and draws each as a textured quad. OnUpdate scales the frame's
 * time and calls simulate, which first ages the living particles and then emits what falls due
 * between the old and the new cycle time. The living fill the first alive_ slots of particles_: a
 * birth takes the next slot, and a death moves the last living particle into the gap, so their
 * order is not kept. Births and deaths reach other emitters through triggerSubEmitters, which
 * calls their emitAt directly.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/Countdown.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleShape.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kQuadRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// A module with a fault is logged and refused whole, so the setter that asked keeps its earlier
// settings.
template <class Module>
bool acceptModule(const Module& module, const char* name, const Component& emitter) {
    std::string fault = ModuleFault(module);
    if (fault.empty()) {
        return true;
    }
    Log::Error(std::string("Particle emitter on ") + emitter.Name() + " refused its " + name +
               " module: " + fault);
    return false;
}

// Visits all emitters on the object, not just the one that was called, then goes down the children
// depth first. Play(false) on one emitter therefore also plays the others on its object.
template <class Visit>
void visitEmitters(const SceneObject& object, bool withChildren, Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) {
            visit(*emitter);
        }
    }
    if (withChildren) {
        for (Transform* child : object.GetTransform()->Children()) {
            visitEmitters(*child->GetSceneObject(), true, visit);
        }
    }
}

// A counterclockwise turn with y up: {1, 0} with cosine 0 and sine 1 gives {0, 1}.
Vec2 turned(Vec2 v, float cosine, float sine) {
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

ParticleEmitter::ParticleEmitter() : random_(0), seed_(static_cast<uint64_t>(GetInstanceID())) {}

template <class Visit>
void ParticleEmitter::forFamily(bool withChildren, Visit&& visit) const {
    if (const SceneObject* object = GetSceneObject()) {
        visitEmitters(*object, withChildren, visit);
    }
}

void ParticleEmitter::SetMain(const MainModule& main) {
    if (!acceptModule(main, "main", *this)) {
        return;
    }
    main_ = main;
    const auto size = static_cast<size_t>(main_.maxParticles);
    // The living count is cut along with the pool, so that alive_ stays within particles_. With 50
    // alive and a new maximum of 20, the first 20 stay and the others vanish without a death
    // trigger.
    alive_ = std::min(alive_, size);
    particles_.resize(size);
}

void ParticleEmitter::SetEmission(const EmissionModule& emission) {
    if (acceptModule(emission, "emission", *this)) {
        emission_ = emission;
    }
}

void ParticleEmitter::SetShape(const ShapeModule& shape) {
    if (acceptModule(shape, "shape", *this)) {
        shape_ = shape;
    }
}

void ParticleEmitter::SetTextureSheet(const TextureSheetModule& sheet) {
    if (acceptModule(sheet, "texture sheet", *this)) {
        textureSheet_ = sheet;
    }
}

void ParticleEmitter::SetSubEmitters(const SubEmittersModule& subEmitters) {
    if (!acceptModule(subEmitters, "sub-emitters", *this)) {
        return;
    }
    // Checked before anything is stored, so a refusal leaves the earlier list in force. An emitter
    // triggering itself on birth would call emitAt from within its own emitAt.
    for (const SubEmitter& sub : subEmitters.emitters) {
        if (sub.emitter.Get() == this) {
            Log::Error("Particle emitter on " + Name() + " cannot be its own sub-emitter");
            return;
        }
    }
    subEmitters_ = subEmitters;
    // Marked emitters do not run a cycle of their own: OnStart passes them over and restart leaves
    // emitting_ off. They emit when triggered or through Emit.
    for (const SubEmitter& sub : subEmitters_.emitters) {
        sub.emitter->subEmitter_ = true;
        sub.emitter->emitting_ = false;
    }
}

// Only a stopped emitter starts its cycle over; a paused one goes on from the time_ it had. told_
// makes OnStart leave alone an emitter that was already given an order.
void ParticleEmitter::Play(bool withChildren) {
    forFamily(withChildren, [](ParticleEmitter& e) {
        e.told_ = true;
        if (e.state_ == State::Stopped) {
            e.restart();
        }
        e.state_ = State::Playing;
    });
}

// Ends emission only. OnUpdate keeps simulating a stopped emitter while particles live, so they
// fade out by age; Clear removes them at once.
void ParticleEmitter::Stop(bool withChildren) {
    forFamily(withChildren, [](ParticleEmitter& e) {
        e.told_ = true;
        e.state_ = State::Stopped;
        e.emitting_ = false;
    });
}

void ParticleEmitter::Pause(bool withChildren) {
    forFamily(withChildren, [](ParticleEmitter& e) {
        e.told_ = true;
        e.state_ = State::Paused;
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    forFamily(withChildren, [](ParticleEmitter& e) { e.alive_ = 0; });
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
    bool alive = false;
    forFamily(withChildren, [&alive](const ParticleEmitter& e) {
        // A playing emitter counts as alive even with no particles, for example during its start
        // delay.
        alive = alive || e.state_ == State::Playing || e.alive_ > 0;
    });
    return alive;
}

void ParticleEmitter::restart() {
    // Seeding again makes each play from the stopped state draw the same random sequence, as long
    // as seed_ stays the same.
    random_.Seed(seed_);
    time_ = 0.0;
    delayLeft_ = main_.startDelay;
    emitted_ = 0;
    emitting_ = !subEmitter_;
}

void ParticleEmitter::OnStart() {
    if (!told_ && main_.playOnAwake && !subEmitter_) {
        Play(false);
    }
}

void ParticleEmitter::OnUpdate() {
    // A stopped emitter with living particles goes on, which also carries the particles of a
    // triggered sub-emitter that was never played.
    if (state_ == State::Paused || (state_ == State::Stopped && alive_ == 0)) {
        return;
    }
    const float delta =
        (main_.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * main_.simulationSpeed;
    simulate(delta);
    // A cycle that does not repeat has ended once it emits no more and its last particle is gone.
    if (state_ == State::Playing && !emitting_ && alive_ == 0) {
        state_ = State::Stopped;
    }
}

void ParticleEmitter::simulate(float delta) {
    Vec2 gravity{0.0f, -kGravity * main_.gravityModifier};
    // Gravity points down in the world, so local particles need it in the emitter's own axes. For
    // an emitter turned 90 degrees counterclockwise, {0, -9.81} becomes {-9.81, 0}.
    if (main_.gravityModifier != 0.0f && main_.simulationSpace == ParticleSpace::Local) {
        gravity = WorldMatrix().Inverse().ApplyVector(gravity);
    }
    // Aging comes before emission, so the particles emitted below start the frame at age 0 and
    // first move on the next one. It also runs when nothing is to be emitted.
    age(delta, gravity);
    if (state_ != State::Playing || !emitting_) {
        return;
    }
    const std::optional<float> running = CountDown(delayLeft_, delta);
    // No value means the start delay still holds the cycle back; otherwise the value replaces the
    // step by which cycle time moves.
    if (!running) {
        return;
    }
    delta = *running;
    // Cycle time adds up in double: frames of a float delta would drift off the times bursts name.
    double before = time_;
    double after = time_ + delta;
    // A step may cross the end of one or more cycles. With a duration of 1, going from 0.9 by 0.25
    // emits for 0.9 to 1, then for 0 to 0.15. The duration must be above 0, or a looping emitter
    // would not leave this loop.
    while (after >= main_.duration) {
        emitDue(before, main_.duration);
        if (!main_.looping) {
            emitting_ = false;
            time_ = main_.duration;
            return;
        }
        before = 0.0f;
        after -= main_.duration;
    }
    emitDue(before, after);
    time_ = after;
}

void ParticleEmitter::age(float delta, Vec2 gravity) {
    const Vec2 pull = gravity * delta;
    size_t i = 0;
    while (i < alive_) {
        Particle& p = particles_[i];
        p.age += delta;
        if (p.age >= p.lifetime) {
            // The copy is needed because the next line overwrites the slot. i stays put so that
            // the particle moved in is aged too, and died comes last, when the pool is whole
            // again, since a chain of sub-emitters may lead back to this emitter.
            const Particle dead = p;
            p = particles_[--alive_];
            died(dead);
            continue;
        }
        // Velocity changes first and the new velocity moves the particle, so gravity already
        // counts in this step.
        p.velocity = p.velocity + pull;
        p.position = p.position + p.velocity * delta;
        ++i;
    }
}

void ParticleEmitter::emitDue(double before, double after) {
    if (!emission_.enabled) {
        return;
    }
    // Counted from the cycle's start, so that a cycle emits its rate's full count whatever its frames.
    const double rate = emission_.rateOverTime;
    // With a rate of 10, going from 0.25 to 0.45 gives floor(4.5) - floor(2.5) = 2. The fraction
    // is not lost, as the next frame counts on from the same floor.
    int count = static_cast<int>(std::floor(rate * after) - std::floor(rate * before));
    for (const ParticleBurst& burst : emission_.bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            // A burst at 0.5 with 3 cycles and an interval of 0.2 fires at 0.5, 0.7 and 0.9. The
            // range includes its start but not its end, so a burst on a frame's edge fires once,
            // and one exactly at the duration does not fire.
            const double at = burst.time + static_cast<double>(cycle) * burst.interval;
            if (at >= before && at < after) {
                count += burst.count;
            }
        }
    }
    emitAt(count, nullptr);
}

void ParticleEmitter::Emit(int count) {
    emitAt(count, nullptr);
}

// The point at is in world space and is brought into the emitter's plane before the shape's offset
// is added; null means the emitter's own origin.
void ParticleEmitter::emitAt(int count, const Vec2* at) {
    if (count <= 0 || !GetSceneObject()) {
        return;
    }
    // The pool may not have its size yet, as SetMain is the other place that sets it.
    if (particles_.size() != static_cast<size_t>(main_.maxParticles)) {
        particles_.resize(static_cast<size_t>(main_.maxParticles));
    }
    const Affine2D world = WorldMatrix();
    const Vec2 origin = at ? world.Inverse().Apply(*at) : Vec2{};
    const bool inWorld = main_.simulationSpace == ParticleSpace::World;
    // A full pool drops the surplus: with 95 of 100 alive, a count of 10 gives 5.
    for (int n = 0; n < count && alive_ < particles_.size(); ++n) {
        const ParticleBirthPlace place = SampleShape(shape_, random_);
        Particle& p = particles_[alive_++];
        // The picks share random_, so changing their order would change what a given seed
        // produces.
        const float speed = main_.startSpeed.Pick(random_);
        const Vec2 local = origin + place.position;
        p.position = inWorld ? world.Apply(local) : local;
        // Normalizing after the transform keeps the emitter's scale out of the speed, while the
        // birth position does take the scale.
        p.velocity = (inWorld ? world.ApplyVector(place.direction).Normalized() : place.direction) * speed;
        p.lifetime = main_.startLifetime.Pick(random_);
        p.startSize = main_.startSize.Pick(random_);
        p.rotation = main_.startRotation.Pick(random_);
        p.startColor = main_.startColor.Pick(random_);
        p.age = 0.0f;
        // Slots are reused, and clearing the bits is enough to hide custom data left by the
        // particle that was here before.
        p.customWritten = 0;
        ++emitted_;
        born(p);
    }
}

Vec2 ParticleEmitter::toWorld(Vec2 point) const {
    return main_.simulationSpace == ParticleSpace::World ? point : WorldMatrix().Apply(point);
}

void ParticleEmitter::born(const Particle& particle) {
    triggerSubEmitters(SubEmitterTrigger::Birth, particle.position);
}

void ParticleEmitter::died(const Particle& particle) {
    triggerSubEmitters(SubEmitterTrigger::Death, particle.position);
}

// The position is converted to world space once, and only when a sub-emitter matches the trigger.
// Each target's emitAt then brings it into its own plane, so the two emitters may use different
// simulation spaces.
void ParticleEmitter::triggerSubEmitters(SubEmitterTrigger trigger, Vec2 position) {
    if (!subEmitters_.enabled) {
        return;
    }
    bool converted = false;
    Vec2 world;
    for (const SubEmitter& sub : subEmitters_.emitters) {
        ParticleEmitter* emitter = sub.emitter.Get();
        if (sub.trigger != trigger || !emitter) {
            continue;
        }
        if (!converted) {
            world = toWorld(position);
            converted = true;
        }
        emitter->emitAt(sub.count, &world);
    }
}

void ParticleEmitter::GetCustomParticleData(int stream, std::vector<std::array<float, 4>>& out) const {
    // The result has one entry per living particle even for a stream that does not exist, whose
    // entries are all zero.
    out.assign(alive_, {0.0f, 0.0f, 0.0f, 0.0f});
    if (stream < 0 || stream > 1) {
        return;
    }
    for (size_t i = 0; i < alive_; ++i) {
        out[i] = customValues(particles_[i], static_cast<size_t>(stream));
    }
}

std::array<float, 4> ParticleEmitter::customValues(const Particle& particle, size_t slot) const {
    // Bit 0 stands for stream 0 and bit 1 for stream 1. Written values win over the curves, even
    // when the custom data module is off.
    if (particle.customWritten & (1u << slot)) {
        return particle.writtenCustom[slot];
    }
    std::array<float, 4> values{0.0f, 0.0f, 0.0f, 0.0f};
    if (customData_.enabled) {
        const float share = lifeShare(particle);
        for (size_t k = 0; k < 4; ++k) {
            values[k] = customData_.streams[slot][k].Evaluate(share);
        }
    }
    return values;
}

void ParticleEmitter::SetCustomParticleData(int stream, std::span<const std::array<float, 4>> values) {
    if (stream < 0 || stream > 1) {
        Log::Error("ParticleEmitter: there is no custom data stream " + std::to_string(stream));
        return;
    }
    const auto slot = static_cast<size_t>(stream);
    // Values match particles by their current slot. Surplus values are ignored, and particles
    // beyond the span keep what they had. Written data lies in the particle, so it moves along
    // when a death shifts slots.
    const size_t count = std::min(values.size(), alive_);
    for (size_t i = 0; i < count; ++i) {
        particles_[i].writtenCustom[slot] = values[i];
        particles_[i].customWritten = static_cast<uint8_t>(particles_[i].customWritten | (1u << slot));
    }
}

// An empty stream turns the extra vertex value off; a bad number is logged and leaves the earlier
// choice.
void ParticleEmitter::SetCustomVertexStream(std::optional<int> stream) {
    if (stream && (*stream < 0 || *stream > 1)) {
        Log::Error("Particle emitter on " + Name() + " has no custom data stream " +
                   std::to_string(*stream) + " to send with the vertices");
        return;
    }
    customVertexStream_ = stream;
}

void ParticleEmitter::Emit(DrawList& list, const DrawOrder& order) {
    if (alive_ == 0) {
        return;
    }
    const Material* material = DrawMaterial();
    list.Begin(order, material->MainTexture().get(), material);
    // World-space particles already hold world positions, so placing them by the emitter again
    // would move them twice.
    const Affine2D place =
        main_.simulationSpace == ParticleSpace::World ? Affine2D::Identity() : WorldMatrix();
    const int frames = textureSheet_.tilesX * textureSheet_.tilesY;
    const float tileWidth = 1.0f / static_cast<float>(textureSheet_.tilesX);
    const float tileHeight = 1.0f / static_cast<float>(textureSheet_.tilesY);
    for (size_t i = 0; i < alive_; ++i) {
        const Particle& p = particles_[i];
        const float share = lifeShare(p);
        const float size =
            p.startSize * (sizeOverLifetime_.enabled ? sizeOverLifetime_.size.Evaluate(share) : 1.0f);
        const Color tint = colorOverLifetime_.enabled
                               ? p.startColor * colorOverLifetime_.color.Evaluate(share)
                               : p.startColor;
        const Color32 color = Color32::From(tint);
        Vec2 uv0{0.0f, 0.0f};
        Vec2 uvSize{1.0f, 1.0f};
        if (textureSheet_.enabled) {
            // On a sheet of 4 by 2 tiles with 1 cycle, a share of 0.3 gives lap 2. With startFrame
            // 3 that is frame 5, in column 1 of row 1, so uv0 is {0.25, 0.5}. The remainder wraps
            // frames past the last tile back to the first.
            const int lap =
                static_cast<int>(std::floor(share * static_cast<float>(frames * textureSheet_.cycles)));
            const int frame = (textureSheet_.startFrame + lap) % frames;
            uv0 = {static_cast<float>(frame % textureSheet_.tilesX) * tileWidth,
                   static_cast<float>(frame / textureSheet_.tilesX) * tileHeight};
            uvSize = {tileWidth, tileHeight};
        }
        const float half = size * 0.5f;
        const float radians = p.rotation * kQuadRadiansPerDegree;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Corners turn around the particle's centre in simulation space before place applies, so a
        // local particle also takes on the emitter's own rotation and scale.
        auto corner = [&](float x, float y) {
            return place.Apply(p.position + turned({x, y}, cosine, sine));
        };
        // Texture v grows downward: the quad's lower edge takes the tile's larger v.
        const Vertex v0{corner(-half, -half), color, {uv0.x, uv0.y + uvSize.y}};
        const Vertex v1{corner(half, -half), color, {uv0.x + uvSize.x, uv0.y + uvSize.y}};
        const Vertex v2{corner(half, half), color, {uv0.x + uvSize.x, uv0.y}};
        const Vertex v3{corner(-half, half), color, uv0};
        if (customVertexStream_) {
            // Only the first of the stream's four values goes with the quad.
            list.AddQuad(v0, v1, v2, v3, customValues(p, static_cast<size_t>(*customVertexStream_))[0]);
        } else {
            list.AddQuad(v0, v1, v2, v3);
        }
    }
}

}  // namespace Engine

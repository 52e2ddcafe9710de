/*
 * Tests an emitter's settings before they are taken: an overload goes through its module's fields
 * in order and returns a sentence for the first test that fails, or an empty string when none
 * does. Nothing is changed or logged here, and a module with two faults reports the earlier one.
 */
#include "engine/particles/ParticleModules.h"

#include <cmath>

#include "engine/particles/ParticleEmitter.h"

namespace Engine {
namespace {

// NaN compares false with everything, so a test such as duration <= 0 would let it through; this
// check has to stand beside the range checks. Infinity is refused too.
bool number(float value) {
    return std::isfinite(value);
}
bool numbers(const ParticleRange& range) {
    return number(range.min) && number(range.max);
}
bool numbers(Color c) {
    return number(c.r) && number(c.g) && number(c.b) && number(c.a);
}

}  // namespace

std::string ModuleFault(const MainModule& m) {
    if (!number(m.duration) || m.duration <= 0.0f) {
        return "duration must be a number of seconds above 0";
    }
    if (!number(m.startDelay) || m.startDelay < 0.0f) {
        return "startDelay must be a number of seconds from 0";
    }
    // A lifetime of 0 passes: the emitter's lifeShare then gives 1 instead of dividing by it.
    if (!numbers(m.startLifetime) || m.startLifetime.min < 0.0f || m.startLifetime.max < 0.0f) {
        return "startLifetime must be numbers of seconds from 0";
    }
    if (!numbers(m.startSpeed) || !numbers(m.startSize) || !numbers(m.startRotation)) {
        return "startSpeed, startSize and startRotation must be numbers";
    }
    if (!numbers(m.startColor.min) || !numbers(m.startColor.max)) {
        return "startColor must be numbers";
    }
    if (!number(m.gravityModifier) || !number(m.simulationSpeed) || m.simulationSpeed < 0.0f) {
        return "gravityModifier and simulationSpeed must be numbers, the speed from 0";
    }
    if (m.maxParticles < 0) {
        return "maxParticles must be 0 or more";
    }
    return {};
}

std::string ModuleFault(const EmissionModule& e) {
    if (!number(e.rateOverTime) || e.rateOverTime < 0.0f) {
        return "rateOverTime must be a number from 0";
    }
    for (const ParticleBurst& b : e.bursts) {
        // The interval is tested even when cycles is 1 and no repeat follows.
        if (!number(b.time) || b.time < 0.0f || b.count < 0 || b.cycles < 1 || !number(b.interval) ||
            b.interval <= 0.0f) {
            return "a burst needs a time from 0, a count from 0, a cycle or more and an interval above 0";
        }
    }
    return {};
}

std::string ModuleFault(const ShapeModule& s) {
    // The radius is the one field here with a lower bound; angle, arc and box sides need only be
    // finite, so negative ones pass.
    if (!number(s.radius) || s.radius < 0.0f || !number(s.angle) || !number(s.arc) || !number(s.boxSize.x) ||
        !number(s.boxSize.y)) {
        return "radius (from 0), angle, arc and boxSize must be numbers";
    }
    return {};
}

std::string ModuleFault(const TextureSheetModule& t) {
    if (t.tilesX < 1 || t.tilesY < 1 || t.cycles < 0 || t.startFrame < 0) {
        return "the texture sheet needs a tile or more each way, and cycles and a start frame from 0";
    }
    return {};
}

std::string ModuleFault(const SubEmittersModule& s) {
    // An empty list passes, and so does a count of 0.
    for (const SubEmitter& sub : s.emitters) {
        if (!sub.emitter || sub.count < 0) {
            return "a sub-emitter needs an emitter that is there and a count from 0";
        }
    }
    return {};
}

}  // namespace Engine

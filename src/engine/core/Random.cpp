/*
 * Forwards each static call to one generator held as session state, so a nested session draws from
 * its own sequence and leaves the outer one where it was.
 */
#include "engine/core/Random.h"

#include "engine/core/Session.h"

namespace Engine {
namespace {

uint64_t systemSeed() {
    std::random_device device;
    // Each draw of the device gives 32 bits, so two are joined to fill the seed.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

struct SharedRandom {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    RandomGenerator generator{systemSeed()};
};

}  // namespace

RandomGenerator& Random::Generator() {
    return Session::Current().Get<SharedRandom>().generator;
}

void Random::SetSeed(uint64_t seed) {
    Generator().Seed(seed);
}

int Random::Int(int min, int max) {
    return Generator().Int(min, max);
}

float Random::Float(float min, float max) {
    return Generator().Float(min, max);
}

double Random::Value() {
    return Generator().Value();
}

}  // namespace Engine

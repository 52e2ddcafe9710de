#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/view/effects/ParticleAlphaController.h"
#include "puzzle/view/effects/ParticleSingleAlphaController.h"
#include "support/EngineFixture.h"

namespace {
namespace ParticleFadeTests {

float globalFade() {
    return Engine::Shader::GetGlobalFloat("_GlobalParticleAlpha");
}

class ParticleFadeTest : public TestSupport::EngineFixture {
protected:
    // An emitter with `count` long-lived particles and a custom data stream of its own at 0.1.
    static Engine::ParticleEmitter* Emitter(const char* name, Engine::Transform* parent, int count) {
        auto* emitter = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::ParticleEmitter>();
        Engine::MainModule main;
        main.startLifetime = 100.0f;
        main.playOnAwake = false;
        emitter->SetMain(main);
        Engine::CustomDataModule custom;
        custom.enabled = true;
        custom.streams[0][0] = Engine::Curve::Constant(0.1f);
        emitter->SetCustomData(custom);
        emitter->Emit(count);
        return emitter;
    }

    static float FirstX(const Engine::ParticleEmitter* emitter) {
        std::vector<std::array<float, 4>> values;
        emitter->GetCustomParticleData(0, values);
        return values.empty() ? -1.0f : values.front()[0];
    }
};

TEST_F(ParticleFadeTest, TheGlobalFadeFollowsAlphaWhileUpdatingAndIsFullyVisibleOnceDisabled) {
    Engine::Shader::SetGlobalFloat("_GlobalParticleAlpha", 0.5f);
    auto* fade = Engine::SceneObject::Create("fade")->AddComponent<ParticleAlphaController>();
    EXPECT_EQ(globalFade(), 0.0f) << "written as it wakes, from alpha 1";
    EXPECT_TRUE(fade->EnableUpdate());

    fade->alpha = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(globalFade(), 0.75f);
    EXPECT_EQ(fade->OldAlpha(), 0.25f);

    fade->SetEnableUpdate(false);
    fade->alpha = 0.6f;
    Frames(3);
    EXPECT_FLOAT_EQ(globalFade(), 0.75f) << "frozen while updates are off";
    fade->SetEnableUpdate(true);
    Frames(1);
    EXPECT_FLOAT_EQ(globalFade(), 0.4f);

    fade->alpha = 0.1f;
    fade->SetEnabled(false);
    EXPECT_EQ(globalFade(), 0.0f) << "disabled, whatever alpha is";
}

TEST_F(ParticleFadeTest, ASingleFadeWritesOnlyItsOwnParticlesLateInTheFrameAndNeverAtAlphaOne) {
    Engine::SceneObject* root = Engine::SceneObject::Create("effect");
    Engine::ParticleEmitter* own = Emitter("own", root->GetTransform(), 3);
    Engine::ParticleEmitter* hidden = Emitter("hidden", own->GetTransform(), 2);
    hidden->GetSceneObject()->SetActive(false);
    Engine::ParticleEmitter* other = Emitter("other", nullptr, 2);
    auto* fade = root->AddComponent<ParticleSingleAlphaController>();
    Frames(3);
    EXPECT_EQ(fade->ParticleSystems().size(), 2u) << "inactive ones included";
    EXPECT_FLOAT_EQ(FirstX(own), 0.1f) << "alpha 1 leaves the system's own data";

    fade->alpha = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(FirstX(own), 0.75f);
    EXPECT_FLOAT_EQ(FirstX(other), 0.1f);

    fade->alpha = 1.0f;
    own->Emit(1);
    Frames(1);
    std::vector<std::array<float, 4>> values;
    own->GetCustomParticleData(0, values);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[0][0], 0.75f) << "the last fade stays on the living";
    EXPECT_FLOAT_EQ(values[3][0], 0.1f) << "a newborn starts with the system's own";
}

}  // namespace ParticleFadeTests
}  // namespace

/*
 * Checks the two ways particles are faded. One controller writes a single global shader float, the
 * other writes the first custom value of the particles under its own object, and both derive what
 * they write as 1 minus their `alpha`, so a written 0 means fully visible. The first two tests
 * read those numbers back after running frames. The last one draws the emitters into a recording
 * device and reads the vertex alpha that the fade shader leaves. The emitters carry a custom value
 * of 0.1 of their own, which tells untouched data from a written fade.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/view/effects/ParticleAlphaController.h"
#include "puzzle/view/effects/ParticleFadeShader.h"
#include "puzzle/view/effects/ParticleSingleAlphaController.h"
#include "support/EngineFixture.h"
#include "support/RecordingDrawDevice.h"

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
        // Without playing on awake, the particles come from the explicit Emit calls, which lets a
        // test count them: 3, then 4 after one more.
        main.playOnAwake = false;
        emitter->SetMain(main);
        Engine::CustomDataModule custom;
        custom.enabled = true;
        custom.streams[0][0] = Engine::Curve::Constant(0.1f);
        emitter->SetCustomData(custom);
        emitter->Emit(count);
        return emitter;
    }

    // The alpha of the emitter's first drawn corner (its particles start white and opaque).
    static uint8_t DrawnAlpha(Engine::ParticleEmitter* emitter) {
        Engine::DrawList list;
        emitter->Emit(list, Engine::DrawOrder::Plain(0, 0));
        TestSupport::RecordingDrawDevice device;
        list.Draw(device, Engine::Affine2D::Identity());
        // An emitter that drew nothing reads as 0, so a test expecting a visible alpha fails on
        // the value instead of indexing an empty list.
        return device.batches.empty() ? 0 : device.batches[0].vertices.at(0).color.a;
    }

    static float FirstX(const Engine::ParticleEmitter* emitter) {
        std::vector<std::array<float, 4>> values;
        emitter->GetCustomParticleData(0, values);
        // The fades used here are never negative, so -1 marks an emitter without custom data and
        // cannot pass for a fade.
        return values.empty() ? -1.0f : values.front()[0];
    }
};

TEST_F(ParticleFadeTest, TheGlobalFadeFollowsAlphaWhileUpdatingAndIsFullyVisibleOnceDisabled) {
    // Preset to 0.5 so that the 0 read below shows a write made while the component was being
    // added; no frame has run yet.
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

    // Alpha 0.1 would give a fade of 0.9, so the 0 read right after disabling, with no frame
    // between, is a reset and not one last update.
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
    // Born while alpha is 1, when the controller writes nothing: the three older particles keep
    // 0.75 and the fourth, last in the list, has the 0.1 of its stream.
    own->Emit(1);
    Frames(1);
    std::vector<std::array<float, 4>> values;
    own->GetCustomParticleData(0, values);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[0][0], 0.75f) << "the last fade stays on the living";
    EXPECT_FLOAT_EQ(values[3][0], 0.1f) << "a newborn starts with the system's own";
}

// The single fade reaches the drawing: its systems send their first custom value with their vertices
// from its start, and the fade shader keeps of each particle's alpha what is left of that fade and of
// the global one; a system of no single fade sends none and is faded by the global one alone.
TEST_F(ParticleFadeTest, ASingleFadeThinsTheDrawnAlphaOfItsOwnParticlesOnly) {
    using Brevant::Scenes::Puzzle::ParticleFadeShader;
    ParticleFadeShader::Register();
    const auto material = std::make_shared<Engine::Material>(ParticleFadeShader::AdditiveName);
    Engine::SceneObject* root = Engine::SceneObject::Create("effect");
    Engine::ParticleEmitter* own = Emitter("own", root->GetTransform(), 2);
    Engine::ParticleEmitter* other = Emitter("other", nullptr, 1);
    for (Engine::ParticleEmitter* emitter : {own, other}) {
        emitter->SetSharedMaterial(material);
    }
    auto* fade = root->AddComponent<ParticleSingleAlphaController>();
    Frames(1);
    // 255 * (1 - 0.1) = 229.5, and the tolerance of 1 accepts either rounding.
    EXPECT_NEAR(DrawnAlpha(own), 229.5, 1.0) << "the system's own 0.1 at alpha 1";

    fade->alpha = 0.25f;
    Frames(1);
    // 255 * (1 - 0.75) = 63.75, which rounds to 64.
    EXPECT_EQ(DrawnAlpha(own), 64);
    EXPECT_EQ(DrawnAlpha(other), 255);

    Engine::Shader::SetGlobalFloat(ParticleFadeShader::GlobalFade, 0.5f);
    // The two fades multiply: 255 * 0.25 * 0.5 = 31.875 gives 32, and 255 * 0.5 = 127.5 gives 128.
    // No frame runs in between, because the global is picked up at drawing time.
    EXPECT_EQ(DrawnAlpha(own), 32);
    EXPECT_EQ(DrawnAlpha(other), 128);
}

}  // namespace ParticleFadeTests
}  // namespace

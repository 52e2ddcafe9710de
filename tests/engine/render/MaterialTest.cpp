/*
 * Pins down who owns a material's values and who sees a change to them. Values are set on one
 * material and read back from a copy, a renderer or a model, and then the source is read again to
 * show that it kept its own. Shaders are found by name through static calls, which also reach
 * global floats that belong to no material.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ModelStandIn.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"

namespace {
namespace MaterialTests {

using Engine::Material;

class MaterialTest : public TestSupport::EngineFixture {};

TEST_F(MaterialTest, ACopyHasEveryValueAndGoesItsOwnWay) {
    auto texture = std::make_shared<Engine::Texture>(1, 1);
    Material original("additive");
    original.SetName("glow");
    original.SetColor({1, 0, 0, 1});
    original.SetMainTexture(texture);
    original.SetFloat("_Speed", 2.5f);
    original.SetInt("_Steps", 3);
    original.SetColor("_Rim", {0, 1, 0, 1});
    original.SetTexture("_Mask", texture);

    // Name, shader and values come over, but the texture comes as the same pointer: painting on it
    // would show through both materials.
    Material copy(original);
    EXPECT_EQ(copy.Name(), "glow");
    EXPECT_EQ(copy.GetShader(), Engine::Shader::Find("additive"));
    EXPECT_EQ(copy.GetColor(), (Engine::Color{1, 0, 0, 1}));
    // The main colour can be read by its own getter and by its property name, and both must give
    // one value; so must the main texture.
    EXPECT_EQ(copy.GetColor(Material::kColorProperty), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.MainTexture(), texture);
    EXPECT_EQ(copy.GetTexture(Material::kMainTextureProperty), texture);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Speed"), 2.5f);
    EXPECT_EQ(copy.GetInt("_Steps"), 3);
    EXPECT_EQ(copy.GetColor("_Rim"), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(copy.GetTexture("_Mask"), texture);
    EXPECT_NE(copy.Id(), original.Id());

    copy.SetFloat("_Speed", 9);
    copy.SetColor({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(original.GetFloat("_Speed"), 2.5f);
    EXPECT_EQ(original.GetColor(), (Engine::Color{1, 0, 0, 1}));
}

TEST_F(MaterialTest, HasTheShadersPropertiesAndThoseSetOnIt) {
    // The null stands where a shader can pass a function that changes the vertices; the list names
    // the properties a material has before anything sets them.
    Engine::Shader::Register(std::make_shared<Engine::Shader>("test/wave", Engine::BlendMode::Alpha, nullptr,
                                                              std::vector<std::string>{"_Amplitude"}));
    Material wave("test/wave");
    EXPECT_TRUE(wave.HasProperty("_Amplitude"));
    EXPECT_TRUE(wave.HasProperty(Material::kColorProperty));
    EXPECT_TRUE(wave.HasProperty(Material::kMainTextureProperty));
    EXPECT_FALSE(wave.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(wave.GetFloat("_Amplitude"), 0.0f);
    // Setting a name the shader does not list is accepted and makes it a property of this
    // material.
    wave.SetInt("_Other", 1);
    EXPECT_TRUE(wave.HasProperty("_Other"));
}

TEST_F(MaterialTest, ShadersAreFoundByNameAndAnUnknownNameDrawsWithTheDefault) {
    for (const char* name : {"default", "additive", "multiply"}) {
        ASSERT_TRUE(Engine::Shader::Find(name)) << name;
        EXPECT_EQ(Engine::Shader::Find(name)->Name(), name);
    }
    EXPECT_EQ(Engine::Shader::Find("additive")->Blend(), Engine::BlendMode::Additive);
    EXPECT_FALSE(Engine::Shader::Find("nothing"));
    // The capture starts before the constructor runs, since that is where the missing name is
    // logged and the default shader taken.
    TestSupport::LogCapture log;
    Material unknown("nothing");
    EXPECT_EQ(unknown.GetShader(), Engine::Shader::Find("default"));
    EXPECT_EQ(log.Count("No shader is named nothing"), 1u);

    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_Time"), 0.0f);
    Engine::Shader::SetGlobalFloat("_Time", 4);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_Time"), 4.0f);
}

// Two renderers share a material until one asks for its own: then that one's changes stay its own.
TEST_F(MaterialTest, ARendererCopiesItsSharedMaterialOnTheFirstAskForItsOwn) {
    auto shared = std::make_shared<Material>("default");
    shared->SetFloat("_Glow", 1);
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Engine::WorldSprite>();
    auto* b = Engine::SceneObject::Create("b")->AddComponent<Engine::WorldSprite>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and puts it in the place of the shared one, so later calls and
    // SharedMaterial both give this pointer, while b still has the original.
    Engine::Material* own = a->GetMaterial();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->SharedMaterial().get(), own);
    own->SetFloat("_Glow", 5);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 1.0f);
    EXPECT_EQ(b->SharedMaterial(), shared);

    // Given a shared material again, the renderer shares it until it asks once more.
    a->SetSharedMaterial(shared);
    // The pointer in own is not used from here on: it holds nothing alive, and the renderer has
    // been given another material.
    EXPECT_EQ(a->SharedMaterial(), shared);
    EXPECT_NE(a->GetMaterial(), shared.get());

    // Without a material of its own a renderer draws with the default, and its own copy is the
    // default's, never the default itself.
    auto* plain = Engine::SceneObject::Create("plain")->AddComponent<Engine::WorldSprite>();
    EXPECT_EQ(plain->SharedMaterial(), Material::Default());
    // Colouring the default itself would recolour whatever else draws with it, so it must still
    // read white afterwards.
    plain->GetMaterial()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(Material::Default()->GetColor(), Engine::Color::White());
}

TEST_F(MaterialTest, AModelStandInsMaterialsAreFoundByNameAsItsOwnCopies) {
    auto body = std::make_shared<Material>("default");
    body->SetName("Body");
    auto eyes = std::make_shared<Material>("default");
    eyes->SetName("Eyes");
    auto* model = Engine::SceneObject::Create("model")->AddComponent<Engine::ModelStandIn>();
    model->SetSharedMaterials({body, eyes});

    // The copy keeps the name it was found by, so the second lookup reaches the same red copy
    // instead of making a white one from eyes again.
    Engine::Material* ownEyes = model->FindMaterial("Eyes");
    ASSERT_NE(ownEyes, nullptr);
    EXPECT_NE(ownEyes, eyes.get());
    ownEyes->SetColor({1, 0, 0, 1});
    EXPECT_EQ(model->FindMaterial("Eyes")->GetColor(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(eyes->GetColor(), Engine::Color::White());
    EXPECT_EQ(model->FindMaterial("Hair"), nullptr);
}

}  // namespace MaterialTests
}  // namespace

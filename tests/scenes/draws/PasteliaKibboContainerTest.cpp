/*
 * Exercises a container that dresses two parts of an animated figure with its own material copies
 * and gives each copy a randomly chosen picture. The fixture wires an animator and a container on
 * separate scene objects, and each test supplies the figure afterwards, because the container has
 * to cope with a figure that arrives late. Frames must run before results can be read, both for
 * the first dressing and for animation events. Expected pictures come from replaying the
 * container's seed in a second generator, so the number and order of random draws are part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/animation/TrackAnimator.h"
#include "engine/core/RandomGenerator.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/PasteliaKibboContainer.h"
#include "support/EngineFixture.h"

namespace {
namespace PasteliaKibboContainerTests {

using Brevant::Scenes::Gacha::PasteliaKibboContainer;
using Engine::Material;
using Engine::Texture;

// Shared by the container's generator and the one that predicts its choices; the two must start
// from the same seed to agree.
constexpr std::uint64_t kSeed = 7;

// Two small characters on a stand; "dance" signals a change of pictures at 0.5 s and something else at
// 0.25 s.
std::shared_ptr<const Engine::TrackSkeleton> figure(const std::shared_ptr<Engine::Sprite>& sprite) {
    // The part names have to match targetPartA and targetPartB in SetUp, and "stand" is the part
    // that must stay undressed.
    const auto json = nlohmann::json::parse(R"({
        "parts": [{"name": "stand", "sprite": "s"},
                  {"name": "kibboA", "parent": "stand", "sprite": "s"},
                  {"name": "kibboB", "parent": "stand", "sprite": "s"}],
        "animations": [{"name": "dance", "length": 1,
                        "events": [{"time": 0.25, "name": "Blink"}, {"time": 0.5, "name": "KomaImageChange"}]}]})");
    // The lookup ignores the requested name and returns one sprite for all parts, so a difference
    // between parts can come only from their materials.
    return Engine::TrackSkeleton::FromJson(json, [sprite](std::string_view) { return sprite; });
}

class PasteliaKibboContainerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 4; ++i) pictures.push_back(std::make_shared<Texture>(2, 2));
        skeleton = Engine::SceneObject::Create("Machine")->AddComponent<Engine::TrackAnimator>();
        container = Engine::SceneObject::Create("Kibbo")->AddComponent<PasteliaKibboContainer>();
        container->kibboTextures = pictures;
        container->targetSkeleton = skeleton;
        container->targetMaterialA = materialA;
        container->targetMaterialB = materialB;
        container->targetPartA = "kibboA";
        container->targetPartB = "kibboB";
        // The container draws through a pointer to the fixture's generator, which makes its
        // choices repeatable.
        container->pictureSource = &source;
    }

    std::shared_ptr<Material> drawnWith(const char* part) const {
        return skeleton->Part(part)->GetComponent<Engine::WorldSprite>()->SharedMaterial();
    }
    // The pictures the same seed chooses for A and then B, `rounds` times over.
    std::vector<std::shared_ptr<Texture>> expectedPictures(int rounds) const {
        // Starts from the seed again instead of reading `source`, whose state has already moved
        // on. Each round takes two draws, A before B, so with two rounds the indices 0 and 1 are
        // the first dressing and 2 and 3 the first change.
        Engine::RandomGenerator again(kSeed);
        std::vector<std::shared_ptr<Texture>> chosen;
        // The result indexes the four textures made in SetUp, so these bounds and that count
        // change together.
        for (int i = 0; i < 2 * rounds; ++i) chosen.push_back(pictures[static_cast<size_t>(again.Int(0, 3))]);
        return chosen;
    }

    std::vector<std::shared_ptr<Texture>> pictures;
    std::shared_ptr<Material> materialA = std::make_shared<Material>();
    std::shared_ptr<Material> materialB = std::make_shared<Material>();
    Engine::RandomGenerator source{kSeed};
    Engine::TrackAnimator* skeleton = nullptr;
    PasteliaKibboContainer* container = nullptr;
};

TEST_F(PasteliaKibboContainerTest, WaitsForTheFigureThenDressesItsTwoPartsWithCopies) {
    Frames(3);
    EXPECT_EQ(container->ReplacedMaterialA(), nullptr) << "no figure yet";
    skeleton->SetSkeleton(figure(Engine::Sprite::Whole(pictures[0])));
    Frames(1);
    ASSERT_NE(container->ReplacedMaterialA(), nullptr);
    EXPECT_EQ(drawnWith("kibboA"), container->ReplacedMaterialA());
    EXPECT_EQ(drawnWith("kibboB"), container->ReplacedMaterialB());
    EXPECT_NE(drawnWith("stand"), container->ReplacedMaterialA());
    const auto chosen = expectedPictures(1);
    EXPECT_EQ(container->ReplacedMaterialA()->MainTexture(), chosen[0]);
    EXPECT_EQ(container->ReplacedMaterialB()->MainTexture(), chosen[1]);
    EXPECT_EQ(materialA->MainTexture(), nullptr) << "the figure's own material keeps its picture";
    EXPECT_EQ(materialB->MainTexture(), nullptr);
}

TEST_F(PasteliaKibboContainerTest, OnlyTheChangeSignalChoosesAgain) {
    skeleton->SetSkeleton(figure(Engine::Sprite::Whole(pictures[0])));
    Frames(1);
    skeleton->SetAnimation(0, "dance", false);
    Frames(18, 1.0f / 60.0f);  // 0.3 s: past the other signal only
    const auto chosen = expectedPictures(2);
    EXPECT_EQ(container->ReplacedMaterialA()->MainTexture(), chosen[0]);
    Frames(18, 1.0f / 60.0f);  // 0.6 s: past the change
    EXPECT_EQ(container->ReplacedMaterialA()->MainTexture(), chosen[2]);
    EXPECT_EQ(container->ReplacedMaterialB()->MainTexture(), chosen[3]);
}

TEST_F(PasteliaKibboContainerTest, DestroyedItTakesItsCopiesAlongAndHearsNoMoreSignals) {
    skeleton->SetSkeleton(figure(Engine::Sprite::Whole(pictures[0])));
    Frames(1);
    // Weak pointers, since a shared one held here would itself keep the copy alive and the expiry
    // checks below could not pass.
    std::weak_ptr<Material> copyA = container->ReplacedMaterialA();
    std::weak_ptr<Material> copyB = container->ReplacedMaterialB();
    Engine::Destroy(container->GetSceneObject());
    Frames(1);
    EXPECT_TRUE(copyA.expired());
    EXPECT_TRUE(copyB.expired());
    // The part outlives the container, so its sprite has to let go of the copy; it falls back to
    // the default material.
    EXPECT_EQ(drawnWith("kibboA"), Material::Default());
    skeleton->SetAnimation(0, "dance", false);
    Frames(40);  // the change signal finds no container
}

}  // namespace PasteliaKibboContainerTests
}  // namespace

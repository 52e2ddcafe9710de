/*
 * Checks how the asset manager's caches and loaders reuse opened packages: which one is evicted,
 * what survives a scene change and what a repeated load returns. The tests install package files,
 * ask a loader for an asset and step frames until the answer is recorded. An answer that is there
 * before a frame is stepped came from sprites the loader already had. Where reuse matters,
 * pointers are compared while the earlier answers are still held.
 */
#include "assets/AssetManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/IResourceLoadBase.h"
#include "assets/loaders/LoaderFixture.h"
#include "assets/loaders/catalog/EventMacaronBgObject.h"
#include "assets/loaders/catalog/GachaDisplayTexture.h"
#include "assets/loaders/catalog/HelpImage.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "assets/loaders/catalog/SkillCenterCutinObject.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace AssetsTests {
namespace AssetManagerTests {

namespace fs = std::filesystem;
using Brevant::Core::Manager::AssetPackageCache;
using Category = Brevant::Core::Manager::AssetManager::CacheCategory;
using SpritePtr = std::shared_ptr<Engine::Sprite>;
using TemplatePtr = std::shared_ptr<Engine::Template>;
constexpr AssetPackageCache::LoadType kDevice = AssetPackageCache::LoadType::DLCaches;

class AssetManagerTest : public LoaderFixture {
protected:
    // Tells whether the cache holds the package, not whether its file is on disk: in the eviction
    // test the first file is still installed when this is expected to be false.
    bool open(Category category, const std::string& path) const {
        return assets->Cache(category).Exist(kDevice, path);
    }
};

TEST_F(AssetManagerTest, SixCachesOfFixedSizesUnderOneManager) {
    struct Case {
        Category category;
        std::uint32_t capacity;
    };
    for (const Case& c :
         {Case{Category::Texture, 64}, Case{Category::SceneObject, 16}, Case{Category::Temporary, 16},
          Case{Category::Skill, 3}, Case{Category::BigCard, 12}, Case{Category::CardStand, 9}}) {
        // A scoped enum has no stream output of its own, so a failure prints the category as a
        // number.
        EXPECT_EQ(assets->Cache(c.category).Capacity(), c.capacity) << static_cast<int>(c.category);
    }
    EXPECT_EQ(queue->GetSceneObject()->GetComponents<Brevant::Core::Manager::IResourceLoadBase>().size(),
              57u);

    // The loader's address and the count of 57 are compared across a second Init, which must
    // neither replace a loader nor add another set.
    Brevant::Core::Manager::ItemIconTexture* item = assets->ItemIcon();
    assets->Init();
    EXPECT_EQ(assets->ItemIcon(), item) << "a bound loader is kept";
    EXPECT_EQ(queue->GetSceneObject()->GetComponents<Brevant::Core::Manager::IResourceLoadBase>().size(),
              57u);

    // The Ref turns false when its component is destroyed, which a raw pointer could not show.
    Engine::Ref<AssetManager> second = Engine::SceneObject::Create("second")->AddComponent<AssetManager>();
    Frames(1);
    EXPECT_FALSE(second) << "a second manager destroys itself";
    EXPECT_EQ(AssetManager::SharedInstance().Get(), assets);
}

// The Skill cache holds three packages. Ids 1 to 4 are loaded in turn and none is used again, so
// opening 4 pushes out 1.
TEST_F(AssetManagerTest, AFourthSkillTemplateEvictsTheLeastRecentlyUsedOne) {
    std::vector<std::string> paths;
    Answers<TemplatePtr> loaded;
    for (int id = 1; id <= 4; ++id) {
        paths.push_back(installed("skillcutin", "skillcutin0000000" + std::to_string(id)));
        assets->SkillCenterCutin()->LoadAsset(id, loaded.recorder());
        // Waiting for each answer before the next request fixes the order of use; there is one
        // answer per load, so the count equals the id.
        ASSERT_TRUE(until([&] { return loaded.got.size() == static_cast<std::size_t>(id); }));
        ASSERT_TRUE(loaded.got.back());
    }
    EXPECT_FALSE(open(Category::Skill, paths[0]));
    EXPECT_TRUE(open(Category::Skill, paths[3]));

    // Package 1 is closed by now, but its template is still held in the answers and must keep its
    // sprite and texture alive.
    Engine::SceneObject* cutin = loaded.got[0]->Instantiate();
    auto* face = cutin->GetComponentInChildren<Engine::WorldSprite>();
    ASSERT_TRUE(face);
    ASSERT_TRUE(face->GetSprite()) << "a template taken from an unloaded package still works";
    EXPECT_TRUE(face->GetSprite()->GetTexture());

    assets->SkillCenterCutin()->LoadAsset(1, loaded.recorder());
    ASSERT_TRUE(until([&] { return loaded.got.size() == 5; }));
    // The first template is still held, so the new one cannot have taken over its address:
    // different pointers mean a template made anew.
    EXPECT_NE(loaded.got[4], loaded.got[0]) << "opened again";
}

TEST_F(AssetManagerTest, ASceneChangeKeepsThePackagesOfTheTextureCacheOpen) {
    const std::string item = installed("item", "item00000001");
    const std::string help = installed("helpimage", "helpimage00000001");
    const std::string pict = installed("sprawlpict", "sprawlpict00000001");
    Answers<SpritePtr> itemBefore, helpBefore, pictBefore;
    // The item and the sprawl picture open their packages in the Texture cache and the help image
    // in Temporary, so one scene change shows both outcomes.
    assets->ItemIcon()->LoadSprite(1, itemBefore.recorder());
    assets->HelpImage()->LoadSprite(1, helpBefore.recorder());
    assets->SprawlPict()->LoadSprite(1, pictBefore.recorder());
    ASSERT_TRUE(
        until([&] { return itemBefore.got.size() + helpBefore.got.size() + pictBefore.got.size() == 3; }));
    const SpritePtr itemSprite = itemBefore.got.at(0), pictSprite = pictBefore.got.at(0);
    ASSERT_TRUE(itemSprite && helpBefore.got.at(0) && pictSprite);

    assets->RemoveCachesWhenChangeScene();
    EXPECT_TRUE(open(Category::Texture, item));
    EXPECT_TRUE(open(Category::Texture, pict));
    EXPECT_FALSE(open(Category::Temporary, help)) << "the Temporary cache is emptied";
    // With the file deleted, the later item load can succeed only through the package that is
    // still open.
    fs::remove(item);

    Answers<SpritePtr> itemAgain, pictAgain;
    assets->SprawlPict()->LoadSprite(1, pictAgain.recorder());
    // No frame has been stepped since the request, so the sprite was delivered within LoadSprite
    // itself.
    ASSERT_EQ(pictAgain.got.size(), 1u) << "the photo studio keeps its own sprites";
    EXPECT_EQ(pictAgain.got[0], pictSprite);
    assets->ItemIcon()->LoadSprite(1, itemAgain.recorder());
    EXPECT_TRUE(itemAgain.got.empty()) << "the shared sprites were cleared";
    ASSERT_TRUE(until([&] { return itemAgain.got.size() == 1; }));
    ASSERT_TRUE(itemAgain.got[0]) << "from the open package: its file is gone";
    EXPECT_NE(itemAgain.got[0], itemSprite);
    // A new sprite over the old texture: only the sprite was rebuilt, while the package and its
    // texture stayed loaded.
    EXPECT_EQ(itemAgain.got[0]->GetTexture(), itemSprite->GetTexture()) << "the same open package";

    assets->RemoveAllCaches();
    EXPECT_FALSE(open(Category::Texture, item));
    EXPECT_FALSE(open(Category::Texture, pict));
    Answers<SpritePtr> pictAfterAll;
    assets->SprawlPict()->LoadSprite(1, pictAfterAll.recorder());
    // Only the lack of an immediate answer is checked here; the test does not wait for the load to
    // finish.
    EXPECT_TRUE(pictAfterAll.got.empty()) << "every loader's own cache is cleared at the loading screen";
}

TEST_F(AssetManagerTest, TemplatesAreBoundToTheApplicationsShadersOnEveryLoad) {
    installed("skillcutin", "skillcutin00000001");
    installed("eventmacaronbg", "eventmacaronbg00000001");
    auto own = std::make_shared<Engine::Shader>("default", Engine::BlendMode::Alpha);
    Engine::Shader::Register(own);
    Answers<TemplatePtr> loaded;
    assets->SkillCenterCutin()->LoadAsset(1, loaded.recorder());
    ASSERT_TRUE(until([&] { return loaded.got.size() == 1; }));
    assets->EventMacaronBG()->LoadAsset(1, loaded.recorder());
    ASSERT_TRUE(until([&] { return loaded.got.size() == 2; }));
    for (const TemplatePtr& made : loaded.got) {
        ASSERT_TRUE(made);
        // Without this check a template with no materials would pass the loop below unexamined.
        ASSERT_FALSE(made->SharedMaterials().empty());
        for (const auto& material : made->SharedMaterials()) {
            EXPECT_EQ(material->GetShader(), own) << made->Name();
        }
    }

    // A second shader under the same name takes over the registration. The third load returns the
    // very template of the first, yet its material now points to the new shader, so binding also
    // happens when the package is already open. Holders of the earlier pointer see the change too,
    // as the template is shared.
    auto later = std::make_shared<Engine::Shader>("default", Engine::BlendMode::Alpha);
    Engine::Shader::Register(later);
    assets->SkillCenterCutin()->LoadAsset(1, loaded.recorder());
    ASSERT_TRUE(until([&] { return loaded.got.size() == 3; }));
    EXPECT_EQ(loaded.got[2], loaded.got[0]) << "from the open package";
    EXPECT_EQ(loaded.got[2]->SharedMaterials().front()->GetShader(), later) << "bound again";
}

TEST_F(AssetManagerTest, ADisplayTextureGoesOnTheNamedMaterial) {
    installed("gachadisplay", "gachadisplay00000001");
    struct Case {
        std::string materialName;
        int expectedIndex;
    };
    // An empty name picks the first material and "board" the second; an unknown name changes
    // neither, and -1 equals no index of the loop below.
    for (const Case& c : {Case{"", 0}, Case{"board", 1}, Case{"missing", -1}}) {
        auto* renderer = Engine::SceneObject::Create("display")->AddComponent<Engine::WorldSprite>();
        auto first = std::make_shared<Engine::Material>();
        first->SetName("frame");
        auto second = std::make_shared<Engine::Material>();
        second->SetName("board");
        renderer->SetSharedMaterials({first, second});
        int ended = 0;
        assets->GachaDisplayTexture()->ReplaceGachaDisplay(1, renderer, c.materialName, [&] { ++ended; });
        // The end callback is awaited for the unknown name as well: it must come even when no
        // material receives the texture.
        ASSERT_TRUE(until([&] { return ended == 1; })) << c.materialName;
        const auto& materials = renderer->GetMaterials();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(materials[static_cast<std::size_t>(i)]->MainTexture() != nullptr, i == c.expectedIndex)
                << c.materialName << " " << i;
        }
    }
}

}  // namespace AssetManagerTests
}  // namespace AssetsTests

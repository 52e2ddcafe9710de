/*
 * Checks how assets are found by a path such as `Common/LoadingSign` among the sets that scene
 * objects carry, and how long those sets stay known. MCSceneAssets components enter a shared
 * static list, and Load searches it by directory and asset name, optionally by type. The first
 * tests build sets by hand with addSet; the later ones follow the list through scene switches and
 * through Clear, where persistent sets differ from those that go with their scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/FrameworkFixture.h"
#include "framework/navigation/MCSceneAssets.h"

namespace FrameworkTests {
namespace {

using Brevant::Core::PellamMC::MCSceneAssets;

// A kind of TextAsset with a type of its own, needed to tell a match by kind from a match by exact
// type.
struct Picture : Engine::TextAsset {
    using TextAsset::TextAsset;
};

// Sets the name that the path lookup compares, for assets whose constructor is given something
// else.
std::shared_ptr<Engine::Asset> named(std::shared_ptr<Engine::Asset> asset, const std::string& name) {
    asset->SetName(name);
    return asset;
}

// The builder is null because these templates are only looked up and compared by pointer, never
// built.
std::shared_ptr<Engine::Asset> part(const std::string& name) {
    return std::make_shared<Engine::Template>(name, nullptr);
}

MCSceneAssets* addSet(Engine::SceneObject* object, const std::string& directory,
                      std::vector<std::shared_ptr<Engine::Asset>> assets) {
    // Directory and assets are filled in after AddComponent has returned, so a lookup has to read
    // them when it is made.
    auto* set = object->AddComponent<MCSceneAssets>();
    set->DirectoryName = directory;
    set->Assets = std::move(assets);
    return set;
}

class SceneAssetsTest : public FrameworkFixture {};

TEST_F(SceneAssetsTest, PathFindsTheAssetByDirectoryExactlyAndByNameInAnyCase) {
    auto sign = part("loadingsign");
    auto wrongDirectory = part("LoadingSign");
    addSet(Engine::SceneObject::Create("Lower"), "common", {wrongDirectory});
    // The null entry stands before the match and must be stepped over.
    addSet(Engine::SceneObject::Create("Common"), "Common", {nullptr, sign});
    auto loose = part("LoadingSign");
    addSet(Engine::SceneObject::Create("NoDirectory"), "", {loose});

    // `LoadingSign` matches the asset named `loadingsign`, since case does not count in names. It
    // does count in directories, so the `common` set, registered earlier, is passed over.
    EXPECT_EQ(MCSceneAssets::Load("Common/LoadingSign"), sign);
    EXPECT_EQ(MCSceneAssets::Load("common/LoadingSign"), wrongDirectory);
    EXPECT_EQ(MCSceneAssets::Load("LoadingSign"), loose) << "no directory: only sets without one";
    EXPECT_EQ(MCSceneAssets::Load("Menu/LoadingSign"), nullptr);
    EXPECT_EQ(MCSceneAssets::Load("Common/Missing"), nullptr);
}

TEST_F(SceneAssetsTest, FirstRegisteredSetOfADirectoryIsSearchedFirst) {
    auto early = part("Header");
    auto late = part("Header");
    auto onlyLate = part("Footer");
    addSet(Engine::SceneObject::Create("Early"), "Common", {early});
    addSet(Engine::SceneObject::Create("Late"), "Common", {late, onlyLate});
    EXPECT_EQ(MCSceneAssets::Load("Common/Header"), early);
    // The first `Common` set has no `Footer`, so the search goes on to the next set of the same
    // directory.
    EXPECT_EQ(MCSceneAssets::Load("Common/Footer"), onlyLate);
}

TEST_F(SceneAssetsTest, TypedLoadsMatchByKindOrByExactType) {
    auto text = named(std::make_shared<Engine::TextAsset>("plain"), "Icon");
    auto picture = named(std::make_shared<Picture>("picture"), "Icon");
    addSet(Engine::SceneObject::Create("Set"), "Ui", {text, picture});
    // `text` stands first under the same name, so the typed load has to pass over an asset that
    // fits the name but not the type.
    EXPECT_EQ(MCSceneAssets::Load<Picture>("Ui/Icon"), picture);
    EXPECT_EQ(MCSceneAssets::Load<Engine::TextAsset>("Ui/Icon"), text);
    EXPECT_EQ(MCSceneAssets::Load<Engine::Template>("Ui/Icon"), nullptr);
    EXPECT_EQ(MCSceneAssets::Load("Ui/Icon", typeid(Picture)), picture);
    // Both assets derive from Engine::Asset, but a load by type_info wants the exact type and
    // finds neither.
    EXPECT_EQ(MCSceneAssets::Load("Ui/Icon", typeid(Engine::Asset)), nullptr) << "a derived type is no match";
}

TEST_F(SceneAssetsTest, PersistentSetOutlivesTheSceneAndOthersAreUnregisteredWithIt) {
    // Entering Home builds this template into the scene. Its root asks to outlive the scene, and
    // so does a set on a child, which can persist only along with its parent.
    Engine::Resources::RegisterTemplate("SceneAssets/SceneHome", [](Engine::SceneObject& root) {
        auto* common = root.AddComponent<MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {part("LoadingSign")};
        common->IsDontDestroyOnLoad = true;
        Engine::SceneObject* child = Engine::SceneObject::Create("Child", root.GetTransform());
        auto* nested = child->AddComponent<MCSceneAssets>();
        nested->DirectoryName = "Nested";
        nested->Assets = {part("Inner")};
        nested->IsDontDestroyOnLoad = true;
    });
    Engine::Resources::RegisterTemplate("SceneAssets/ScenePreGame", [](Engine::SceneObject& root) {
        // The persistence flag is left unset, so this set has to leave the list together with its
        // scene.
        auto* menu = root.AddComponent<MCSceneAssets>();
        menu->DirectoryName = "Menu";
        menu->Assets = {part("CodeIssuing")};
    });
    Boot();
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    ASSERT_TRUE(FramesUntil([] { return !RecordingController::inits.empty(); }));
    Frames(1);
    Engine::SceneObject* set = Engine::SceneObject::Find("SceneHome");
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->IsPersistent());

    ScreenTransitionManager::SwitchStart(Level::PreGame, 0);
    // One controller is initialised per scene entered, so the size of the list tells which scene
    // has been reached: two for PreGame, three for Title.
    ASSERT_TRUE(FramesUntil([] { return RecordingController::inits.size() == 2; }));
    Frames(1);
    EXPECT_NE(MCSceneAssets::Load("Common/LoadingSign"), nullptr);
    EXPECT_NE(MCSceneAssets::Load("Nested/Inner"), nullptr) << "the child travels with its persistent parent";
    EXPECT_NE(MCSceneAssets::Load("Menu/CodeIssuing"), nullptr);

    ScreenTransitionManager::SwitchStart(Level::Title, 0);
    ASSERT_TRUE(FramesUntil([] { return RecordingController::inits.size() == 3; }));
    EXPECT_EQ(MCSceneAssets::Load("Menu/CodeIssuing"), nullptr);
    EXPECT_NE(MCSceneAssets::Load("Common/LoadingSign"), nullptr);
    // The two left are `Common` and `Nested`, both brought along from Home through two switches.
    EXPECT_EQ(MCSceneAssets::AssetsList().size(), 2u);

    // Registered templates are not tied to a scene; removing them keeps these sets out of later
    // tests that enter the same scenes.
    Engine::Resources::Unregister("SceneAssets/SceneHome");
    Engine::Resources::Unregister("SceneAssets/ScenePreGame");
}

TEST_F(SceneAssetsTest, ClearWithDestroyRemovesTheSetsAndTheObjectsTheyMadePersistent) {
    Engine::SceneObject* persistent = Engine::SceneObject::Create("Persistent");
    addSet(persistent, "Common", {part("LoadingSign")})->EnableDontDestroyFlag();
    // A second persistent set on the same object, so Clear comes across that object twice.
    addSet(persistent, "Common2", {part("Other")})->EnableDontDestroyFlag();
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    addSet(plain, "Menu", {part("CodeIssuing")});
    EXPECT_TRUE(persistent->IsPersistent());
    // References turn empty when their object is destroyed, so they can be checked after Clear,
    // where the plain pointers might dangle.
    Engine::Ref<Engine::SceneObject> persistentRef = persistent;
    Engine::Ref<Engine::SceneObject> plainRef = plain;

    MCSceneAssets::Clear(true);
    // The list is empty at once, while the objects are checked a frame later, when their
    // destruction has taken effect.
    EXPECT_TRUE(MCSceneAssets::AssetsList().empty());
    Frames(1);
    EXPECT_FALSE(persistentRef);
    ASSERT_TRUE(plainRef) << "an object that was not made persistent only loses its set";
    EXPECT_EQ(plainRef->GetComponent<MCSceneAssets>(), nullptr);

    addSet(Engine::SceneObject::Create("Kept"), "Menu", {part("CodeIssuing")});
    // Without destroying, Clear empties the list alone: the asset is no longer found, but the
    // component stays on its object.
    MCSceneAssets::Clear(false);
    EXPECT_EQ(MCSceneAssets::Load("Menu/CodeIssuing"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("Kept")->GetComponent<MCSceneAssets>(), nullptr);
}

}  // namespace
}  // namespace FrameworkTests

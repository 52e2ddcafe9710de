/*
 * Boots the application through the shared fixture and checks what start-up leaves on the root
 * object. The managers are read back as the root's components, the common parts as its named
 * children. The helpers find the root by name on each call, so a test calls Boot() before using
 * them. The parts wait for a "Common" asset set, which the second test registers itself, so it can
 * watch them arrive frame by frame and then vanish with the root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/ApplicationManager.h"
#include "framework/FrameworkFixture.h"
#include "framework/base/CoroutineManager.h"
#include "framework/base/UpdateManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/api/IDorroConfig.h"
#include "scenes/social/managers/SocialManager.h"
#include "scenes/tutorial/TutorialManager.h"

namespace FrameworkTests {
namespace {
namespace StartupSequenceTests {

using Brevant::Core::Manager::ApplicationManager;

class StartupSequenceTest : public FrameworkFixture {
protected:
    static Engine::SceneObject* root() {
        return Engine::SceneObject::Find(ApplicationManager::RootObjectName);
    }
    // The common parts among the root's children (the sound root is one too), in order.
    static std::vector<Engine::SceneObject*> parts() {
        // Dereferences the root unchecked, so it must exist. The result keeps the children's
        // order, not that of kParts, so parts placed in the wrong order show up in a comparison.
        std::vector<Engine::SceneObject*> found;
        for (Engine::Transform* child : root()->GetTransform()->Children()) {
            const std::string& name = child->GetSceneObject()->Name();
            if (std::find(kParts.begin(), kParts.end(), name) != kParts.end()) {
                found.push_back(child->GetSceneObject());
            }
        }
        return found;
    }
    static std::vector<std::string> placed() {
        std::vector<std::string> names;
        for (Engine::SceneObject* part : parts()) {
            names.push_back(part->Name());
        }
        return names;
    }
    // Serves as the filter for parts(), the template names of the set and the expected placing
    // order, so reordering it changes what the test demands.
    static inline const std::vector<std::string> kParts{"LoadingSign", "SceneChange", "Downloading",
                                                        "DataEntity"};
    // The first scene's "Common" set with the four parts, as a scene's asset set brings it.
    static void registerCommonSet() {
        auto* set = Engine::SceneObject::Create("CommonAssets")
                        ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = "Common";
        for (const std::string& name : kParts) {
            // The callback builds nothing: these templates test names, order and lifetime, not the
            // parts' own components.
            set->Assets.push_back(std::make_shared<Engine::Template>(name, [](Engine::SceneObject&) {}));
        }
    }
};

TEST_F(StartupSequenceTest, TheManagersAreMadeOnTheRootInStepOrderWithTheConfigurationBound) {
    Boot();
    ASSERT_NE(root(), nullptr);
    std::vector<std::string> kinds;
    for (Engine::Component* component : root()->GetComponents<Engine::Component>()) {
        // typeid needs the dereferenced component to give its dynamic type; the pointer would give
        // Engine::Component each time.
        kinds.push_back(Engine::TypeName(typeid(*component)));
    }
    const std::vector<std::string> expected{
        "Brevant::Core::Manager::ApplicationManager", "Brevant::Core::Manager::CoroutineManager",
        "Brevant::Core::Manager::UpdateManager",      "Brevant::Core::Manager::ScreenTransitionManager",
        "Brevant::Scenes::Social::SocialManager",     "Brevant::Scenes::Tutorial::TutorialManager",
        "Brevant::Core::Manager::AssetManager"};
    // Other components on the root are ignored, but a manager added twice stays in the list,
    // giving eight entries against seven, and fails.
    std::vector<std::string> managers;
    for (const std::string& kind : kinds) {
        if (std::find(expected.begin(), expected.end(), kind) != expected.end()) {
            managers.push_back(kind);
        }
    }
    EXPECT_EQ(managers, expected);
    EXPECT_TRUE(Brevant::Core::Manager::AssetManager::SharedInstance());
    EXPECT_NE(Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IDorroConfig>(), nullptr);
}

TEST_F(StartupSequenceTest, TheCommonPartsArePlacedInOrderAFrameApartOnceTheirSetComesAndGoWithTheRoot) {
    Boot();
    Frames(5);
    EXPECT_TRUE(placed().empty()) << "nothing before the Common set is there";

    registerCommonSet();
    std::vector<std::vector<std::string>> seen;
    // With at most one part a frame, four parts need at least four frames; eight leave some slack.
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        seen.push_back(placed());
    }
    const std::vector<std::string>& all = kParts;
    EXPECT_EQ(seen.back(), all);
    // Each frame adds at most one part, in the order given.
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i].size(), seen[i - 1].size() + 1);
        // Checks a prefix: LoadingSign then SceneChange passes, SceneChange alone fails.
        EXPECT_TRUE(std::equal(seen[i].begin(), seen[i].end(), all.begin()));
    }

    const std::vector<Engine::SceneObject*> objects = parts();
    // Taken before the root goes, since parts() reads through it. The refs can be tested after the
    // destruction, when the raw pointers would dangle.
    std::vector<Engine::Ref<Engine::SceneObject>> placedParts(objects.begin(), objects.end());
    Engine::Destroy(root());
    Frames(1);
    for (const auto& part : placedParts) {
        EXPECT_FALSE(part);
    }
}

}  // namespace StartupSequenceTests
}  // namespace
}  // namespace FrameworkTests

/*
 * Loads a member's 3D model and foot stall texture through an asset manager whose two loaders are
 * scripted, and checks when the placed model is shown. load() leaves one callback waiting in each
 * loader; the test then releases them in the order it wants with modelArrives() and
 * stallArrives(). The outcome lands in ended or errors. Both helpers run the first waiting
 * callback and leave it in the list, so a test that loads again has to clear the pending lists
 * beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/Sprawl3DStageTexture.h"
#include "engine/render/QuadRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/FrameworkFixture.h"
#include "framework/scene/MemberMstExtension.h"

namespace FrameworkTests {
namespace MemberModelTests {
namespace {

using Brevant::Core::Manager::AssetManager;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::MemberMstExtension;

// Model loads held until the test hands each its template.
class ScriptedModels : public Brevant::Core::Manager::Sprawl3DObject {
public:
    using Sprawl3DObject::LoadAsset;
    // The using line above keeps the base's other LoadAsset overloads visible, which this override
    // would otherwise hide.
    void LoadAsset(int memberMstId, OnLoad onLoad) override {
        asked.push_back(memberMstId);
        pending.push_back(std::move(onLoad));
    }
    // Grows over repeated loads, as the tests clear only pending; the latest request is therefore
    // read with back().
    std::vector<int> asked;
    std::vector<OnLoad> pending;
};

// Stall texture loads held likewise, with the package each named.
class ScriptedStalls : public Brevant::Core::Manager::Sprawl3DStageTexture {
public:
    using Sprawl3DStageTexture::LoadAsset;
    // The first string is ignored; the asset name alone is recorded.
    void LoadAsset(const std::string&, const std::string& assetName, OnLoad onLoad) override {
        asked.push_back(assetName);
        pending.push_back(std::move(onLoad));
    }
    std::vector<std::string> asked;
    std::vector<OnLoad> pending;
};

class MemberMstExtensionTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        // The start-up's asset manager gives way to one whose two loaders the test drives.
        Engine::Destroy(AssetManager::SharedInstance().Get());
        // Gives the destruction a frame to take effect before another manager takes over as the
        // shared instance.
        Frames(1);
        Engine::SceneObject* holder = Engine::SceneObject::Create("scripted assets");
        holder->MarkPersistent();
        // The loaders go onto the holder before the manager's Init(), which picks them up there.
        // The two assertions below stop the set-up if the manager uses other loaders.
        models = holder->AddComponent<ScriptedModels>();
        stalls = holder->AddComponent<ScriptedStalls>();
        holder->AddComponent<AssetManager>()->Init();
        ASSERT_EQ(AssetManager::SharedInstance()->Sprawl3D(), models);
        ASSERT_EQ(AssetManager::SharedInstance()->SprawlStageTexture(), stalls);
        // Both outlive a scene change, so that only the change itself can stop the model.
        parent = Engine::SceneObject::Create("stand");
        parent->MarkPersistent();
        stall = Engine::SceneObject::Create("foot stall");
        stall->MarkPersistent();
        stallRenderer = stall->AddComponent<Engine::QuadRenderer>();
        // The ids differ on purpose: the model is asked for by member id and the stall by costume
        // id, so a mix-up shows in the asked lists.
        member.memberMstId = 20002101;
        member.costumeMstId = 20002;
    }

    void load() {
        MemberMstExtension::Load3DModelAssetBandle(
            member, parent->GetTransform(), stallRenderer,
            [this](Engine::SceneObject* model) { ended.push_back(model); }, [this] { ++errors; });
    }
    // at(0) throws if nothing is waiting, so load() has to come first.
    void modelArrives(std::shared_ptr<Engine::Template> model) { models->pending.at(0)(model); }
    // The stall arrives without a texture; that still counts as its arrival.
    void stallArrives() { stalls->pending.at(0)(nullptr); }
    static std::shared_ptr<Engine::Template> modelTemplate() {
        return std::make_shared<Engine::Template>("member model", [](Engine::SceneObject&) {});
    }
    // Parent and stall are switched together, so the pair counts as shown only when both are
    // active.
    bool shown() const { return parent->ActiveSelf() && stall->ActiveSelf(); }

    ScriptedModels* models = nullptr;
    ScriptedStalls* stalls = nullptr;
    Engine::SceneObject* parent = nullptr;
    Engine::SceneObject* stall = nullptr;
    Engine::QuadRenderer* stallRenderer = nullptr;
    MemberMst member;
    // A list rather than one pointer, so that a success reported twice would be noticed.
    std::vector<Engine::SceneObject*> ended;
    int errors = 0;
};

TEST_F(MemberMstExtensionTest, TheSecondOfModelAndStallToArriveShowsThePlacedModel) {
    for (const bool modelFirst : {true, false}) {
        SCOPED_TRACE(modelFirst ? "model first" : "stall first");
        // Left in place, the first round's callbacks would be run again by at(0) in the second
        // round.
        models->pending.clear();
        stalls->pending.clear();
        ended.clear();
        load();
        EXPECT_EQ(models->asked.back(), 20002101);
        // The name carries the costume id padded to eight digits: 20002 becomes 00020002.
        EXPECT_EQ(stalls->asked.back(), "sprawlstagetexture00020002") << "the costume's stall";
        // In the second round both objects are still active from the first, so this proves that
        // load() hides them itself.
        EXPECT_FALSE(parent->ActiveSelf());
        EXPECT_FALSE(stall->ActiveSelf());

        if (modelFirst) {
            modelArrives(modelTemplate());
        } else {
            stallArrives();
        }
        // One arrival alone neither ends the load nor shows anything, whichever of the two it was.
        EXPECT_TRUE(ended.empty());
        EXPECT_FALSE(shown());
        if (modelFirst) {
            stallArrives();
        } else {
            modelArrives(modelTemplate());
        }
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0]->GetTransform()->Parent(), parent->GetTransform());
        EXPECT_TRUE(shown());
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(MemberMstExtensionTest, AMissingModelOrOneArrivingAfterASceneChangeReportsAnErrorOnly) {
    const std::vector<std::pair<std::string, std::function<void()>>> failures = {
        {"missing", [this] { modelArrives(nullptr); }},
        {"after a scene change",
         [this] {
             // The model is still waiting while the scene changes to Home, and arrives once that
             // switch has ended. Parent and stall are persistent, so it still has somewhere to go
             // and must be turned down because of the change.
             ScreenTransitionManager::SwitchStart(Level::Home, 0);
             ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
             ASSERT_EQ(ScreenTransitionManager::Instance()->CurrentLevel(), Level::Home);
             modelArrives(modelTemplate());
         }},
    };
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        models->pending.clear();
        stalls->pending.clear();
        errors = 0;
        load();
        fail();
        // The stall comes after the failure to show that it neither completes the load nor adds a
        // second error.
        stallArrives();
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(ended.empty()) << "the stall alone never ends the load";
        EXPECT_FALSE(shown());
        // No model is left attached to the stand, not even a hidden one.
        EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
    }
}

}  // namespace
}  // namespace MemberModelTests
}  // namespace FrameworkTests

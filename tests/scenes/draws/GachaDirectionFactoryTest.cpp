/*
 * Checks what the gacha direction factory hands to its caller, both when a machine can be built
 * and when it cannot. The lever machine is built from a template in the scene's "Gacha" assets, so
 * a test first adds that template and then calls create, which returns what the callback received.
 * On failure the callback still runs once, with null, and one error is logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace GachaDirectionFactoryTests {

using namespace Brevant::Scenes::Gacha;
using Factory = GachaDirectionFactory;
using Brevant::Core::PellamMC::MCSceneAssets;

// The scene's "Gacha" assets, to which a test adds the lever machine's template.
class GachaDirectionCreateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = Engine::SceneObject::Create("GachaAssets")->AddComponent<MCSceneAssets>();
        assets->DirectoryName = "Gacha";
    }
    // The name "GachaDirection" is the one the factory looks up, as the path
    // "Gacha/GachaDirection" in its errors shows.
    void addMachine(Engine::Template::Builder builder) {
        assets->Assets.push_back(std::make_shared<Engine::Template>("GachaDirection", std::move(builder)));
    }
    // Creates and keeps what onEndLoad is handed, counting its calls.
    IGachaDirector* create(Factory::DirectionParam dp) {
        // The callback writes to this local by reference, so the result is right only because
        // Create calls back before it returns in these cases.
        IGachaDirector* handed = nullptr;
        Factory::Create(dp, [&](IGachaDirector* director) {
            handed = director;
            ++calls;
        });
        return handed;
    }

    MCSceneAssets* assets = nullptr;
    int calls = 0;
};

TEST_F(GachaDirectionCreateTest, TheLeverMachineComesFromTheScenesAssetsInitialisedWithTheRecord) {
    addMachine([](Engine::SceneObject& root) {
        auto* director = root.AddComponent<GachaDirector>();
        director->gachaTrigger = root.AddComponent<GachaHandle>();
    });
    auto dp = Factory::CreateDirectionParam(11, 1001, 4, Factory::DirectionType::Normal);
    // The look is set by hand after the record is made, because CreateDirectionParam gives the
    // Normal one.
    dp.directionPatern = Factory::DirectionPatern::Rare;
    auto* director = dynamic_cast<GachaDirector*>(create(dp));
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director->Param().memberId, 1001);
    EXPECT_EQ(director->Param().directionPatern, Factory::DirectionPatern::Rare);
    EXPECT_EQ(director->TotalPlayCount, 4);
    // The member has no row here: the machine stays loading, its lever not yet to be pulled.
    Frames(3);
    EXPECT_FALSE(director->gachaTrigger->IsControllable());
    Engine::SceneObject* object = director->GetSceneObject();
    // The reference is taken before Dispose because the director goes away with its object. It
    // turns false once the object is destroyed, which has happened by the next frame.
    Engine::Ref<Engine::SceneObject> made(object);
    director->Dispose();
    Frames(1);
    EXPECT_FALSE(made);
}

TEST_F(GachaDirectionCreateTest, AMachineThatCannotBeHadIsAnErrorNamingItAndTheCallerIsToldAtOnce) {
    struct Case {
        const char* label;
        Factory::DirectionType type;
        bool withTemplate;
        std::string named;
    };
    // The second case's template builds an empty object, which gives the same error as having no
    // template. The wheel and the point machine are not looked up in these assets, and their
    // errors carry the type as a number: 1 for Pastelia, 2 for GachaPoint.
    const std::vector<Case> cases{
        {"no lever template", Factory::DirectionType::Normal, false, "Gacha/GachaDirection"},
        {"a template without a director", Factory::DirectionType::Normal, true, "Gacha/GachaDirection"},
        {"no package loader for the wheel", Factory::DirectionType::Pastelia, false, "gachadirection type 1"},
        {"no package loader for the point machine", Factory::DirectionType::GachaPoint, false,
         "gachadirection type 2"},
    };
    for (const Case& c : cases) {
        // The template and the call count of the case before are cleared, and each case captures
        // its own log, so exactly one call and one error can be expected every time.
        assets->Assets.clear();
        if (c.withTemplate) addMachine([](Engine::SceneObject&) {});
        calls = 0;
        TestSupport::LogCapture log;
        EXPECT_EQ(create(Factory::CreateDirectionParam(11, 1001, 0, c.type)), nullptr) << c.label;
        EXPECT_EQ(calls, 1) << c.label;
        ASSERT_EQ(log.Errors().size(), 1u) << c.label;
        EXPECT_NE(log.Errors()[0].find(c.named), std::string::npos) << c.label << ": " << log.Errors()[0];
    }
}

}  // namespace GachaDirectionFactoryTests
}  // namespace

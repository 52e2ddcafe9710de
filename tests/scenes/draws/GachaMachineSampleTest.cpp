/*
 * Runs the three gacha machines from built sample content, from the factory call to the reported
 * finish, and compares pictures of them with reference images. The set-up fills the member table
 * and copies the packages to where the loaders look for them. Helpers then create a machine, step
 * frames until it can be worked, and drag, turn or click it. Because packages open alongside the
 * frames, the tests wait on conditions through until instead of counting frames for a load.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "engine/assets/AssetPackage.h"
#include "engine/backend/Backend.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/Crypto.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/draws/shared/direction/GachaDirectionSceneAssets.h"
#include "scenes/draws/shared/direction/GachaDirectionTemplates.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "scenes/draws/shared/direction/PasteliaGachaDirector.h"
#include "scenes/draws/shared/direction/PointGachaDirector.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace GachaMachineSampleTests {

using namespace Brevant::Scenes::Gacha;
using Brevant::Core::Manager::AssetManager;
using Brevant::Core::Manager::LoaderPaths;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Factory = GachaDirectionFactory;

// At 60 frames a second, the 600 frames that until allows by default are 10 s of game time and the
// 900 given to a result are 15 s.
constexpr float kFrame = 1.0f / 60.0f;
// A member of a small partner character, whose model and stall the sample content holds.
constexpr std::int32_t kMember = 20001201;
// The member row links to it through personalMstId.
constexpr std::int32_t kCharacter = 902;

// The sample content's three machines, each made by the factory from the built content the game reads
// them from, worked the way a player works it and followed to its end.
class GachaMachineSampleTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // The component types are registered before any machine is built from the content.
        GachaDirectionTemplates::RegisterComponents();
        Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>()->Init();
        // A model arriving checks that the screen it was asked for is still the current one.
        Engine::SceneObject::Create("Screens")->AddComponent<Brevant::Core::Manager::ScreenTransitionManager>();
        MemberMst member;
        member.memberMstId = kMember;
        member.personalMstId = kCharacter;
        member.costumeMstId = 20001;
        // The machines are given only the member id, so the row has to be in the table before one
        // is created.
        Fill(MemberMasterTables::Current().members, std::vector<MemberMst>{member});
        // The names end in eight digits: the model's are the member id and the stage texture's the
        // costume id 20001 padded with zeros. The two gachadirection packages carry the type
        // numbers of the wheel machine, 1, and the point machine, 2.
        install("sprawl3d", "sprawl3d20001201");
        install("sprawlstagetexture", "sprawlstagetexture00020001");
        install("gachadisplay", "gachadisplay00000001");
        install("gachadirection", "gachadirection00000001");
        install("gachadirection", "gachadirection00000002");
        // The lever machine's package is read from the streaming assets folder, not from the
        // device path of the downloaded ones, so it is copied separately. Overwriting matters
        // because an earlier test may have left a copy there.
        const std::filesystem::path builtIn = std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) /
                                              GachaDirectionSceneAssets::Package;
        std::filesystem::create_directories(builtIn.parent_path());
        std::filesystem::copy_file(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" /
                                       GachaDirectionSceneAssets::Package,
                                   builtIn, std::filesystem::copy_options::overwrite_existing);
    }

    // Puts the built package where its loader finds it on the device.
    static void install(const std::string& directory, const std::string& plain) {
        // The built content stores a package under the encrypted form of its file name, while the
        // target path comes from the loader's own rule. A source that is not there makes copy_file
        // throw, which fails the test during its set-up.
        const std::filesystem::path source = std::filesystem::path(BREVANT_CONTENT_DIR) / "cdn/v1.0.0.0/Android" /
                                             directory / Brevant::Common::Utility::Crypto::Encrypto(plain + ".dat");
        const std::filesystem::path target = LoaderPaths::DevicePath(directory, plain);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    }

    // Steps frames, letting the package opens finish between them, until the condition holds.
    static bool until(const std::function<bool()>& condition, int maxFrames = 600) {
        // The condition is tried before each frame, so nothing is stepped if it already holds, and
        // once more for the return value. One that acts as well as asks, like the drag in pull,
        // therefore acts an extra time at the end.
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Engine::AssetPackage::WaitForOpens(1000);
            Frames(1, kFrame);
        }
        return condition();
    }

    // The machine of the record, once the factory has handed it over, with its finish counted.
    template <class Director>
    Director* create(Factory::DirectionParam dp) {
        // The handover has a flag of its own because the factory may hand over null, which would
        // look the same as not having called back yet.
        bool handed = false;
        IGachaDirector* made = nullptr;
        Factory::Create(dp, [&](IGachaDirector* director) {
            made = director;
            handed = true;
        });
        EXPECT_TRUE(until([&] { return handed; }));
        // The cast gives null both for no machine and for one of another kind, so callers have to
        // check the result.
        auto* director = dynamic_cast<Director*>(made);
        if (director) director->SetOnFinish([this] { ++finished; });
        return director;
    }

    // The lever machine of a first draw, on a screen that carries the "Gacha" assets, once all is in.
    GachaDirector* leverMachine() {
        // Holds what the assets report: a load that fails leaves it false, and the wait below then
        // runs out and fails.
        bool ready = false;
        GachaDirectionSceneAssets::Add(*Engine::SceneObject::Create("GachaScene"), [&](bool in) { ready = in; });
        EXPECT_TRUE(until([&] { return ready; }));
        auto* director =
            create<GachaDirector>(Factory::CreateDirectionParam(1, kMember, 0, Factory::DirectionType::Normal));
        // The null check comes first so that a machine that was not made fails the expectation
        // instead of being dereferenced. An EXPECT does not stop the test, which is why the tests
        // assert the same again before working the lever.
        EXPECT_TRUE(director && until([&] { return director->gachaTrigger->IsControllable(); }))
            << "the member and the window came in";
        return director;
    }
    // Drags the lever down until the machine plays its result.
    static bool pull(GachaDirector& director) {
        // Each try drags before it looks at the mode, so every frame has fresh movement to work
        // on: 30 units in a sixtieth of a second is a speed of 1800.
        return until([&] {
            director.gachaTrigger->OnDrag({0.0f, -30.0f});
            return director.nowMode != GachaDirector::mode::none;
        });
    }
    // Presses straight above the wheel's centre and turns it clockwise to the clock angle, 10 degrees a
    // frame.
    static void turn(PasteliaGachaDirector& director, int toDegrees) {
        GachaSteer& wheel = *director.gachaTrigger;
        const Engine::Vec2 centre = wheel.centerPoint;
        wheel.Press(centre + Engine::Vec2{0.0f, 100.0f});
        // The last angle is included, so 170 degrees means 17 moves, and the turning stops early
        // once the machine is ending. The wheel is left pressed, and letting go is up to the test.
        for (int degrees = 10; degrees <= toDegrees && !director.IsEnding(); degrees += 10) {
            const float r = static_cast<float>(degrees) * 3.14159265f / 180.0f;
            // Sine for x and cosine for y make a clock angle: 0 points up, and 90 gives (100, 0),
            // to the right of the centre.
            wheel.Move(centre + Engine::Vec2{100.0f * std::sin(r), 100.0f * std::cos(r)});
            Frames(1, kFrame);
        }
    }
    PasteliaGachaDirector* wheelMachine() {
        auto* director = create<PasteliaGachaDirector>(
            Factory::CreateDirectionParam(1, kMember, 0, Factory::DirectionType::Pastelia));
        EXPECT_TRUE(director && until([&] { return director->gachaTrigger->IsControllable(); }));
        return director;
    }
    // Unlike the other two helpers, this one returns as soon as the machine is handed over,
    // without waiting for its control to be enabled.
    PointGachaDirector* rarePointMachine() {
        auto dp = Factory::CreateDirectionParam(1, kMember, 3, Factory::DirectionType::GachaPoint);
        dp.directionPatern = Factory::DirectionPatern::Rare;
        return create<PointGachaDirector>(dp);
    }

    int finished = 0;
};

TEST_F(GachaMachineSampleTest, TheLeverMachineShowsTheMemberOnceItsLeverIsPulledAndEndsOnce) {
    GachaDirector* director = leverMachine();
    ASSERT_TRUE(director && director->gachaTrigger->IsControllable());
    EXPECT_EQ(director->ModelShadow()->mesh->SharedMaterial(), director->ModelShadow()->materialMini1)
        << "a small partner character casts the small shadow";
    // The result has been chosen before the lever is pulled. Results count from 1, and with 0
    // plays the choice is limited to 1 or 2.
    const int result = director->animator->GetInteger(GachaDirector::ResultIdParameter);
    EXPECT_GE(result, 1);
    EXPECT_LE(result, 2) << "a first draw takes a result that drops nothing";
    ASSERT_TRUE(pull(*director));
    ASSERT_TRUE(until([&] { return finished > 0; }, 900));
    EXPECT_TRUE(director->characterRoot->GetSceneObject()->ActiveInHierarchy()) << "the member is shown at the end";
    // Another second of frames gives a repeated finish the chance to show, since the wait above
    // stops at the first one.
    Frames(60, kFrame);
    EXPECT_EQ(finished, 1);
    director->Dispose();
}

TEST_F(GachaMachineSampleTest, TheWheelMachineStartsItsResultOnceTheWheelIsTurnedToItsStop) {
    PasteliaGachaDirector* director = wheelMachine();
    ASSERT_TRUE(director && director->gachaTrigger->IsControllable());
    GachaSteer& wheel = *director->gachaTrigger;
    turn(*director, 170);
    EXPECT_TRUE(wheel.IsControllable()) << "short of the stop";
    // The wheel follows the pointer, so the 17 small moves must add up to the full angle without
    // drifting.
    EXPECT_NEAR(wheel.currentWheelAngle, 170.0f, 0.01f);
    // Let go a little past the bottom, on its other side.
    const float past = 190.0f * 3.14159265f / 180.0f;
    wheel.Release(wheel.centerPoint + Engine::Vec2{100.0f * std::sin(past), 100.0f * std::cos(past)});
    EXPECT_FALSE(wheel.IsControllable()) << "the result has started";
    // The release was at 190 degrees, about 17 units left of the centre line, but the angle is
    // held at the stop and reads exactly 180.
    EXPECT_FLOAT_EQ(wheel.currentWheelAngle, 180.0f);
    EXPECT_TRUE(director->animator->GetBool(PasteliaGachaDirector::TriggeredParameter));
    ASSERT_TRUE(until([&] { return finished > 0; }, 900));
    Frames(60, kFrame);
    EXPECT_EQ(finished, 1);
    director->Dispose();
}

TEST_F(GachaMachineSampleTest, ThePointMachineShowsItsRareLookAndPlaysOnItsButton) {
    PointGachaDirector* director = rarePointMachine();
    ASSERT_NE(director, nullptr);
    // The sizes are asserted first because the loops below would pass on empty lists without
    // checking anything.
    ASSERT_EQ(director->objParitcleRare.size(), 2u);
    ASSERT_EQ(director->objParitcleNormal.size(), 3u);
    for (const auto& rare : director->objParitcleRare) EXPECT_TRUE(rare->ActiveSelf());
    for (const auto& normal : director->objParitcleNormal) EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(director->objGachaPlay->ActiveSelf());
    director->OnClickGacha();
    EXPECT_FALSE(director->objGachaPlay->ActiveSelf());
    EXPECT_TRUE(director->objSkip->ActiveSelf());
    ASSERT_TRUE(until([&] { return finished > 0; }, 900));
    Frames(60, kFrame);
    EXPECT_EQ(finished, 1);
    director->Dispose();
}

// The machines as a player sees them: a window of 160 by 240 pixels over a camera 6.4 world units high.
class GachaMachinePictureTest : public GachaMachineSampleTest {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    // The display is looked for before anything else is set up, so a skipped test leaves the
    // optional empty. Otherwise the display has to be running before the window opens on it, and
    // the camera comes last.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        GachaMachineSampleTest::SetUp();
        display.emplace(kWidth * 2, kHeight * 2);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        // The orthographic size is half the visible height: 3.2 gives 6.4 units over 240 pixels,
        // or 37.5 pixels a unit.
        TestSupport::AddMainCamera({0.12f, 0.1f, 0.16f, 1.0f})->SetOrthographicSize(3.2f);
    }
    // Google Test calls this even after a skip in SetUp; the empty display then shows that there
    // is nothing to take down. Otherwise the order counts: the backend is detached first, the
    // scene goes next, then SDL's video, and the display they drew on goes last.
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            GachaMachineSampleTest::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }
    // Steps one frame so that the current state is drawn before it is captured, which also moves
    // the machine on by a sixtieth of a second. Returning an AssertionResult lets EXPECT_TRUE
    // print why a picture did not match.
    static ::testing::AssertionResult Shows(const std::string& reference) {
        Frames(1, kFrame);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) return ::testing::AssertionFailure() << "no frame";
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(GachaMachinePictureTest, TheLeverMidPullThenTheRevealedMember) {
    GachaDirector* director = leverMachine();
    ASSERT_TRUE(director && director->gachaTrigger->IsControllable());
    GachaHandle& lever = *director->gachaTrigger;
    for (int frame = 0; frame < 3; ++frame) {
        lever.OnDrag({0.0f, -10.0f});
        Frames(1, kFrame);
    }
    // The picture is taken once the lever has come to rest, so it does not depend on how far the
    // movement had got. Comparing with exactly 0 works because the decaying speed stops there.
    ASSERT_TRUE(until([&] { return lever.AverageSpeed() == 0.0f; }));
    ASSERT_GT(lever.handlePosition, 0.2f);
    ASSERT_LT(lever.handlePosition, 0.9f) << "the lever stays short of the pull";
    EXPECT_TRUE(Shows("gacha_lever_mid_pull.png"));
    // The pull goes on from where the lever rests; it does not spring back in between.
    ASSERT_TRUE(pull(*director));
    ASSERT_TRUE(until([&] { return finished > 0; }, 900));
    EXPECT_TRUE(Shows("gacha_lever_revealed_member.png"));
    director->Dispose();
}

TEST_F(GachaMachinePictureTest, TheWheelMidTurn) {
    PasteliaGachaDirector* director = wheelMachine();
    ASSERT_TRUE(director && director->gachaTrigger->IsControllable());
    // Four moves of 10 degrees, with no release, leave the wheel standing at 40 for the picture.
    turn(*director, 40);
    GachaSteer& wheel = *director->gachaTrigger;
    ASSERT_NEAR(wheel.currentWheelAngle, 40.0f, 0.01f);
    // The small characters dance from the moment the package is in, which varies from run to run: they
    // stand still for the picture.
    director->skeleton->ClearTracks();
    // Clearing the tracks only stops the animation and leaves the skeleton in its last pose, so
    // the pose has to be reset as well, and after the clearing.
    director->skeleton->SetToSetupPose();
    EXPECT_TRUE(Shows("gacha_wheel_mid_turn.png"));
    director->Dispose();
}

TEST_F(GachaMachinePictureTest, ThePointMachineInItsRareLook) {
    PointGachaDirector* director = rarePointMachine();
    ASSERT_NE(director, nullptr);
    // The same number of frames after the handover each time brings the effects to the same point
    // for the picture.
    Frames(10, kFrame);
    EXPECT_TRUE(Shows("gacha_point_rare.png"));
    director->Dispose();
}

}  // namespace GachaMachineSampleTests
}  // namespace

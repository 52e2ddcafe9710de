/*
 * Drives the three gacha machines and the result pool without real assets, by stepping frames of a
 * fixed length. A director is initialised with a loader and a parameter record, given a finish
 * callback, and then worked through its lever, wheel or play button. Its waits run on frame time,
 * so a number of frames stands for a number of seconds. Taps, skips and further frames after the
 * end check that the finish is reported just once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "scenes/draws/shared/direction/GachaResultPool.h"
#include "scenes/draws/shared/direction/PasteliaGachaDirector.h"
#include "scenes/draws/shared/direction/PointGachaDirectionLoader.h"
#include "scenes/draws/shared/direction/PointGachaDirector.h"
#include "support/EngineFixture.h"

namespace {
namespace GachaDirectionTests {

using namespace Brevant::Scenes::Gacha;
using Factory = GachaDirectionFactory;

// At 0.02 s a frame, 25 frames make the 0.5 s waits used below.
constexpr float kStep = 0.02f;

// A loader whose loads end when the test says so.
class HeldLoader : public IGachaDirectionLoader {
public:
    // The flag is shared with the test, which can still flip it after the loader itself has been
    // moved into the director.
    explicit HeldLoader(std::shared_ptr<bool> done) : done_(std::move(done)) {}
    // Nothing is loaded: the ids are noted for the test to compare, and the end of the load is
    // reported by IsEndLoad alone.
    void LoadAssetBundle(IGachaDirectionModel&, std::int32_t gachaId, std::int32_t memberId) override {
        asked = {gachaId, memberId};
    }
    bool IsEndLoad() const override { return *done_; }
    std::pair<std::int32_t, std::int32_t> asked;

private:
    std::shared_ptr<bool> done_;
};

TEST(GachaResultPoolTest, FirstDrawsChooseAmongTheResultsThatDropNothingAndLaterOnesAmongAll) {
    // The pool has 8 results, of which the first 3 drop nothing, and opens up fully from 10 plays
    // on: 9 plays still draw from 3, 10 plays from 8.
    const GachaResultPool pool{8, 3, 10};
    // A fixed seed makes the draws the same on every run, so the check that all values turn up
    // cannot fail by chance.
    Engine::RandomGenerator source(7);
    struct Case {
        std::int32_t plays;
        std::int32_t size;
    };
    for (const Case c : std::vector<Case>{{0, 3}, {9, 3}, {10, 8}, {500, 8}}) {
        EXPECT_EQ(pool.Size(c.plays), c.size) << c.plays;
        std::set<std::int32_t> seen;
        for (int i = 0; i < 400; ++i) seen.insert(pool.Draw(c.plays, &source));
        // The values are whole numbers, so a smallest of 1, a largest of size and exactly size
        // different ones together prove that each result from 1 to size was drawn and nothing
        // else.
        EXPECT_EQ(*seen.begin(), 1) << c.plays;
        EXPECT_EQ(*seen.rbegin(), c.size) << c.plays;
        EXPECT_EQ(static_cast<std::int32_t>(seen.size()), c.size) << c.plays;
    }
    // A machine set up with no results still plays its first.
    EXPECT_EQ((GachaResultPool{0, 0, 5}).Draw(0, &source), 1);
}

TEST(GachaDirectionFactoryTest, TheParameterRecordAlwaysTakesThePlainLook) {
    for (auto type : {Factory::DirectionType::Normal, Factory::DirectionType::Pastelia,
                      Factory::DirectionType::GachaPoint}) {
        const auto param = Factory::CreateDirectionParam(11, 1001, 4, type);
        EXPECT_EQ(param.gachaId, 11);
        EXPECT_EQ(param.memberId, 1001);
        EXPECT_EQ(param.playCount, 4);
        EXPECT_EQ(param.directionType, type);
        // The look does not depend on the type; a caller that wants the rare one changes the
        // returned record before using it.
        EXPECT_EQ(param.directionPatern, Factory::DirectionPatern::Normal);
    }
}

// The lever machine without animation or sounds, its lever on the same object, its assets held back
// until the test lets them in; no curtain stands, so the fade closes at once.
class GachaDirectorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneObject* object = Engine::SceneObject::Create("GachaDirection");
        lever = object->AddComponent<GachaHandle>();
        lever->handleDragScale = 0.001f;
        director = object->AddComponent<GachaDirector>();
        director->gachaTrigger = lever;
        director->endTapWaitTime = 0.5f;
        director->autoEndWaitTime = 0.5f;
        auto loader = std::make_unique<HeldLoader>(loaded);
        // The plain pointer is taken before the loader is moved into the director, which owns it
        // from then on. It serves only to read which ids were asked for.
        held = loader.get();
        director->Initialize(std::move(loader), Factory::CreateDirectionParam(11, 1001, 0, Factory::DirectionType::Normal));
        director->SetOnFinish([this] { ++finished; });
    }

    // Drags before each frame until the director leaves its idle mode, for at most 600 frames. At
    // 30 units a frame the speed is 1500 a second, which at a scale of 0.001 moves the lever 0.03
    // a frame. Giving up is not reported here, so a test that depends on the pull checks nowMode
    // itself.
    void pull() {
        for (int i = 0; i < 600 && director->nowMode == GachaDirector::mode::none; ++i) {
            lever->OnDrag({0.0f, -30.0f});
            Frames(1, kStep);
        }
    }

    std::shared_ptr<bool> loaded = std::make_shared<bool>(false);
    HeldLoader* held = nullptr;
    GachaHandle* lever = nullptr;
    GachaDirector* director = nullptr;
    int finished = 0;
};

TEST_F(GachaDirectorTest, TheLeverWaitsForTheAssetsThenTheResultEndsOnItsOwnOnce) {
    // The ids were passed on during Initialize, before any frame has run.
    EXPECT_EQ(held->asked, (std::pair<std::int32_t, std::int32_t>{11, 1001}));
    Frames(5, kStep);
    EXPECT_FALSE(lever->IsControllable());
    *loaded = true;
    // The director notices the finished load while a frame runs, so the lever is not enabled until
    // one has passed.
    Frames(1, kStep);
    EXPECT_TRUE(lever->IsControllable());

    pull();
    ASSERT_EQ(director->nowMode, GachaDirector::mode::waitDirection);
    // Frames of no length move none of the waits on.
    Frames(100, 0.0f);
    EXPECT_EQ(director->nowMode, GachaDirector::mode::waitDirection);
    EXPECT_EQ(finished, 0);
    // 30 frames make 0.6 s, enough for one 0.5 s wait but short of the 1 s both take. The mode
    // therefore stands at waitEnd first, and only the next 30 frames finish the machine.
    Frames(30, kStep);
    EXPECT_EQ(director->nowMode, GachaDirector::mode::waitEnd);
    Frames(30, kStep);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(lever->IsControllable());
    // After the end, a tap, a skip and more time must not report the finish again.
    director->OnTap();
    director->OnSkip();
    Frames(30, kStep);
    EXPECT_EQ(finished, 1);
}

TEST_F(GachaDirectorTest, ATapBeforeThePullDoesNothingAndOneDuringTheResultEndsIt) {
    *loaded = true;
    Frames(1, kStep);
    director->OnTap();
    Frames(5, kStep);
    EXPECT_EQ(finished, 0);
    pull();
    // The tap finishes the machine within the call, with no frame needed. The 1.2 s that follow
    // are longer than both waits together, so an automatic end still pending would show up as a
    // second finish.
    director->OnTap();
    EXPECT_EQ(finished, 1);
    Frames(60, kStep);
    EXPECT_EQ(finished, 1);
}

TEST_F(GachaDirectorTest, SkipEndsTheMachineAtAnyTimeEvenWhileItsAssetsNeverCome) {
    Frames(10, kStep);
    // The loader has not reported its end, so skipping must not depend on the load. It finishes at
    // once, and assets that arrive afterwards do not start the machine again.
    director->OnSkip();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(director->IsEnding());
    *loaded = true;
    Frames(10, kStep);
    EXPECT_EQ(finished, 1);
    director->OnSkip();
    EXPECT_EQ(finished, 1);
}

TEST_F(GachaDirectorTest, DisposingForgetsTheFinishAndDestroysTheMachine) {
    // The reference is taken first, since the director is destroyed along with its object; it
    // turns false by the frame after Dispose.
    Engine::Ref<Engine::SceneObject> machine = director->GetSceneObject();
    director->Dispose();
    Frames(1, kStep);
    EXPECT_FALSE(machine);
}

// The point machine with three plain and two rare effects, no window, and a play button and a skip
// button object.
class PointGachaDirectorTest : public TestSupport::EngineFixture {
protected:
    // Builds one machine and appends its effects to normal and rare, so a test that builds a
    // second one has to clear both lists first. The pattern goes into the record before
    // Initialize, which receives it as part of that record.
    PointGachaDirector* make(Factory::DirectionPatern pattern) {
        Engine::SceneObject* object = Engine::SceneObject::Create("PointDirection");
        auto* handle = object->AddComponent<GachaPointHandle>();
        auto* director = object->AddComponent<PointGachaDirector>();
        director->gachaTrigger = handle;
        director->endTapWaitTime = 0.1f;
        director->autoEndWaitTime = 0.1f;
        for (int i = 0; i < 3; ++i) normal.push_back(Engine::SceneObject::Create("Normal", object->GetTransform()));
        for (int i = 0; i < 2; ++i) rare.push_back(Engine::SceneObject::Create("Rare", object->GetTransform()));
        for (auto* o : normal) director->objParitcleNormal.push_back(o);
        for (auto* o : rare) director->objParitcleRare.push_back(o);
        play = Engine::SceneObject::Create("Play", object->GetTransform());
        skip = Engine::SceneObject::Create("Skip", object->GetTransform());
        director->objGachaPlay = play;
        director->objSkip = skip;
        auto param = Factory::CreateDirectionParam(21, 0, 3, Factory::DirectionType::GachaPoint);
        param.directionPatern = pattern;
        director->Initialize(std::make_unique<PointGachaDirectionLoader>(), param);
        director->SetOnFinish([this] { ++finished; });
        return director;
    }

    static int active(const std::vector<Engine::SceneObject*>& objects) {
        int count = 0;
        for (auto* o : objects) count += o->ActiveSelf() ? 1 : 0;
        return count;
    }

    std::vector<Engine::SceneObject*> normal;
    std::vector<Engine::SceneObject*> rare;
    Engine::SceneObject* play = nullptr;
    Engine::SceneObject* skip = nullptr;
    int finished = 0;
};

TEST_F(PointGachaDirectorTest, TheRarePatternShowsTheRareEffectsOnlyAndThePlainOneThePlainOnly) {
    make(Factory::DirectionPatern::Rare);
    EXPECT_EQ(active(rare), 2);
    EXPECT_EQ(active(normal), 0);
    // Without the clearing, rare would still hold the two active effects of the first machine, and
    // the count of 0 expected below would come out as 2.
    normal.clear();
    rare.clear();
    make(Factory::DirectionPatern::Normal);
    EXPECT_EQ(active(rare), 0);
    EXPECT_EQ(active(normal), 3);
}

TEST_F(PointGachaDirectorTest, WithoutAWindowThePlayButtonWorksAtOnceAndTheResultEndsOnce) {
    PointGachaDirector* director = make(Factory::DirectionPatern::Normal);
    // The button is ready straight after the set-up, before any frame. The click then swaps it for
    // the skip button within the call.
    EXPECT_TRUE(play->ActiveSelf());
    EXPECT_FALSE(skip->ActiveSelf());
    Frames(1, kStep);
    director->OnClickGacha();
    EXPECT_FALSE(play->ActiveSelf());
    EXPECT_TRUE(skip->ActiveSelf());
    // 0.6 s covers both 0.1 s waits, so the result ends by itself before the skip below, which
    // must then change nothing.
    Frames(30, kStep);
    EXPECT_EQ(finished, 1);
    director->OnSkip(nullptr);
    EXPECT_EQ(finished, 1);
}

// The wheel machine with its assets in at once: turning the wheel to its stop plays the result, which
// ends the machine once; the wheel no longer turns meanwhile.
class PasteliaGachaDirectorTest : public TestSupport::EngineFixture {};

TEST_F(PasteliaGachaDirectorTest, TheWheelsTurnToItsStopEndsTheMachineOnce) {
    Engine::SceneObject* object = Engine::SceneObject::Create("PasteliaDirection");
    auto* wheel = object->AddComponent<GachaSteer>();
    wheel->centerPoint = {500.0f, 500.0f};
    auto* director = object->AddComponent<PasteliaGachaDirector>();
    director->gachaTrigger = wheel;
    director->endTapWaitTime = 0.1f;
    director->autoEndWaitTime = 0.1f;
    // The loader reports its end from the start, so the wheel can be turned right after Initialize
    // without a frame in between.
    director->Initialize(std::make_unique<HeldLoader>(std::make_shared<bool>(true)),
                         Factory::CreateDirectionParam(31, 1001, 0, Factory::DirectionType::Pastelia));
    int finished = 0;
    director->SetOnFinish([&finished] { ++finished; });
    ASSERT_TRUE(wheel->IsControllable());
    // Angles run clockwise from straight above the centre: this press is at 0 degrees and the next
    // move, to the right of the centre, at 90.
    wheel->Press({500.0f, 600.0f});
    wheel->Move({600.0f, 500.0f});
    EXPECT_TRUE(wheel->IsControllable());
    // The point lies almost straight below the centre. The 0.01 to the right keeps it just under
    // 180 degrees, at about 179.99, which already counts as the stop: the wheel locks while the
    // finish is still to come.
    wheel->Move({500.01f, 400.0f});
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(wheel->IsControllable());
    // This would be 270 degrees, but the locked wheel ignores it and stays at exactly 180.
    wheel->Move({400.0f, 500.0f});
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 180.0f);
    Frames(30, kStep);
    EXPECT_EQ(finished, 1);
    director->OnSkip(nullptr);
    EXPECT_EQ(finished, 1);
}

}  // namespace GachaDirectionTests
}  // namespace

/*
 * Tests the two pools of effects that ride on pieces: skill flares in ChainEffectManager and
 * overlays in ExtraEffectManager. The fixture gives both managers templates and roots; a test then
 * fills the pools with Start or Init, binds an effect to a piece with Play, and moves it with
 * UpdatePosition. Flares run out by the time passed to UpdatePosition, while overlays are released
 * by Stop. The checks read the pool lists directly, so they depend on free entries being bound in
 * list order.
 */
#include <gtest/gtest.h>

#include "EffectTemplates.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"
#include "puzzle/view/effects/EffectSkillPickUp.h"
#include "puzzle/view/effects/OneShotEffect.h"
#include "support/LogCapture.h"

namespace {

using namespace EffectTests;
using Overlay = ExtraEffectManager::EEffectType;

// Both emitters sit on children and start with AddBurst's defaults, so a lifetime other than 0.5 s
// seen later on a flare came from a level's settings.
std::shared_ptr<const Engine::Template> FlareTemplate() {
    return std::make_shared<const Engine::Template>("Flare", [](Engine::SceneObject& root) {
        auto* flare = root.AddComponent<EffectSkillPickUp>();
        flare->particleFlare1 = AddBurst(*Engine::SceneObject::Create("Flare1", root.GetTransform()));
        flare->particleFlare2 = AddBurst(*Engine::SceneObject::Create("Flare2", root.GetTransform()));
    });
}

// The emitter is on the root and is the only entry in effects, which is why the tests can read
// effects[0].
std::shared_ptr<const Engine::Template> OverlayTemplate(const char* name) {
    return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
        auto* overlay = root.AddComponent<OneShotEffect>();
        overlay->effects.push_back(AddBurst(root));
    });
}

// Supplies six flare levels, 0 to 5, and templates for two of the three overlay kinds. The
// diff-connected template is left unset on purpose for the tests that need a kind without one.
class PieceEffectsTest : public StageTests::StageFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the managers and scene objects used below
        // belong to the stage it prepares.
        StageTests::StageFixture::SetUp();
        chain.pickUpEffectPrefab = FlareTemplate();
        chain.effectRoot = Engine::SceneObject::Create("FlareRoot")->GetTransform();
        // Level n's flares live n + 1 seconds; level 2's first flare is switched off.
        for (int level = 0; level < 6; ++level) {
            auto* holder = Engine::SceneObject::Create("Level");
            ChainEffectManager::FlareContainer flares;
            auto* first = Engine::SceneObject::Create("flare1", holder->GetTransform());
            flares.flare1 = AddBurst(*first, static_cast<float>(level + 1));
            flares.flare2 = AddBurst(*Engine::SceneObject::Create("flare2", holder->GetTransform()),
                                     static_cast<float>(level + 1));
            first->SetActive(level != 2);
            chain.flareList.push_back(flares);
        }
        extra.highPointEffectPrefab = OverlayTemplate("HighPoint");
        extra.inducedExplodeEffectPrefab = OverlayTemplate("Induced");
        extra.effectRoot = Engine::SceneObject::Create("OverlayRoot")->GetTransform();
    }

    // The piece is a scene object of its own, so it adds one to what Objects() returns.
    static Engine::Transform* Piece(float x) {
        Engine::Transform* piece = Engine::SceneObject::Create("piece")->GetTransform();
        piece->SetPosition({x, 0, 0});
        return piece;
    }
    static size_t Objects() { return Engine::SceneObject::AllLoaded(true).size(); }
    // Counts the entries that have a piece. Free entries stay in the list, so this can be lower
    // than the list's size.
    static int Bound(const std::vector<ExtraEffectManager::OneShotEffectContainer>& list) {
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const auto& c) { return c.parent; }));
    }

    ChainEffectManager& chain = ChainEffectManager::Instance();
    ExtraEffectManager& extra = ExtraEffectManager::Instance();
};

TEST_F(PieceEffectsTest, TheBoardStartsWithOneFlarePerPieceAndHalfThatOfEachOverlayKind) {
    chain.Start();
    // One flare for each of 65 pieces. The overlay pools below hold half of that rounded down, 65
    // / 2 = 32.
    EXPECT_EQ(chain.pickupSkillEffectList.size(), 65u);
    struct Case {
        int32_t mask;
        size_t high, induced, diff;
    };
    // The mask has one bit per overlay kind: 3 asks for high-point and induced, 4 for
    // diff-connected, which stays empty for want of a template.
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, 32, 32, 0}, Case{4, 0, 0, 0}}) {
        ExtraEffectManager& fresh = Engine::Session::Current().Get<ExtraEffectManager>();
        // The lists are emptied before Init, so that a count belongs to this mask and not to the
        // one before.
        fresh.OnDestroy();
        fresh.Init(c.mask);
        EXPECT_EQ(fresh.highPointEffectList.size(), c.high) << c.mask;
        EXPECT_EQ(fresh.inducedExplodeEffectList.size(), c.induced) << c.mask;
        EXPECT_EQ(fresh.diffConnectedEffectList.size(), c.diff) << c.mask << ": no template";
    }
    // With a single piece the halving gives 1 / 2 = 0, so even a mask that asks for two kinds
    // makes no overlays.
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCreateBlockNum(1);
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetCachedBlockNum(0);
    extra.OnDestroy();
    extra.Init(3);
    EXPECT_TRUE(extra.highPointEffectList.empty()) << "fewer than two pieces make none";
}

TEST_F(PieceEffectsTest, TwoFlaresOnOnePieceShareAnEffectWhoseLifeGrowsOnlyWhenLonger) {
    chain.Start();
    Engine::Transform* piece = Piece(10);
    chain.Play(piece, 1);  // 2 s
    EffectSkillPickUp* flare = chain.pickupSkillEffectList[0].effect;
    EXPECT_EQ(chain.pickupSkillEffectList[0].parent.Get(), piece);
    EXPECT_FLOAT_EQ(flare->lifetime, 2.0f);
    Frames(30);
    // Thirty frames have passed, but life is only taken off here, by one frame's delta: 0.5 / 30,
    // or 1/60 s. Frames without this call cost the flare nothing.
    chain.UpdatePosition(FrameTime::Current().delta);
    EXPECT_FLOAT_EQ(flare->GetTransform()->Position().x, 10.0f);
    EXPECT_NEAR(flare->lifetime, 2.0f - 0.5f / 30.0f, 1e-4f);
    // About 1.98 s remain, so a 1 s flare must not cut the effect short; the 4 s one below does
    // replace the time left.
    chain.Play(piece, 0);  // 1 s: shorter than what remains
    EXPECT_NEAR(flare->lifetime, 2.0f - 0.5f / 30.0f, 1e-4f);
    chain.Play(piece, 3);  // 4 s
    EXPECT_FLOAT_EQ(flare->lifetime, 4.0f);
    EXPECT_EQ(flare->particleFlare1->Main().startLifetime.max, 4.0f) << "the level's look";
    EXPECT_EQ(chain.pickupSkillEffectList.size(), 65u) << "the same effect";
    // The next entry is still free, which shows that the later plays found the piece's existing
    // effect instead of binding another.
    EXPECT_EQ(chain.pickupSkillEffectList[1].parent.Get(), nullptr);
}

TEST_F(PieceEffectsTest, AFlareFollowsItsPieceUntilItsLifeRunsOut) {
    chain.Start();
    Engine::Transform* piece = Piece(0);
    chain.Play(piece, 0);
    EffectSkillPickUp* flare = chain.pickupSkillEffectList[0].effect;
    // Level 0 lives 1 s, so after 59 steps of 1/60 s the flare is still alive, standing where the
    // piece was last put, at 58.
    for (int frame = 0; frame < 59; ++frame) {
        piece->SetPosition({static_cast<float>(frame), 0, 0});
        Frames(1);
        chain.UpdatePosition(FrameTime::Current().delta);
    }
    EXPECT_FLOAT_EQ(flare->GetTransform()->Position().x, 58.0f);
    EXPECT_TRUE(flare->GetSceneObject()->ActiveSelf());
    // Three more steps make 62/60 s. Going past the end by more than one step keeps rounding in
    // the summed deltas from deciding the result, and the life is held at exactly 0.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        chain.UpdatePosition(FrameTime::Current().delta);
    }
    EXPECT_FALSE(flare->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(flare->lifetime, 0.0f);
}

TEST_F(PieceEffectsTest, AnInactiveFirstFlareEmitsOnlyTheSecond) {
    chain.Start();
    // Level 2's first flare object is inactive, so its slot must stay dark, while level 1 lights
    // both and serves as the comparison.
    chain.Play(Piece(0), 2);
    chain.Play(Piece(5), 1);
    const EffectSkillPickUp* dim = chain.pickupSkillEffectList[0].effect;
    const EffectSkillPickUp* lit = chain.pickupSkillEffectList[1].effect;
    // No frame runs between Play and these reads, so the counted particle is emitted by Play
    // itself; it is 1, not the 6 of AddBurst's burst.
    EXPECT_EQ(dim->particleFlare1->EmittedCount(), 0u);
    EXPECT_EQ(dim->particleFlare2->EmittedCount(), 1u);
    EXPECT_EQ(lit->particleFlare1->EmittedCount(), 1u);
    EXPECT_EQ(lit->particleFlare2->EmittedCount(), 1u);
}

TEST_F(PieceEffectsTest, AFlareForALevelWithoutFlaresIsBoundAndSaysSo) {
    TestSupport::LogCapture log;
    chain.Start();
    // flareList has entries 0 to 5, so 6 is one past the end. The call must log one error and
    // leave no flare that is both active and alive.
    chain.Play(Piece(0), 6);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(chain.pickupSkillEffectList[0].effect->GetSceneObject()->ActiveSelf() &&
                 chain.pickupSkillEffectList[0].effect->lifetime > 0.0f);
}

TEST_F(PieceEffectsTest, TheThirtyThirdOverlayIsMadeAndStaysFreeAfterItsStop) {
    extra.Init(static_cast<int32_t>(Overlay::HighPoint));
    std::vector<Engine::Transform*> pieces;
    for (int i = 0; i < 33; ++i) {
        pieces.push_back(Piece(static_cast<float>(i)));
        // Init made 32, so the last pass finds none free and the pool grows by one instead of
        // dropping the request.
        extra.Play(pieces.back(), Overlay::HighPoint);
    }
    EXPECT_EQ(extra.highPointEffectList.size(), 33u);
    EXPECT_EQ(Bound(extra.highPointEffectList), 33);
    extra.Stop(pieces.back(), Overlay::HighPoint);
    EXPECT_EQ(extra.highPointEffectList.size(), 33u);
    EXPECT_EQ(Bound(extra.highPointEffectList), 32);
    // Entry 32 belonged to the last piece. Stop clears the binding and halts the particles but
    // keeps the entry for reuse.
    EXPECT_FALSE(extra.highPointEffectList[32].effect->effects[0]->IsPlaying());
    pieces[3]->SetPosition({-70, 5, 0});
    extra.UpdatePosition();
    EXPECT_FLOAT_EQ(extra.highPointEffectList[3].effect->GetTransform()->Position().x, -70.0f);
}

TEST_F(PieceEffectsTest, AStopWithoutAnOverlayOrAPlayWithoutATemplateMakesNothing) {
    extra.Init(static_cast<int32_t>(Overlay::HighPoint) | static_cast<int32_t>(Overlay::DiffConnexted));
    // Counted after Init, so the overlays made in advance are already in the number and only later
    // additions show.
    const size_t before = Objects();
    Engine::Transform* piece = Piece(0);
    extra.StopHighPoint(piece);
    extra.StopInducedExplode(piece);
    extra.PlayDiffConnected(piece);
    EXPECT_EQ(Objects(), before + 1) << "only the piece";
    EXPECT_TRUE(extra.diffConnectedEffectList.empty());
    extra.PlayInducedExplode(piece);
    EXPECT_EQ(extra.inducedExplodeEffectList.size(), 1u) << "none were made at Init, so one is made now";
    EXPECT_TRUE(extra.inducedExplodeEffectList[0].effect->effects[0]->IsPlaying());
}

TEST_F(PieceEffectsTest, DestroyingThePoolsTakesEveryEffect) {
    // The fixture's roots and level holders are already counted here, so destroying the pools must
    // leave those in place.
    const size_t bare = Objects();
    chain.Start();
    extra.Init(3);
    chain.OnDestroy();
    extra.OnDestroy();
    // The frame lets the destroyed objects leave the scene before they are counted.
    Frames(1);
    EXPECT_EQ(Objects(), bare);
    EXPECT_TRUE(chain.pickupSkillEffectList.empty());
    EXPECT_TRUE(extra.inducedExplodeEffectList.empty());
}

}  // namespace

/*
 * Drives a real EffectManager frame by frame and checks its queues, object counts, sounds and
 * transforms. Init fills the pools and sets up a shared emitter for the normal explosion kinds.
 * After that, explosion requests wait in a queue of positions, spheres and pop-ups leave a pool
 * and come back to it, and one-shot effects are created and later destroyed. Timed behaviour
 * advances as Frames runs, at sixty frames to the second, so the frame counts are chosen to fall
 * just before or after a deadline. Several tests compare the number of scene objects, so an object
 * created or left over shows up even where no queue reveals it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EffectTemplates.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "support/LogCapture.h"

namespace {

using namespace EffectTests;
using Sound = Brevant::Define::SoundDefine;
using Kind = Brevant::Scenes::Puzzle::SkillDefine::ESkillType;
using Com = EffectManager::SkillComponentType;

class EffectManagerTest : public StageTests::StageFixture {
protected:
    // The manager is made but not initialised. Tests call Init themselves, which lets one of them
    // count the scene's objects beforehand. The screen size is set first because Init fits the
    // skill layer to it, and 750x1334 is a size at which that layer stays at its plain depth.
    void SetUp() override {
        StageTests::StageFixture::SetUp();
        Engine::Screen::SetSize(750, 1334);
        effects = MakeEffectManager(*Engine::SceneObject::Create("EffectManager"));
    }

    void Explode(E_Effect kind, float x) { effects->CreateEffect(kind, {x, 0, 0}, nullptr, false, nullptr); }
    // Dereferences the lookup without a check, so the kind must have an explosion entry.
    // FindExplosion gives null for a kind that has none, as the mission test shows.
    Engine::ParticleEmitter& Particle(E_Effect kind) { return *effects->FindExplosion(kind)->effect; }
    // Counts how often a preset was requested since the fixture began recording, so a test can
    // tell one sound from a repeated one.
    int Sounds(Sound::MainPuzzle preset) const {
        return static_cast<int>(std::count(presets.begin(), presets.end(), preset));
    }
    // Pooled objects at rest are part of this total. The sphere cap test depends on that: 45
    // spheres go back to rest there and the count drops by the one destroyed sphere alone.
    static size_t Objects() { return Engine::SceneObject::AllLoaded(true).size(); }

    EffectManager* effects = nullptr;
};

// Pool sizes are what later tests do their sums with: 20 for the sphere pools and 5 for the
// pop-ups.
TEST_F(EffectManagerTest, InitFillsThePoolsAndEntersTheExplosionsInOrder) {
    effects->Init();
    EXPECT_EQ(effects->_lightSphereEfxQueue.Count(), 20u);
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), 20u);
    EXPECT_EQ(effects->_lightSphereMacaronBonusEfxQueue.Count(), 20u);
    EXPECT_EQ(effects->_scoreEfxQueue.Count(), 5u);
    std::vector<E_Effect> kinds;
    // Collected by iterating, so the comparison below fixes the order of the entries as well as
    // their presence.
    for (const auto& entry : effects->ExplosionDict) {
        kinds.push_back(entry.first);
    }
    EXPECT_EQ(kinds, (std::vector<E_Effect>{E_Effect::eExplosion_Normal, E_Effect::eExplosion_Normal2,
                                            E_Effect::eExplosion_Normal3, E_Effect::eExplosion_Normal4,
                                            E_Effect::eExplosion_Normal5}));
    EXPECT_TRUE(effects->CoinEffectData.effect) << "the coin's particle system lies on a child";
    EXPECT_EQ(effects->CoinEffectData.effectTrans->Parent(), effects->_topLayerEfxParent.Get());
    EXPECT_EQ(effects->_scoreEfxQueue.Front()->GetTransform()->Parent(), effects->_scoreLayerParent.Get());
}

// Requests of one kind share a single emitter, so they cannot all play at once. They are queued
// and one position is taken per frame, first in, first out.
TEST_F(EffectManagerTest, TenExplosionsOfOneKindPlayOverTenFramesOldestFirst) {
    effects->Init();
    for (int i = 0; i < 10; ++i) {
        Explode(E_Effect::eExplosion_Normal, static_cast<float>(i));
    }
    // Queued last, behind ten requests of another kind, yet expected in the first frame. This
    // shows that the kinds have separate queues and do not hold each other up.
    Explode(E_Effect::eExplosion_Normal3, 50.0f);
    Engine::Transform* normal = effects->FindExplosion(E_Effect::eExplosion_Normal)->effectTrans;
    Engine::Transform* third = effects->FindExplosion(E_Effect::eExplosion_Normal3)->effectTrans;
    // After the frame numbered 0 the emitter stands at x = 0 with 9 positions waiting; after the
    // frame numbered 9 it stands at x = 9 with none.
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(normal->Position().x, static_cast<float>(frame)) << "frame " << frame;
        EXPECT_EQ(effects->FindExplosion(E_Effect::eExplosion_Normal)->posQueue.Count(),
                  static_cast<size_t>(9 - frame));
        if (frame == 0) {
            EXPECT_FLOAT_EQ(third->Position().x, 50.0f) << "another kind plays in the same frame";
        }
    }
    // Ten bursts of 8 particles make 80. Moving the emitter to the next position must therefore
    // neither clear nor restart what it has already emitted.
    Frames(1);
    EXPECT_EQ(Particle(E_Effect::eExplosion_Normal).ParticleCount(), 10u * 8u)
        << "each position fires its own burst while the earlier ones live on";
}

// Brackets the delay between 20 frames (0.33 s) and 32 frames (0.53 s). Sound and position are
// checked on both sides, so neither may run ahead of the other.
TEST_F(EffectManagerTest, ACoinSoundsAndPlaysOnlyAfterItsDelay) {
    effects->Init();
    effects->CreateEffect(E_Effect::eCoinGet, {7, 8, 0}, nullptr, false, nullptr);
    Frames(20);  // a third of a second
    EXPECT_EQ(Sounds(Sound::MainPuzzle::SeComaGold), 0);
    EXPECT_NE(effects->CoinEffectData.effectTrans->Position().x, 7.0f);
    Frames(12);
    EXPECT_EQ(Sounds(Sound::MainPuzzle::SeComaGold), 1);
    EXPECT_FLOAT_EQ(effects->CoinEffectData.effectTrans->Position().x, 7.0f);
}

// The lifetime is the sum of the particle systems' times, 0.25 + 0.5 = 0.75 s, not the longest of
// them. An object destroyed after 0.5 s would fail the check at 40 frames.
TEST_F(EffectManagerTest, OneShotEffectsLiveTheSumOfTheirActiveParticleLifetimes) {
    effects->Init();
    struct Case {
        E_Effect kind;
        float scale;
    };
    // The scale differs by kind: the random pickup is enlarged three times while the other three
    // keep 1. Each request must add exactly one entry to the list, which is why the newest entry
    // can be taken as the object just made.
    for (const Case c : {Case{E_Effect::eExplosion_LastBonus, 1.0f}, Case{E_Effect::eBomcCreate, 1.0f},
                         Case{E_Effect::eSkillRandomPickup, 3.0f}, Case{E_Effect::eSkillWatering, 1.0f}}) {
        const size_t before = effects->effectObjectList.size();
        effects->CreateEffect(c.kind, {1, 2, 0}, nullptr, false, nullptr);
        ASSERT_EQ(effects->effectObjectList.size(), before + 1) << static_cast<int>(c.kind);
        Engine::SceneObject* made = effects->effectObjectList.back().Get();
        EXPECT_FLOAT_EQ(made->GetTransform()->LocalScale().x, c.scale) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(made->GetTransform()->Position().y, 2.0f);
    }
    Frames(40);  // 0.67 s
    EXPECT_TRUE(effects->effectObjectList.back());
    Frames(10);  // 0.83 s: past 0.25 + 0.5
    // Entries stay in the list after their object is destroyed and then test false, so the loop
    // looks for dead references, not for an empty list.
    for (const auto& made : effects->effectObjectList) {
        // The coin's object belongs to Init and is reused, so it has to outlive the one-shot
        // effects and is left out of the check.
        if (made.Get() != effects->CoinEffectData.effectTrans->GetSceneObject()) {
            EXPECT_FALSE(made) << "gone after its particles";
        }
    }
}

// The fourth argument of CreateEffect marks an erase made by a skill. With an extra delete effect
// set, such a request creates that effect instead of joining the explosion queue, while a plain
// erase still queues.
TEST_F(EffectManagerTest, ASkillsOwnDeleteEffectStandsInForTheExplosionOfASkillErase) {
    effects->Init();
    const auto skillDelete = OneShotTemplate("SkillDelete");
    Brevant::Scenes::Puzzle::AppData::SetExtraDeleteEfx(skillDelete.get());
    effects->CreateEffect(E_Effect::eExplosion_Normal, {4, 0, 0}, nullptr, true, nullptr);
    effects->CreateEffect(E_Effect::eExplosion_Normal, {5, 0, 0}, nullptr, false, nullptr);
    // Checked before any frame runs, since the next frame would take the plain erase's position
    // off the queue.
    EXPECT_EQ(effects->FindExplosion(E_Effect::eExplosion_Normal)->posQueue.Count(), 1u)
        << "only the plain erase";
    Engine::SceneObject* made = Engine::SceneObject::Find("SkillDelete");
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->GetTransform()->Position().x, 4.0f);
    EXPECT_EQ(made->GetTransform()->Parent(), effects->_efxParent.Get());
    Frames(3);
    EXPECT_EQ(Engine::SceneObject::Find("SkillDelete", true), nullptr) << "finished and destroyed";
}

// Two sphere kinds that must return to different pools fly together. Were both handed to one pool,
// that pool would hold 21 and the other 19, though the total would look right.
TEST_F(EffectManagerTest, SpheresComeFromTheirPoolAndGoBackToIt) {
    effects->Init();
    // The second centre kind draws from the same pool as the first one, which the cap test uses.
    effects->CreateEffect(E_Effect::eLightSphereCenter2, {0, 0, 0}, {10, 0, 0}, 0.1f, 0.0f);
    effects->CreateEffect(E_Effect::eLightSphereMacaronBonus, {0, 0, 0}, {10, 0, 0}, 0.1f, 0.0f);
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), 19u);
    EXPECT_EQ(effects->_lightSphereMacaronBonusEfxQueue.Count(), 19u);
    // Ten frames are about 0.17 s, enough for the 0.1 s flight to end and the spheres to be handed
    // back.
    Frames(10);
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), 20u);
    EXPECT_EQ(effects->_lightSphereMacaronBonusEfxQueue.Count(), 20u) << "never to the centre pool";
    EXPECT_EQ(effects->_lightSphereEfxQueue.Count(), 20u);
}

// An empty pool does not refuse a request: a new sphere is made. The limit applies on return,
// where the pool accepts spheres until it holds 45 and the next one is destroyed.
TEST_F(EffectManagerTest, ASphereMadeForAnEmptyPoolReturnsToItUpToTheCap) {
    effects->Init();
    // 46 at once: the pool's 20 and 26 new ones.
    for (int i = 0; i < 46; ++i) {
        effects->CreateEffect(E_Effect::eLightSphereCenter, {0, 0, 0}, {10, 0, 0}, 0.1f, 0.0f);
    }
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), 0u);
    // Taken with all 46 in flight, so the later difference measures what returning destroys and
    // not what was created.
    const size_t withAll = Objects();
    Frames(10);
    EXPECT_EQ(effects->_lightSphereCenterEfxQueue.Count(), 45u) << "the 46th is destroyed";
    EXPECT_EQ(Objects(), withAll - 3) << "the sphere and its two looks";
}

// The pool of 5 serves the first requests and 11 more pop-ups are made. When all 16 come back, 15
// are kept, so the pool may grow to three times its initial size but no further.
TEST_F(EffectManagerTest, PopupsAreCappedAtFifteenOnReturn) {
    effects->Init();
    ScoreConductor::stAdditionalScoreParam param;
    for (int i = 0; i < 16; ++i) {
        effects->CreateScoreEffect(E_Effect::eScore, param, 1, 30, 30);
    }
    EXPECT_EQ(effects->_scoreEfxQueue.Count(), 0u);
    Frames(40);
    EXPECT_EQ(effects->_scoreEfxQueue.Count(), 15u);
}

TEST_F(EffectManagerTest, AReusedPopupStartsFromItsSavedParametersWithTheRecordsTexts) {
    effects->Init();
    // The front of the queue is the pop-up the next request will take, so the pointer is fetched
    // before the request and stays usable for checking it afterwards.
    EffectScore* first = effects->_scoreEfxQueue.Front();
    // Stands for a value left by an earlier play. Reuse has to put it back to 0, or the animation
    // would start from the previous pop-up's state.
    first->animator->SetFloat("lift", 3.0f);
    ScoreConductor::stAdditionalScoreParam param;
    param.delCount = 9;
    param.chainBonus = 1234;
    // The 2 selects the entry of the materials list and 55 becomes the score text's size. The
    // bonus 1234 is written with a plus sign and a thousands separator.
    effects->CreateScoreEffect(E_Effect::eScore, param, 2, 44, 55);
    EXPECT_FLOAT_EQ(first->animator->GetFloat("lift"), 0.0f);
    EXPECT_EQ(first->_chainValueText->Text(), "9");
    EXPECT_EQ(first->_scoreText->Text(), "+1,234");
    EXPECT_EQ(first->_scoreText->Style().size, 55);
    EXPECT_EQ(first->_scoreText->SharedMaterial(), first->materials[2]);
}

// In this mode the macaron kinds get no explosion entry, so the request must cope with a null
// lookup and still play its sound.
TEST_F(EffectManagerTest, AMacaronHitInAMissionStagePlaysOnlyItsSound) {
    effects->Init();
    effects->InitEventExplosion(Brevant::Define::GameDefine::GameMode::Mission);
    const size_t before = Objects();
    effects->CreateEffect(E_Effect::macaronHit, {1, 1, 0}, nullptr, false, nullptr);
    effects->CreateEffect(E_Effect::macaronExplosion, {1, 1, 0}, nullptr, false, nullptr);
    Frames(2);
    EXPECT_EQ(Sounds(Sound::MainPuzzle::SeMacaronDamage), 1);
    EXPECT_EQ(Sounds(Sound::MainPuzzle::SeMacaronGet), 1);
    EXPECT_EQ(effects->FindExplosion(E_Effect::macaronHit), nullptr);
    EXPECT_EQ(Objects(), before);
}

TEST_F(EffectManagerTest, KindsOutsideTheTemplatesAndUnplayedKindsDoNothing) {
    effects->Init();
    TestSupport::LogCapture log;
    const size_t before = Objects();
    // Values on both sides of the range and a gap at 22 go through all five entry points, because
    // each one takes a kind from its caller and has to check it before using it as an index.
    for (const int kind : {22, -1, 100}) {
        const auto odd = static_cast<E_Effect>(kind);
        effects->CreateEffect(odd, {0, 0, 0}, nullptr, false, nullptr);
        effects->CreateEffect(odd, {0, 0, 0}, {1, 1, 0}, 1.0f, 0.0f);
        effects->CreateScoreEffect(odd, {}, 0, 10, 10);
        effects->CreateMiniBlockEffect(odd, nullptr, {}, {}, 0.0f, 1.0f);
        effects->CreateSKillBootEffect(odd, Com::EffectSkillBasic, {}, 1, nullptr);
    }
    EXPECT_TRUE(log.Errors().empty()) << "refused without a word, as the range test does";
    // These are valid kinds sent to an entry point that does not play them. Of the eight calls
    // from here on, exactly three log the unsupported-type error; the others return silently, and
    // none creates an object.
    for (const E_Effect kind : {E_Effect::eExplosion_Fever, E_Effect::eHighScoreAppear,
                                E_Effect::eCausingApear, E_Effect::eSKillBoot, E_Effect::eScore}) {
        effects->CreateEffect(kind, {0, 0, 0}, nullptr, false, nullptr);
    }
    effects->CreateEffect(E_Effect::eCoinGet, {0, 0, 0}, {1, 1, 0}, 1.0f, 0.0f);
    effects->CreateScoreEffect(E_Effect::eLightSphere, {}, 0, 10, 10);
    effects->CreateMiniBlockEffect(E_Effect::eScore, nullptr, {}, {}, 0.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(Objects(), before);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>(3, "未対応のエフェクトタイプです")));
}

// The boot callback carries the skill's action, so it must run even when there is no effect to
// show, or the skill would never act. PlaySpecialSkill differs: it returns false and leaves the
// callback uncalled, so its caller has to look at the result.
TEST_F(EffectManagerTest, ASkillBootBeforeItsEffectsHaveLoadedActsAtOnce) {
    effects->Init();
    int acted = 0;
    effects->CreateSKillBootEffect(E_Effect::eSKillBoot, Com::EffectSkillEssany, {}, 3, [&] { ++acted; });
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(effects->PlaySpecialSkill(Com::EffectSkillBasic, 1, [&] { ++acted; }));
    EXPECT_EQ(acted, 1);
}

TEST_F(EffectManagerTest, EachSkillTypeBootsItsEffectClass) {
    TestSupport::LogCapture log;
    const std::pair<Kind, Com> cases[] = {
        {Kind::eDelete, Com::EffectSkillBasic},
        {Kind::eTypeChange, Com::EffectSkillBasic},
        {Kind::eToBombRandom, Com::EffectSkillBasic},
        {Kind::eBombToSupplyTarget, Com::EffectSkillEssany},
        {Kind::ePhysicsStop, Com::EffectSkillEssany},
        {Kind::eReCollect, Com::EffectSkillBasic},
        {Kind::eEraseLeader, Com::EffectSkillEssany},
        {Kind::eEasyBombCreate, Com::EffectSkillEssany},
        {Kind::eEasyChain, Com::EffectSkillEssany},
        {Kind::eForceGrouping, Com::EffectSkillBasic},
        {Kind::eCausingExplosion, Com::EffectSkillEssany},
        {Kind::eAddCausingExpAttr, Com::EffectSkillBasic},
        {Kind::eRandomPointRange, Com::EffectSkillBasic},
        {Kind::eChangeToMostType, Com::EffectSkillBasic},
        {Kind::eDeleteMostType, Com::EffectSkillBasic},
        {Kind::eChangeMostTypeTarget, Com::EffectSkillBasic},
        {Kind::eEraseLeadeDistraction, Com::EffectSkillEssany},
    };
    for (const auto& [kind, com] : cases) {
        EXPECT_EQ(EffectManager::GetSkillComponentType(kind), com) << static_cast<int>(kind);
    }
    EXPECT_TRUE(log.Errors().empty());
    // A type without an entry falls back to the basic class and logs one error. The log is checked
    // as empty just before, which ties the error to this call.
    EXPECT_EQ(EffectManager::GetSkillComponentType(Kind::eTimerGain), Com::EffectSkillBasic);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"スキルタイプが異常"});
}

// The depth follows the screen's height-to-width ratio relative to 750x1334. For 1080x2160 that is
// 2.0 / 1.7787 = 1.1244, and -100 times this gives -112.44. The wider 1536x2048 has a smaller
// ratio but stays at -100, so the layer is never brought nearer than that.
TEST_F(EffectManagerTest, ATallScreenPushesTheSkillLayerBackAndShowsTheBelts) {
    struct Case {
        int width, height;
        float z;
        bool support;
    };
    for (const Case c : {Case{1080, 2160, -112.44f, true}, Case{750, 1334, -100.0f, false},
                         Case{1536, 2048, -100.0f, false}}) {
        Engine::Screen::SetSize(c.width, c.height);
        // A new manager per case, made after the size is set, keeps one case's layer position from
        // carrying over into the next.
        EffectManager* fitted = MakeEffectManager(*Engine::SceneObject::Create("Fitted"));
        fitted->Init();
        EXPECT_NEAR(fitted->_skillLayerParent->LocalPosition().z, c.z, 0.01f) << c.width << "x" << c.height;
        EXPECT_EQ(fitted->isSkillViewSupport, c.support) << c.width << "x" << c.height;
    }
}

// Needs no Init: showing and hiding use just the banner canvas and its text, which are assigned
// here by hand.
TEST_F(EffectManagerTest, TheSkillNameBannerShowsAndHides) {
    auto* banner = Engine::SceneObject::Create("Banner")->AddComponent<Engine::Canvas>();
    auto* name =
        Engine::SceneObject::Create("Name", banner->GetTransform())->AddComponent<Engine::TextWidget>();
    effects->objSkillNameBlock = banner;
    effects->textSKillName = name;
    effects->DisplaySkillName("Starfall");
    EXPECT_TRUE(banner->Enabled());
    EXPECT_EQ(name->Text(), "Starfall");
    effects->HideSkillName();
    EXPECT_FALSE(banner->Enabled());
}

TEST_F(EffectManagerTest, DisposeTakesEveryEffectObjectAndTheSkillExtrasAndNoFlightCallsBack) {
    using Brevant::Scenes::Puzzle::AppData;
    // Counted before Init, so returning to this number means the pools are gone as well as the
    // effects in play.
    const size_t bare = Objects();
    effects->Init();
    const auto extra = OneShotTemplate("Extra");
    AppData::SetExtraPickupEfx(extra.get());
    AppData::SetExtraDeleteEfx(extra.get());
    AppData::SetExtraSprite(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 4, 4}));
    effects->CreateEffect(E_Effect::eLightSphere, {0, 0, 0}, {100, 0, 0}, 1.0f, 0.0f);
    effects->CreateScoreEffect(E_Effect::eScore, {}, 0, 10, 10);
    effects->CreateEffect(E_Effect::eBomcCreate, {0, 0, 0}, nullptr, false, nullptr);
    // Five frames leave the sphere early in its one-second flight, so Dispose meets an effect that
    // still has an arrival to report.
    Frames(5);
    const size_t gauges = static_cast<size_t>(Sounds(Sound::MainPuzzle::SeComaGauge));
    effects->Dispose();
    // 80 frames are 1.33 s, past the moment the sphere would have landed. A callback that survived
    // Dispose would play the gauge sound or put an object back into an emptied queue.
    Frames(80);
    EXPECT_EQ(Objects(), bare);
    EXPECT_EQ(static_cast<size_t>(Sounds(Sound::MainPuzzle::SeComaGauge)), gauges) << "no sphere arrives";
    EXPECT_EQ(effects->_lightSphereEfxQueue.Count(), 0u) << "nothing handed back";
    EXPECT_EQ(effects->_scoreEfxQueue.Count(), 0u);
    EXPECT_TRUE(effects->ExplosionDict.empty());
    EXPECT_EQ(AppData::ExtraPickupEfx(), nullptr);
    EXPECT_EQ(AppData::ExtraDeleteEfx(), nullptr);
    EXPECT_EQ(AppData::ExtraSprite(), nullptr);
}

// The play's steady work: explosions, coins, spheres and pop-ups all come from what Init made.
TEST_F(EffectManagerTest, APlayMakesNoObjectAfterInit) {
    effects->Init();
    const size_t afterInit = Objects();
    // Starts at the count after Init and can only rise, so the final comparison fails if even one
    // frame of the 240 held an extra object, including one destroyed again before the end.
    size_t most = afterInit;
    for (int frame = 0; frame < 240; ++frame) {
        RequestBusyFrame(*effects, frame);
        Frames(1);
        most = std::max(most, Objects());
    }
    EXPECT_EQ(most, afterInit);
}

}  // namespace

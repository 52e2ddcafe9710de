/*
 * Checks the small effects of the puzzle screen one at a time: flying light spheres, score
 * pop-ups, disappearing blocks, coins and items. Each test makes an effect, initialises it and
 * steps frames, some with a chosen length so that positions can be worked out by hand. Spheres,
 * pop-ups, coins and disappearing blocks report their end through the callback given to Init, and
 * the tests count those calls. They differ in what is left: spheres and pop-ups stay active for
 * reuse, coins and blocks are deactivated, and an item with a life is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EffectTemplates.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/view/effects/EffectBlockDessapear.h"
#include "puzzle/view/effects/EffectCoin.h"
#include "puzzle/view/effects/EffectItem.h"
#include "support/LogCapture.h"

namespace {

using namespace EffectTests;
using Sound = Brevant::Define::SoundDefine;
using Show = ScoreConductor::EffectShowType;
using Bomb = BlockItem::E_BombType;

class EffectComponentsTest : public StageTests::StageFixture {
protected:
    // Each call instantiates a new sphere, so no flight or look carries over from an earlier one.
    EffectLightSphere* Sphere() {
        Engine::SceneObject* made = SphereTemplate("Sphere")->Instantiate();
        return made->GetComponent<EffectLightSphere>();
    }
    EffectScore* Popup() { return ScoreTemplate()->Instantiate()->GetComponent<EffectScore>(); }
    static Engine::WorldText& Text(Engine::Ref<Engine::WorldText>& text) { return *text; }
    // Counts how often the gauge sound was requested in the test so far; the cast gives a plain
    // int to compare with.
    int gaugeSounds() const {
        return static_cast<int>(std::count(presets.begin(), presets.end(), Sound::MainPuzzle::SeComaGauge));
    }
};

TEST_F(EffectComponentsTest, ASphereEasesOutKeepsItsDepthAndEndsOnTheFirstFrameWithinFiveUnits) {
    EffectLightSphere* sphere = Sphere();
    int handedBack = 0;
    sphere->Init(nullptr, E_Effect::eLightSphere, 1.0f, {0, 0, 0}, {100, 0, 0}, [&](EffectLightSphere* done) {
        EXPECT_EQ(done, sphere);
        ++handedBack;
    });
    EXPECT_TRUE(sphere->lightEffect1->IsPlaying()) << "the first look for kind 6";
    EXPECT_FALSE(sphere->lightEffect2->IsPlaying());
    Frames(1, 0.5f);
    // The flight eases out by a cube: halfway through the time it has covered 1 - 0.5 * 0.5 * 0.5
    // = 0.875 of the 100 units.
    EXPECT_NEAR(sphere->GetTransform()->Position().x, 87.5f, 1e-3f);
    EXPECT_EQ(handedBack, 0);
    Frames(1, 0.125f);  // 0.625 s: at 94.7, not yet within 5
    EXPECT_EQ(handedBack, 0);
    // At 0.635 s the remaining part is 0.365 cubed, about 0.049, so the sphere is 4.9 units from
    // its goal and ends early, well before its full second.
    Frames(1, 0.01f);  // 0.635 s: at 95.1
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(gaugeSounds(), 1);
    EXPECT_FALSE(sphere->IsFlying());
    EXPECT_TRUE(sphere->GetSceneObject()->ActiveSelf()) << "a sphere stays active for its pool";
    EXPECT_FALSE(sphere->lightEffect1->IsPlaying());
    // Further frames show that a finished sphere neither flies on nor calls back again.
    Frames(3);
    EXPECT_EQ(handedBack, 1) << "handed back once";
}

TEST_F(EffectComponentsTest, ASphereFliesAtItsStartDepthAndTheDepthCountsInTheEarlyEnd) {
    EffectLightSphere* sphere = Sphere();
    int handedBack = 0;
    // The goal lies 4 units deeper: the sphere can never come within 4 units, and ends on arrival.
    sphere->eraseDistanceThreshold = 4.0f;
    sphere->Init(nullptr, E_Effect::eLightSphere2, 1.0f, {0, 0, -10}, {100, 0, -14},
                 [&](EffectLightSphere*) { ++handedBack; });
    EXPECT_TRUE(sphere->lightEffect2->IsPlaying()) << "the second look for kind 17";
    // At 0.9 s the sphere is 0.1 short along x and 4 away in depth, about 4.001 in all and just
    // over the threshold. Measured without depth it would have ended here.
    Frames(1, 0.9f);
    EXPECT_FLOAT_EQ(sphere->GetTransform()->Position().z, -10.0f);
    EXPECT_EQ(handedBack, 0) << "99.9 along but 4 units apart in depth";
    // This completes the full second, so the flight ends by time although the distance never came
    // under the threshold.
    Frames(1, 0.1f);
    EXPECT_EQ(handedBack, 1);
}

// A kind that matches neither look is accepted: the flight starts with both emitters silent, and
// no completion callback is given.
TEST_F(EffectComponentsTest, ASphereKindWithoutALookPlaysNeither) {
    EffectLightSphere* sphere = Sphere();
    sphere->Init(nullptr, E_Effect::eScore, 1.0f, {0, 0, 0}, {10, 0, 0}, nullptr);
    EXPECT_FALSE(sphere->lightEffect1->IsPlaying());
    EXPECT_FALSE(sphere->lightEffect2->IsPlaying());
}

TEST_F(EffectComponentsTest, APopupShowsWhatItsRecordAsksFor) {
    // One row of the table: the inputs that decide what is shown, then the three parts expected to
    // be visible. The text names the row when an expectation fails.
    struct Case {
        const char* what;
        Show show;
        Bomb bomb;
        uint64_t bonus;
        bool icon, chain, score;
    };
    // The icon needs both a bomb other than the normal one and a show type that asks for it; the
    // score needs a bonus above zero as well. The last row combines two values by cast, and its
    // bomb has no icon because that combination does not ask for one.
    const Case cases[] = {
        {"default, time bomb", Show::Default, Bomb::eTime, 2500000, true, true, true},
        {"score alone", Show::Score, Bomb::eTime, 2500000, false, false, false},
        {"default, plain bomb", Show::Default, Bomb::eNormal, 10, false, true, true},
        {"default, no bonus", Show::Default, Bomb::eCoin, 0, true, true, false},
        {"count and score chain", static_cast<Show>(8 | 2), Bomb::eScore, 10, false, true, true},
    };
    for (const Case& c : cases) {
        // A new pop-up for each row keeps parts switched on by one row from showing in the next.
        EffectScore* popup = Popup();
        ScoreConductor::stAdditionalScoreParam param;
        param.ShowType = c.show;
        param.bombType = c.bomb;
        param.delCount = 12;
        popup->Init(param, nullptr);
        // The 3 is the level that selects the font and 40 is the text size; SetScore below gets
        // only a size, as the font is already chosen.
        popup->SetChain(param.delCount, 3, 40);
        popup->SetScore(c.bonus, 50);
        EXPECT_EQ(popup->spriteRenderBombIcon->Enabled(), c.icon) << c.what;
        EXPECT_EQ(popup->_chainText->Enabled(), c.chain) << c.what;
        EXPECT_EQ(popup->_chainValueText->Enabled(), c.chain) << c.what;
        EXPECT_EQ(popup->_scoreText->Enabled(), c.score) << c.what;
        // The sprite is chosen by the bomb type even when the renderer is off, so it is checked in
        // each row whatever the visibility.
        EXPECT_EQ(popup->spriteRenderBombIcon->GetSprite(),
                  popup->spriteBombIconSocre[static_cast<size_t>(c.bomb)])
            << c.what;
        EXPECT_EQ(popup->_scoreText->SharedMaterial(), popup->materials[3])
            << c.what << ": always the level's font";
        // Text, size and number font are checked only in rows that show the chain, because a
        // hidden text promises nothing about its content.
        if (c.chain) {
            EXPECT_EQ(popup->_chainValueText->Text(), "12") << c.what;
            EXPECT_EQ(popup->_chainValueText->Style().size, 40) << c.what;
            EXPECT_EQ(popup->_chainText->SharedMaterial(), popup->materialsNumber[3]) << c.what;
        }
        if (c.score) {
            EXPECT_EQ(popup->_scoreText->Style().size, 50) << c.what;
        }
    }
}

TEST_F(EffectComponentsTest, TheScoreIsGroupedByThreeWithCommas) {
    // The cases sit at the edges of grouping: 999 needs no comma, 1000 is the first to need one,
    // and the nine-digit value has a full group at the front.
    const std::pair<uint64_t, const char*> cases[] = {
        {1, "+1"}, {999, "+999"}, {1000, "+1,000"}, {2500000, "+2,500,000"}, {123456789, "+123,456,789"}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(EffectScore::FormatScore(value), shown);
    }
}

TEST_F(EffectComponentsTest, AReusedPopupShowsTheBombIconOnlyForBombs) {
    EffectScore* popup = Popup();
    ScoreConductor::stAdditionalScoreParam bomb;
    bomb.bombType = Bomb::eScore;
    popup->Init(bomb, nullptr);
    EXPECT_TRUE(popup->spriteRenderBombIcon->Enabled());
    // A default record carries no bomb, so initialising the same pop-up with it must switch off
    // the icon left on by the first Init.
    ScoreConductor::stAdditionalScoreParam plain;
    popup->Init(plain, nullptr);
    EXPECT_FALSE(popup->spriteRenderBombIcon->Enabled());
}

TEST_F(EffectComponentsTest, APopupFinishesOnceItsAnimationHasPlayedThroughAndStaysActive) {
    EffectScore* popup = Popup();
    int handedBack = 0;
    ScoreConductor::stAdditionalScoreParam param;
    param.position = {5, 6, 7};
    param.chainBonus = 100;
    popup->Init(param, [&](EffectScore*) { ++handedBack; });
    popup->SetChain(3, 0, 30);
    popup->SetScore(100, 30);
    EXPECT_EQ(popup->GetTransform()->Position().x, 5.0f);
    Frames(20);  // a third of a second: the state plays for half a second
    EXPECT_EQ(handedBack, 0);
    // Forty frames are about 0.67 s, past the half second the state plays. The pop-up then hides
    // its texts and stops its animator but leaves its object active.
    Frames(20);
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(popup->_scoreText->Enabled());
    EXPECT_FALSE(popup->_chainText->Enabled());
    EXPECT_FALSE(popup->animator->Enabled());
    EXPECT_TRUE(popup->GetSceneObject()->ActiveSelf());
    Frames(40);
    EXPECT_EQ(handedBack, 1);
}

TEST_F(EffectComponentsTest, APopupOutOfItsFontsOrIconsKeepsItsLookAndSaysSo) {
    TestSupport::LogCapture log;
    EffectScore* popup = Popup();
    const auto before = popup->_scoreText->SharedMaterial();
    ScoreConductor::stAdditionalScoreParam param;
    // Three values lie outside their tables: icon 9 here, then font levels 6 and -1 below. Each
    // one logs an error and the material is left as it was, so the log holds exactly three.
    param.bombType = static_cast<Bomb>(9);
    popup->Init(param, nullptr);
    popup->SetChain(3, 6, 30);
    popup->SetChain(3, -1, 30);
    EXPECT_EQ(popup->_scoreText->SharedMaterial(), before);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(EffectComponentsTest, APopupDestroyedMidWatchIsNeverCalledBack) {
    EffectScore* popup = Popup();
    int handedBack = 0;
    popup->Init({}, [&](EffectScore*) { ++handedBack; });
    // Five frames leave the animation unfinished, so the pop-up is still waiting for its end when
    // it is destroyed; the sixty after that would have covered the rest.
    Frames(5);
    Engine::Destroy(popup->GetSceneObject());
    Frames(60);
    EXPECT_EQ(handedBack, 0);
}

TEST_F(EffectComponentsTest, TheDisappearLookFollowsTheKindUnlessALookIsMissing) {
    // Builds the effect with five looks or, when withThird is false, with the third slot left
    // empty. New objects are active, which is the state the last expectations look for.
    const auto make = [](bool withThird) {
        auto* object = Engine::SceneObject::Create("Disappear");
        auto* disappear = object->AddComponent<EffectBlockDessapear>();
        // An array of pointers to the slots lets the loop fill the five separate fields by index.
        Engine::Ref<Engine::SceneObject>* slots[] = {&disappear->effect1, &disappear->effect2,
                                                     &disappear->effect3, &disappear->effect4,
                                                     &disappear->effect5};
        for (int i = 0; i < 5; ++i) {
            if (i != 2 || withThird) {
                *slots[i] = Engine::SceneObject::Create("look", object->GetTransform());
            }
        }
        return disappear;
    };
    EffectBlockDessapear* full = make(true);
    full->SetActiveEffect(E_Effect::eExplosion_Normal4);
    EXPECT_EQ(std::vector<bool>({full->effect1->ActiveSelf(), full->effect2->ActiveSelf(),
                                 full->effect3->ActiveSelf(), full->effect4->ActiveSelf(),
                                 full->effect5->ActiveSelf()}),
              std::vector<bool>({false, false, false, true, false}));
    full->SetActiveEffect(E_Effect::eCoinGet);
    EXPECT_FALSE(full->effect4->ActiveSelf()) << "no look for another kind";

    EffectBlockDessapear* missing = make(false);
    // The look asked for is the second, which exists, yet nothing is switched: one empty slot is
    // enough to make the call leave all looks alone.
    missing->SetActiveEffect(E_Effect::eExplosion_Normal2);
    EXPECT_TRUE(missing->effect1->ActiveSelf()) << "left as it was";
    EXPECT_TRUE(missing->effect5->ActiveSelf());
}

TEST_F(EffectComponentsTest, TimedEffectsDeactivateAndTellTheirCompletion) {
    // No looks are given to this one, as only its life and its callback are tested here.
    auto* disappear = Engine::SceneObject::Create("Disappear")->AddComponent<EffectBlockDessapear>();
    disappear->lifeTime = 0.5f;
    int disappeared = 0;
    disappear->Init(nullptr, {1, 2, 0}, E_Effect::eExplosion_Normal,
                    [&](EffectBlockDessapear*) { ++disappeared; });
    auto* coin = Engine::SceneObject::Create("Coin")->AddComponent<EffectCoin>();
    int coined = 0;
    coin->Init(nullptr, {3, 4, 5}, [&](EffectCoin*) { ++coined; });
    // The coin is placed at the given depth less ten: 5 - 10 = -5.
    EXPECT_FLOAT_EQ(coin->GetTransform()->Position().z, -5.0f) << "ten units in front";
    Frames(2);
    EXPECT_EQ(coined, 1) << "a coin of no life goes after one frame";
    EXPECT_FALSE(coin->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(disappeared, 0);
    // With the two frames before, this makes 32 frames or about 0.53 s, just past the half second
    // of life.
    Frames(30);
    EXPECT_EQ(disappeared, 1);
    EXPECT_FALSE(disappear->GetSceneObject()->ActiveSelf());
}

TEST_F(EffectComponentsTest, AnItemIsDestroyedAfterItsLifeOnlyWhenItHasOne) {
    auto* lasting = Engine::SceneObject::Create("Lasting")->AddComponent<EffectItem>();
    lasting->Init({1, 1, 0}, 0.0f);
    auto* brief = Engine::SceneObject::Create("Brief")->AddComponent<EffectItem>();
    brief->Init({2, 2, 0}, 0.25f);
    // References are taken before the frames run, since the component pointer of the brief item is
    // no longer valid after its object is destroyed.
    const Engine::Ref<Engine::SceneObject> kept = lasting->GetSceneObject();
    const Engine::Ref<Engine::SceneObject> gone = brief->GetSceneObject();
    EXPECT_FLOAT_EQ(gone->GetTransform()->Position().x, 2.0f);
    // Twenty frames are about 0.33 s, longer than the brief item's 0.25 s. A life of zero means no
    // end here, unlike the coin, which goes at once without one.
    Frames(20);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
}

}  // namespace

/*
 * Tests how EffectManager starts a skill: the cut-in and name banner come first, and about half a
 * second later the callback runs and the skill effect takes over. Boot builds a manager with
 * hidden belts, banner and effect objects, so whatever is visible afterwards was shown by the call
 * under test. The state right after the call is the cut-in, and Frames(30) moves on to the skill
 * effect. The card skill takes a shorter path through PlaySpecialSkill, with no cut-in.
 */
#include <gtest/gtest.h>

#include "../SkillObjects.h"
#include "EffectTemplates.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/skills/SkillExtraData.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/effects/EffectSkillBasic.h"

namespace {

using namespace EffectTests;
using Com = EffectManager::SkillComponentType;
using Brevant::Scenes::Puzzle::AppData;

// The loaded cut-in and skill effects handed to the manager as its loads would.
class SkillBootTest : public StageTests::StageFixture {
protected:
    // Can be called several times in one test: each call makes new objects and points the members
    // at them, while the earlier ones stay in the scene.
    void Boot(int width, int height) {
        // The size is set before the manager exists, because whether the belts appear depends on
        // the screen's shape.
        Engine::Screen::SetSize(width, height);
        effects = MakeEffectManager(*Engine::SceneObject::Create("EffectManager"));
        // The loop walks over pointers to the manager's fields, so the assignment at its end fills
        // the fields themselves.
        for (auto* belt : {&effects->objSkillEffectBeltTop, &effects->objSkillEffectBeltBottom}) {
            Engine::SceneObject* made = Engine::SceneObject::Create("Belt");
            made->SetActive(false);
            *belt = made;
        }
        banner = Engine::SceneObject::Create("Banner")->AddComponent<Engine::Canvas>();
        banner->SetEnabled(false);
        effects->objSkillNameBlock = banner;
        effects->textSKillName = Engine::SceneObject::Create("Name")->AddComponent<Engine::TextWidget>();
        effects->Init();
        cutin = ViewTests::MakeSkillObject("CutIn", ViewTests::CutInGraph());
        skill = ViewTests::MakeSkillObject("Skill", ViewTests::CutInGraph());
        cardSkill = ViewTests::MakeSkillObject("CardSkill", ViewTests::CutInGraph());
        for (auto* made : {&cutin, &skill, &cardSkill}) {
            made->root->SetActive(false);
        }
        effects->cutinEfx = cutin.root;
        effects->skillEfx = skill.root;
        effects->efxSpSkill = cardSkill.root;
    }
    // True only while both belts are active; one belt alone gives false.
    bool BeltsShown() const {
        return effects->objSkillEffectBeltTop->ActiveSelf() &&
               effects->objSkillEffectBeltBottom->ActiveSelf();
    }

    EffectManager* effects = nullptr;
    Engine::Canvas* banner = nullptr;
    ViewTests::SkillObject cutin, skill, cardSkill;
};

TEST_F(SkillBootTest, TheCutInPlaysThenTheSkillEffectAtItsExpandedLevel) {
    struct Case {
        int level;
        int played;
    };
    // The level is turned into a smaller animation pattern. The rows sit on both sides of the
    // border: 4 still plays pattern 1, and 5 plays pattern 2.
    for (const Case c : {Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{7, 2}}) {
        Boot(750, 1334);
        int acted = 0;
        // The callback holds a reference to acted, which lives for one pass of the loop, so the
        // frames that fire it must run within the same pass.
        effects->CreateSKillBootEffect(E_Effect::eSKillBoot, Com::EffectSkillBasic, {}, c.level,
                                       [&] { ++acted; });
        EXPECT_TRUE(cutin.root->ActiveSelf());
        EXPECT_TRUE(banner->Enabled());
        EXPECT_EQ(cutin.controller->animPattern, 0) << "the cut-in at level 0";
        EXPECT_EQ(acted, 0);
        Frames(30);
        EXPECT_EQ(acted, 1) << c.level;
        EXPECT_FALSE(banner->Enabled());
        EXPECT_TRUE(skill.root->ActiveSelf());
        EXPECT_EQ(skill.controller->animPattern, c.played) << c.level;
        EXPECT_NE(skill.root->GetComponent<EffectSkillBasic>(), nullptr);
        EXPECT_TRUE(skill.root->GetComponent<EffectSkillBasic>()->DontDestroy());
    }
}

TEST_F(SkillBootTest, OnATallScreenTheBeltsShowOnlyDuringTheCutIn) {
    // 1080x2160 has a height-to-width ratio of 2 and gets belts; 750x1334, at about 1.78, does
    // not.
    for (const auto& [width, height, shown] : {std::tuple{1080, 2160, true}, std::tuple{750, 1334, false}}) {
        Boot(width, height);
        // A null callback is accepted here, and the skill effect still follows the cut-in.
        effects->CreateSKillBootEffect(E_Effect::eSKillBoot, Com::EffectSkillEssany, {}, 1, nullptr);
        EXPECT_EQ(BeltsShown(), shown) << width << "x" << height;
        Frames(30);
        EXPECT_FALSE(BeltsShown());
        EXPECT_NE(skill.root->GetComponent<Brevant::Scenes::Puzzle::EffectSkillEssany>(), nullptr)
            << "the timed skill's class";
    }
}

TEST_F(SkillBootTest, TheSkillsExtrasArePublishedAndTheViewerShowsItsPlaceholderName) {
    Boot(750, 1334);
    // The extras must be on the skill object before the boot call, since the checks right after
    // it, with no frame in between, expect them in AppData.
    auto* extra = skill.root->AddComponent<Brevant::Scenes::Puzzle::SkillExtraData>();
    extra->PickupEfx = OneShotTemplate("OwnPickup");
    extra->ExtraSprite = std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 4, 4});
    AppData::SetIsSkillViewerMode(true);
    AppData::SetviewerSkillType(Brevant::Scenes::Puzzle::SkillDefine::ESkillType::ePhysicsStop);
    // Asks for EffectSkillBasic on purpose: the viewer's skill type overrides it, and
    // EffectSkillEssany is found at the end.
    effects->CreateSKillBootEffect(E_Effect::eSKillBoot, Com::EffectSkillBasic, {}, 1, nullptr);
    EXPECT_EQ(AppData::ExtraPickupEfx(), extra->PickupEfx.get());
    EXPECT_EQ(AppData::ExtraSprite(), extra->ExtraSprite);
    // No delete effect was set on the component, so the published one is null.
    EXPECT_EQ(AppData::ExtraDeleteEfx(), nullptr);
    EXPECT_EQ(effects->textSKillName->Text(), "ここにスキル名が入ります");
    Frames(30);
    EXPECT_NE(skill.root->GetComponent<Brevant::Scenes::Puzzle::EffectSkillEssany>(), nullptr)
        << "the viewer's skill type decides the class";
    // The mode is held in AppData, outside the fixture. A failed EXPECT does not end the test, so
    // this reset still runs.
    AppData::SetIsSkillViewerMode(false);
}

TEST_F(SkillBootTest, TheCardSkillPlaysAtItsLevelWithItsIntroCallback) {
    Boot(750, 1334);
    EXPECT_TRUE(effects->PlaySpecialSkill(Com::EffectSkillBasic, 3, nullptr));
    EXPECT_TRUE(cardSkill.root->ActiveSelf());
    // The level is used directly as the pattern, 3 for 3, unlike the boot effect, where level 4
    // plays pattern 1.
    EXPECT_EQ(cardSkill.controller->animPattern, 3);
    // Without a loaded card skill the call reports false, so a caller can tell that nothing will
    // play.
    effects->efxSpSkill = nullptr;
    EXPECT_FALSE(effects->PlaySpecialSkill(Com::EffectSkillBasic, 3, nullptr));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/skills/SkillBase.h"
#include "scenes/cards/shared/skill/UISkillBase.h"
#include "scenes/cards/shared/skill/UISkillEffect.h"
#include "support/EngineFixture.h"

namespace {
namespace SkillWidgetsTests {

using Brevant::App::ClientData::SkillBase;
using Brevant::App::ClientData::SkillEffectText;
using Brevant::UI::MemberInfomation::Popup::UISkillEffect;
using Brevant::UI::MemberInfomation::Skill::UISkillBase;

// A skill of given lines at a level of 5, the bar at a quarter.
class StubSkill : public SkillBase {
public:
    StubSkill(std::int32_t level, std::vector<SkillEffectText> lines) : level(level), lines(std::move(lines)) {}

    std::int32_t Id() const override { return 1; }
    std::string Name() const override { return "skill"; }
    std::int32_t MaxLevel() const override { return 5; }
    std::int32_t CurrentLevel() const override { return level; }
    std::string Description() const override { return "clears pieces"; }
    std::int32_t NeedNum() const override { return 3; }
    std::string MotionData() const override { return {}; }
    std::int32_t ExpCurrent() const override { return 1; }
    float ExpProgress() const override { return 0.25f; }
    std::int32_t ExpProgressPercent() const override { return 25; }
    std::vector<SkillEffectText> EffectTexts() const override { return lines; }

private:
    std::int32_t level;
    std::vector<SkillEffectText> lines;
};

class SkillWidgetsTest : public TestSupport::EngineFixture {
protected:
    Engine::Ref<Engine::TextWidget> text(const std::string& shown) {
        auto* widget = Engine::SceneObject::Create("Text")->AddComponent<Engine::TextWidget>();
        widget->SetText(shown);
        return widget;
    }
    UISkillBase::Texts slots(int count, const std::string& format) {
        UISkillBase::Texts texts;
        for (int i = 0; i < count; ++i) {
            texts.push_back(text(format));
        }
        return texts;
    }
    static bool shown(const Engine::Ref<Engine::TextWidget>& text) { return text->GetSceneObject()->ActiveSelf(); }
};

TEST_F(SkillWidgetsTest, ASecondFillStartsAgainFromTheTemplatesFormatsAndHidesTheSlotsPastTheLines) {
    auto* block = Engine::SceneObject::Create("Skill")->AddComponent<UISkillBase>();
    block->textLevel = text("Lv{0}/{1}");
    block->textEffects = slots(3, "{0} +{1}");
    block->textExpPercentage = text("");
    block->sliderProgress = Engine::SceneObject::Create("Bar")->AddComponent<Engine::SliderWidget>();
    block->nodeMaxLevelOn = Engine::SceneObject::Create("Max");
    block->nodeMaxLevelOff = Engine::SceneObject::Create("LevelUp");

    block->Set(StubSkill(2, {{"Pieces", "3"}, {"Time", "5s"}}), true, true);
    EXPECT_EQ(block->textLevel->Text(), "Lv2/5");
    EXPECT_EQ(block->textEffects[0]->Text(), "Pieces +3");
    EXPECT_EQ(block->textEffects[1]->Text(), "Time +5s");
    EXPECT_FALSE(shown(block->textEffects[2]));
    EXPECT_EQ(block->textExpPercentage->Text(), "25%");
    EXPECT_FLOAT_EQ(block->sliderProgress->Value(), 0.25f);
    EXPECT_FALSE(block->nodeMaxLevelOff->ActiveSelf()) << "no skill-up ticket is held";
    EXPECT_FALSE(block->nodeMaxLevelOn->ActiveSelf());

    block->Set(StubSkill(5, {{"Pieces", "4"}}), true, true);
    EXPECT_EQ(block->textLevel->Text(), "Lv5/5");
    EXPECT_EQ(block->textEffects[0]->Text(), "Pieces +4") << "formatted from the template, not the first fill";
    EXPECT_FALSE(shown(block->textEffects[1]));
    EXPECT_EQ(block->textExpPercentage->Text(), "");
    EXPECT_FLOAT_EQ(block->sliderProgress->Value(), 1.0f);
    EXPECT_TRUE(block->nodeMaxLevelOn->ActiveSelf());
    EXPECT_FALSE(block->nodeMaxLevelOff->ActiveSelf());
}

TEST_F(SkillWidgetsTest, WithoutThePresetFormatALineReadsTitleColonValue) {
    const UISkillBase::Texts texts = slots(1, "{0} +{1}");
    UISkillBase::SetSkillText(StubSkill(1, {{"Pieces", "3"}}), texts, false);
    EXPECT_EQ(texts[0]->Text(), "Pieces: 3");
}

TEST_F(SkillWidgetsTest, AChangedValueShowsInTheAfterSlotAndTheSameValueInTheBeforeSlot) {
    const StubSkill before(1, {{"Pieces", "3"}, {"Time", "5s"}});
    const StubSkill after(2, {{"Pieces", "4"}, {"Time", "5s"}});
    const UISkillBase::Texts textsBefore = slots(3, "{0} {1}");
    const UISkillBase::Texts textsAfter = slots(3, "{0} <up>{1}</up>");
    UISkillBase::SetSkillTextUp(before, after, textsBefore, textsAfter, true);
    EXPECT_FALSE(shown(textsBefore[0]));
    EXPECT_TRUE(shown(textsAfter[0]));
    EXPECT_EQ(textsAfter[0]->Text(), "Pieces <up>4</up>");
    EXPECT_TRUE(shown(textsBefore[1]));
    EXPECT_FALSE(shown(textsAfter[1]));
    EXPECT_EQ(textsBefore[1]->Text(), "Time 5s");
    EXPECT_FALSE(shown(textsBefore[2]));
    EXPECT_FALSE(shown(textsAfter[2]));

    const UISkillBase::Texts shorter = slots(2, "{0} {1}");
    const UISkillBase::Texts longer = slots(3, "{0} {1}");
    UISkillBase::SetSkillTextUp(before, after, shorter, longer, true);
    EXPECT_EQ(shorter[0]->Text(), "{0} {1}") << "slots of unequal counts change nothing";
    EXPECT_EQ(longer[0]->Text(), "{0} {1}");
}

TEST_F(SkillWidgetsTest, AnEffectShowsItsLinesOrTheUnusableMark) {
    auto* effect = Engine::SceneObject::Create("Effect")->AddComponent<UISkillEffect>();
    effect->levelText = text("");
    effect->effectTexts = slots(3, "");
    effect->nodeUnusable = Engine::SceneObject::Create("Unusable");

    effect->BeUnusable();
    EXPECT_EQ(effect->levelText->Text(), "Lv－");
    EXPECT_TRUE(effect->nodeUnusable->ActiveSelf());
    EXPECT_FALSE(shown(effect->effectTexts[0]));

    effect->SetEffect(3, {"Pieces 4", "Time 5s"});
    EXPECT_EQ(effect->levelText->Text(), "Lv3");
    EXPECT_FALSE(effect->nodeUnusable->ActiveSelf());
    EXPECT_EQ(effect->effectTexts[1]->Text(), "Time 5s");
    EXPECT_TRUE(shown(effect->effectTexts[1]));
    EXPECT_FALSE(shown(effect->effectTexts[2]));
}

}  // namespace SkillWidgetsTests
}  // namespace

/*
 * Tests the widgets that show a skill: the shared base with its level, effect lines and progress
 * bar, and the smaller effect display. A stub skill states its values outright, so the expected
 * texts follow from the constructor arguments. The widgets are put together by hand from plain
 * scene objects, and their initial texts serve as the formats that Set fills in. Whether the
 * level-up entry shows depends also on the player's tickets, which hold() puts into the shared
 * player data before Set is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/DataManager.h"
#include "player/skills/SkillBase.h"
#include "scenes/cards/shared/skill/UICenterSkill.h"
#include "scenes/cards/shared/skill/UISkillEffect.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MasterQueryFixture.h"

namespace {
namespace SkillWidgetTests {

using Brevant::App::ClientData::SkillBase;
using Brevant::App::ClientData::SkillEffectText;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::UI::MemberInfomation::Popup::UISkillEffect;
using Brevant::UI::MemberInfomation::Skill::UISkillBase;
using Texts = UISkillBase::Texts;

// A skill told its level, experience and lines outright.
class Skill : public SkillBase {
public:
    // In the initializers the name in parentheses is the parameter and the one before it the
    // member, so the move empties the argument and not the field.
    Skill(std::int32_t level, std::int32_t percent, std::vector<SkillEffectText> lines)
        : level(level), percent(percent), lines(std::move(lines)) {}

    std::int32_t Id() const override { return 1; }
    std::string Name() const override { return "skill"; }
    // Fixed at 5, so in these tests level 4 is still below the top and level 5 is at it.
    std::int32_t MaxLevel() const override { return 5; }
    std::int32_t CurrentLevel() const override { return level; }
    std::string Description() const override { return "at level " + std::to_string(level); }
    std::int32_t NeedNum() const override { return 0; }
    std::string MotionData() const override { return {}; }
    // One number feeds all three progress values: 40 gives 40 experience, a bar of 0.4 and 40
    // percent.
    std::int32_t ExpCurrent() const override { return percent; }
    float ExpProgress() const override { return static_cast<float>(percent) / 100.0f; }
    std::int32_t ExpProgressPercent() const override { return percent; }
    std::vector<SkillEffectText> EffectTexts() const override { return lines; }

private:
    std::int32_t level;
    std::int32_t percent;
    std::vector<SkillEffectText> lines;
};

// The widget's common part, filled from any skill as both forms fill it.
class SkillWidget : public UISkillBase {
public:
    using UISkillBase::Set;
};

// A widget whose template texts are the formats a skill's widget holds, with three effect slots, over a
// player holding `tickets` center-skill-up tickets.
class UISkillWidgetsTest : public MasterQueryTests::MasterQueryFixture {
protected:
    // The ticket's master row carries the same item id and category as the record in hold(), and
    // both have to change together.
    void SetUp() override {
        MasterQueryFixture::SetUp();
        ItemMst ticket;
        ticket.itemMstId = 401;
        ticket.itemCategory = 4;
        Fill(ItemMasterTables::Current().items, std::vector<ItemMst>{ticket});
        auto* root = Engine::SceneObject::Create("Skill");
        widget = root->AddComponent<SkillWidget>();
        // Set overwrites this very text, so the widget has to remember the format from before its
        // first fill.
        widget->textLevel = text(root, "Lv{0}/{1}");
        widget->textDescription = text(root, "");
        for (int i = 0; i < 3; ++i) {
            widget->textEffects.push_back(text(root, "[{0}] {1}"));
        }
        widget->textExpPercentage = text(root, "");
        widget->sliderProgress = Engine::SceneObject::Create("Slider", root->GetTransform())
                                     ->AddComponent<Engine::SliderWidget>();
        widget->nodeMaxLevelOn = Engine::SceneObject::Create("On", root->GetTransform());
        widget->nodeMaxLevelOff = Engine::SceneObject::Create("Off", root->GetTransform());
    }

    // The cases below rely on a second call replacing the count: hold(0) after hold(1) must leave
    // no ticket.
    static void hold(std::int32_t tickets) {
        Brevant::Data::Record::Home::UserItemRecord row;
        row.itemId = 401;
        row.itemCategory = 4;
        row.itemNum = tickets;
        DataManager::Instance().User().UserItems->Register({row}, nullptr, nullptr);
    }

    static Engine::TextWidget* text(Engine::SceneObject* root, const std::string& format) {
        auto* made = Engine::SceneObject::Create("Text", root->GetTransform())->AddComponent<Engine::TextWidget>();
        made->SetText(format);
        return made;
    }

    static std::vector<std::string> shown(const Texts& texts) {
        std::vector<std::string> lines;
        for (const auto& slot : texts) {
            // A hidden slot is reported as a dash whatever its text, so leftovers from an earlier
            // fill do not count as shown.
            lines.push_back(slot->GetSceneObject()->ActiveSelf() ? slot->Text() : "-");
        }
        return lines;
    }

    SkillWidget* widget = nullptr;
};

TEST_F(UISkillWidgetsTest, ASecondFillShowsTheNewSkillFromTheTemplatesFormatsAndHidesTheSlotsPastItsLines) {
    hold(1);
    widget->Set(Skill(2, 40, {{"score", "+10%"}, {"time", "+2s"}}), true, true);
    EXPECT_EQ(widget->textLevel->Text(), "Lv2/5");
    EXPECT_EQ(widget->textDescription->Text(), "at level 2");
    EXPECT_EQ(shown(widget->textEffects), (std::vector<std::string>{"[score] +10%", "[time] +2s", "-"}));
    EXPECT_EQ(widget->textExpPercentage->Text(), "40%");
    EXPECT_FLOAT_EQ(widget->sliderProgress->Value(), 0.4f);

    // The third slot was hidden by the first fill and has to come back. The level label shows
    // whether the format was kept: reading it again from "Lv2/5" would find no placeholders, and
    // the label would never change.
    widget->Set(Skill(3, 0, {{"score", "+20%"}, {"time", "+3s"}, {"bomb", "x2"}}), true, true);
    EXPECT_EQ(widget->textLevel->Text(), "Lv3/5");
    EXPECT_EQ(shown(widget->textEffects), (std::vector<std::string>{"[score] +20%", "[time] +3s", "[bomb] x2"}));
    widget->Set(Skill(3, 0, {{"score", "+20%"}}), true, false);
    EXPECT_EQ(shown(widget->textEffects), (std::vector<std::string>{"score: +20%", "-", "-"}))
        << "without the preset format a line is its title and value";
}

TEST_F(UISkillWidgetsTest, TheLevelUpEntryShowsBelowTheTopOnlyWithATicketAndButtons) {
    struct Case {
        const char* name;
        std::int32_t level, tickets;
        bool buttons, entry, top;
    };
    // The entry needs three things at once: a level below the top, a ticket and the buttons. The
    // second and third rows each take one away, and the last has tickets and buttons but no level
    // left to gain.
    const Case cases[] = {
        {"below the top with a ticket", 4, 1, true, true, false},
        {"without a ticket", 4, 0, true, false, false},
        {"with buttons off", 4, 1, false, false, false},
        {"at the top", 5, 3, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.tickets);
        widget->Set(Skill(c.level, 30, {{"score", "+1%"}}), c.buttons, true);
        EXPECT_EQ(widget->nodeMaxLevelOff->ActiveSelf(), c.entry);
        EXPECT_EQ(widget->nodeMaxLevelOn->ActiveSelf(), c.top);
        // The stub reports 30 in every case. At the top the widget ignores that, fills the bar and
        // blanks the percentage.
        EXPECT_FLOAT_EQ(widget->sliderProgress->Value(), c.top ? 1.0f : 0.3f);
        EXPECT_EQ(widget->textExpPercentage->Text(), c.top ? "" : "30%");
    }
}

TEST_F(UISkillWidgetsTest, TheLinesUpShowAChangedValueInTheAfterSlotAndAnUnchangedOneInTheBeforeSlot) {
    auto* root = Engine::SceneObject::Create("Up");
    Texts before, after;
    for (int i = 0; i < 3; ++i) {
        before.push_back(text(root, "{0} {1}"));
        after.push_back(text(root, "{0} => {1}"));
    }
    // The score changes from +10% to +20%, so its new value goes to the after slot and its before
    // slot is hidden. The time is the same in both and stays in the before slot. A line keeps its
    // index on either side, so for one line just one of the two slots shows.
    const Skill was(1, 0, {{"score", "+10%"}, {"time", "+2s"}});
    const Skill is(2, 0, {{"score", "+20%"}, {"time", "+2s"}});
    UISkillBase::SetSkillTextUp(was, is, before, after, true);
    EXPECT_EQ(shown(before), (std::vector<std::string>{"-", "time +2s", "-"}));
    EXPECT_EQ(shown(after), (std::vector<std::string>{"score => +20%", "-", "-"}));

    Texts shorter(after.begin(), after.begin() + 2);
    const auto kept = shown(before);
    UISkillBase::SetSkillTextUp(is, was, before, shorter, true);
    EXPECT_EQ(shown(before), kept) << "arrays of unequal length change nothing";
}

TEST_F(UISkillWidgetsTest, TheEffectShowsItsLinesAtTheLevelOrTheUnusableMark) {
    auto* root = Engine::SceneObject::Create("Effect");
    auto* effect = root->AddComponent<UISkillEffect>();
    effect->levelText = text(root, "");
    effect->nodeUnusable = Engine::SceneObject::Create("Unusable", root->GetTransform());
    for (int i = 0; i < 3; ++i) {
        effect->effectTexts.push_back(text(root, ""));
    }
    // Made unusable first, so that the SetEffect call below also has to take the mark away and
    // bring the slots back.
    effect->BeUnusable();
    EXPECT_EQ(effect->levelText->Text(), "Lv－");
    EXPECT_TRUE(effect->nodeUnusable->ActiveSelf());
    EXPECT_EQ(shown(effect->effectTexts), (std::vector<std::string>{"-", "-", "-"}));
    // The lines are shown as passed, without a format, and the third slot stays hidden for want of
    // a line.
    effect->SetEffect(7, {"score +7%", "time +1s"});
    EXPECT_EQ(effect->levelText->Text(), "Lv7");
    EXPECT_FALSE(effect->nodeUnusable->ActiveSelf());
    EXPECT_EQ(shown(effect->effectTexts), (std::vector<std::string>{"score +7%", "time +1s", "-"}));
}

}  // namespace SkillWidgetTests
}  // namespace

/*
 * Checks the three skill kinds against small master tables: what a skill reads from its row, how
 * far it is towards its next level, and which effect lines it shows. SetUp fills the rows through
 * the helpers below, then the tests build CenterSkill, SpecialSkill and SupportSkill objects that
 * look themselves up in those tables. The rows therefore have to be in place before a skill is
 * constructed. SkillViewerMode is shared state that changes the lookup, so the test that turns it
 * on also turns it off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defines/SkillDefine.h"
#include "player/skills/CenterSkill.h"
#include "player/skills/SkillEffectText.h"
#include "player/skills/SkillViewerMode.h"
#include "player/skills/SpecialSkill.h"
#include "player/skills/SupportSkill.h"
#include "player/skills/SupportSkillTypeExtension.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/ConfigRow.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/LogCapture.h"
#include "support/TestCatalogs.h"

namespace SkillsTests {
namespace {

using namespace Brevant::App::ClientData;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Scenes::Puzzle::SkillDefine;
using Type = SkillDefine::ESkillType;

// The fixed num of 3 is what NeedNum gives and what the line 必要数: 3個 shows for the center skills
// here.
SkillActiveMst activeRow(std::int32_t id, std::int32_t member, std::int32_t level, Type type,
                         std::string effect) {
    SkillActiveMst row;
    row.skillActiveMstId = id;
    row.memberMstId = member;
    row.skillLevel = level;
    row.type = static_cast<std::int32_t>(type);
    row.name = "skill " + std::to_string(id);
    row.num = 3;
    row.effectData = std::move(effect);
    return row;
}

// The num here is the experience needed to leave that level, unlike the num of a skill row.
SkillActiveGrowthPatternMst growthRow(std::int32_t id, std::int32_t member, std::int32_t level,
                                      std::int32_t num) {
    SkillActiveGrowthPatternMst row;
    row.skillActiveGrowthPatternMstId = id;
    row.memberMstId = member;
    row.level = level;
    row.num = num;
    return row;
}

SkillPassiveMst passiveRow(std::int32_t id, std::int32_t member, std::int32_t level,
                           SupportSkill::EffectType type, std::string motion) {
    SkillPassiveMst row;
    row.skillPassiveMstId = id;
    row.memberMstId = member;
    row.level = level;
    row.type = static_cast<std::int32_t>(type);
    row.explanation = "passive " + std::to_string(id);
    row.motionData = std::move(motion);
    return row;
}

CardSpecialSkillMst specialRow(std::int32_t id, std::int32_t level, Type type, std::string effect) {
    CardSpecialSkillMst row;
    row.cardSpecialSkillMstId = id;
    row.skillLevel = level;
    row.type = static_cast<std::int32_t>(type);
    row.coolTime = 12;
    row.effectData = std::move(effect);
    return row;
}

// Flattens the texts with the default delimiter, a colon and a space, so that whole lines and
// their order are compared at once.
std::vector<std::string> lines(const std::vector<SkillEffectText>& texts) {
    std::vector<std::string> result;
    for (const SkillEffectText& text : texts) {
        result.push_back(text.CreateText());
    }
    return result;
}

constexpr const char* timed = R"({"pickupType":1,"skillTime":2.5})";

// Member 10 has center skills at levels 1 to 5 (5 is the top) and needs 5 experience for each level up;
// members 101 on have one skill each of the kind their test names. Member 20 has support skills of
// levels 1 to 4.
class SkillsTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        MemberMasterTables& tables = MemberMasterTables::Current();
        std::vector<SkillActiveMst> actives;
        std::vector<SkillActiveGrowthPatternMst> growths;
        for (std::int32_t level = 1; level <= 5; ++level) {
            actives.push_back(activeRow(level, 10, level, Type::eTimerGain, timed));
            // Level 5 gets a growth row too, yet ExpNextLevel is 0 there, so the top level
            // overrides the row's 5.
            growths.push_back(growthRow(level, 10, level, 5));
        }
        actives.push_back(activeRow(100, 100, 1, Type::eDelete, "{not json"));
        actives.push_back(activeRow(101, 101, 1, Type::eDelete,
                                    R"({"pickupType":6,"skillRandomMin":2,"skillRandomMax":4})"));
        actives.push_back(
            activeRow(102, 102, 1, Type::eTypeChange, R"({"pickupType":9,"skillTargetMulti":[1,2,3]})"));
        actives.push_back(activeRow(103, 103, 1, Type::eDelete, R"({"pickupType":1,"text":"L"})"));
        actives.push_back(activeRow(104, 104, 1, Type::eDeleteMostType, R"({"num":2})"));
        actives.push_back(activeRow(105, 105, 1, Type::eEasyChain, R"({"pickupType":8,"skillTime":10})"));
        actives.push_back(activeRow(106, 106, 1, Type::eChangeToMostType, "{}"));
        actives.push_back(activeRow(107, 107, 1, Type::eEraseLeadeDistraction, R"({"skillTime":10})"));
        Fill(tables.skillActives, actives);
        Fill(tables.skillActiveGrowths, growths);

        using Effect = SupportSkill::EffectType;
        // Shared by several kinds that read it differently. The rate is in thousandths, so 800
        // shows as 80.0%; a value1 of 1150 is a factor in thousandths, whose excess over 1000
        // shows as 15.0%.
        const std::string motion = R"({"trigger":1,"rate":800,"value1":1150,"value2":3,"effect":5})";
        // Member 20 skips level 3, so its level 4 skill comes from row 3: the row id and the level
        // differ there, and a mix-up of the two would show.
        Fill(tables.skillPassives, std::vector<SkillPassiveMst>{
                                       passiveRow(1, 20, 1, Effect::ScorePlus, motion),
                                       passiveRow(2, 20, 2, Effect::ScorePlus, motion),
                                       passiveRow(3, 20, 4, Effect::ScorePlus, motion),
                                       passiveRow(4, 21, 1, Effect::ComboJudgement, motion),
                                       passiveRow(5, 22, 1, Effect::RandomErase, motion),
                                       passiveRow(6, 23, 1, Effect::Metamorphose, R"({"rate":500,"type":2})"),
                                       passiveRow(7, 24, 1, Effect::Unknown, motion)});
        // The 8 is above member 20's highest row, level 4, and MaxLevel still gives 8: the limit
        // is read from the config, not from the rows.
        Fill(tables.configs,
             std::vector<BrevantConfigMst>{MasterQueryTests::ConfigRow(1, "maxValue_ActiveSkill", "5"),
                                           MasterQueryTests::ConfigRow(2, "maxValue_PassiveSkill", "8")});
        // Row 7 repeats the definition of member 107's center skill, so the two classes can be
        // compared on the same kind.
        Fill(CardMasterTables::Current().specialSkills,
             std::vector<CardSpecialSkillMst>{
                 specialRow(7, 3, Type::eEraseLeadeDistraction, R"({"skillTime":10})"),
                 specialRow(8, 10, Type::ePhysicsStop, timed)});
    }

    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_PLAYER_LOCALES_DIR};
};

TEST_F(SkillsTest, CenterSkillProgressAndItsPreviewOfOneMorePoint) {
    // The arguments are member, level and experience. 4 of 5 points give 4 / 5 = 0.8; one more
    // point reaches 5, which raises the level to 2 and starts again at 0.
    const CenterSkill almost(10, 1, 4);
    EXPECT_EQ(almost.ExpNextLevel(), 5);
    EXPECT_FLOAT_EQ(almost.ExpProgress(), 0.8f);
    EXPECT_EQ(almost.ExpProgressPercent(), 80);
    const CenterSkill levelled = almost.EstimateCenterSkillUp();
    EXPECT_EQ(levelled.CurrentLevel(), 2);
    EXPECT_EQ(levelled.ExpCurrent(), 0);

    // 3 + 1 = 4 stays under the needed 5, so the level holds and the point is just added.
    const CenterSkill gaining = CenterSkill(10, 1, 3).EstimateCenterSkillUp();
    EXPECT_EQ(gaining.CurrentLevel(), 1);
    EXPECT_EQ(gaining.ExpCurrent(), 4);

    const CenterSkill top(10, 5, 7);
    EXPECT_TRUE(top.IsMaxLevel());
    EXPECT_EQ(top.ExpNextLevel(), 0);
    EXPECT_FLOAT_EQ(top.ExpProgress(), 1.0f) << "no division by the zero experience of the top level";
    EXPECT_EQ(top.ExpProgressPercent(), 100);
    EXPECT_EQ(top.EstimateCenterSkillUp().CurrentLevel(), 5) << "the top level does not rise";

    EXPECT_EQ(top.Category(), SkillDefine::Category::Tumbleon);
    EXPECT_EQ(top.SkillType(), Type::eTimerGain);
    EXPECT_FLOAT_EQ(top.SkillConfig()->skillTime, 2.5f);
    EXPECT_EQ(top.NeedNum(), 3);
}

TEST_F(SkillsTest, CenterSkillWithoutARowOrInSkillViewerModeUsesThePlainDefinition) {
    const CenterSkill missing(99, 1, 0);
    EXPECT_EQ(missing.Id(), 0);
    EXPECT_EQ(missing.SkillConfig()->pickupType, 2);
    EXPECT_EQ(missing.SkillConfig()->positionY, -75) << "the plain text's -75.0 is read whole";
    EXPECT_EQ(missing.ExpNextLevel(), 0);

    // The mode is shared, so it is set back below before row 1 is looked up. The checks between
    // are EXPECTs, which do not end the test on failure, so the reset is still reached.
    SkillViewerMode::Current().on = true;
    const CenterSkill viewed(10, 1, 0);
    EXPECT_EQ(viewed.Id(), 0) << "skill-viewer mode looks no row up";
    EXPECT_EQ(viewed.SkillConfig()->pickupType, 2);

    SkillViewerMode::Current().on = false;
    EXPECT_EQ(CenterSkill(10, 7, 0).Id(), 1) << "a level without a row falls back to the first row";
    TestSupport::LogCapture log;
    const CenterSkill malformed(100, 1, 0);
    EXPECT_FALSE(malformed.SkillConfig().has_value())
        << "a malformed definition leaves the skill without one";
    EXPECT_EQ(log.Count("スキル100の定義が読めません"), 1u);
    // The needed count comes from the row, so it is shown even without a definition; lines that
    // depend on the definition drop out.
    EXPECT_EQ(lines(malformed.EffectTexts()), std::vector<std::string>{"必要数: 3個"});
}

TEST_F(SkillsTest, ActiveSkillEffectTextsFollowTheKindAndPickup) {
    struct Case {
        std::int32_t member;
        std::vector<std::string> expected;
    };
    // Members 102 and 104 show counts of different origin: three listed targets give 3箇所, while a
    // definition num of 2 gives 3種類. Member 105 has a skillTime of 10 and still no time line,
    // because the kind and pickup decide which lines appear.
    const Case cases[] = {
        {10, {"必要数: 3個", "効果時間: 2.5秒"}},
        {101, {"必要数: 3個", "ランダム消去: 2〜4個"}},
        {102, {"必要数: 3個", "対象: 3箇所"}},
        {103, {"必要数: 3個", "範囲消去: 大"}},
        {104, {"必要数: 3個", "対象: 3種類"}},
        {105, {"必要数: 3個"}},
        {106, {"必要数: 3個"}},
        {107, {"必要数: 3個", "効果時間: 10秒"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines(CenterSkill(c.member, 1, 0).EffectTexts()), c.expected) << "member " << c.member;
    }
    EXPECT_EQ(lines(SpecialSkill(7, 3, 0).EffectTexts()), std::vector<std::string>{"必要数: 0個"})
        << "a special skill of this kind only shows its gauge";
    // The extra parentheses keep the commas inside the braces from being taken as macro argument
    // separators.
    EXPECT_EQ(lines(SpecialSkill(8, 10, 0).EffectTexts()),
              (std::vector<std::string>{"必要数: 0個", "効果時間: 2.5秒"}));
}

TEST_F(SkillsTest, SpecialSkillReadsItsRowAtTheGivenLevel) {
    const SpecialSkill below(7, 3, 0);
    EXPECT_EQ(below.CurrentLevel(), 3);
    EXPECT_EQ(below.MaxLevel(), 10);
    EXPECT_EQ(below.Category(), SkillDefine::Category::Special);
    EXPECT_EQ(below.CoolTime(), 12);
    EXPECT_EQ(below.NeedNum(), 0);
    EXPECT_FLOAT_EQ(below.ExpProgress(), 0.0f) << "no experience leads to a next level";
    EXPECT_EQ(below.ExpProgressPercent(), 0);

    // Level 10 equals MaxLevel, and the top level counts as full progress, while level 3 above
    // counts as none.
    const SpecialSkill top(8, 10, 0);
    EXPECT_FLOAT_EQ(top.ExpProgress(), 1.0f);
    EXPECT_EQ(top.ExpProgressPercent(), 100);
}

TEST_F(SkillsTest, SupportSkillLevelFollowsTheMemberLevel) {
    struct Case {
        std::int32_t memberLevel;
        std::int32_t skillLevel;
        std::int32_t exp;
        float progress;
        std::int32_t percent;
        std::int32_t rowId;
    };
    // Ten member levels make one skill level: level / 10 + 1, with level % 10 as the experience.
    // Level 39 gives 3 + 1 = 4 with 9 of 10 points, thus 0.9 and 90 percent.
    for (const Case& c :
         {Case{1, 1, 1, 0.1f, 10, 1}, Case{10, 2, 0, 0.0f, 0, 2}, Case{39, 4, 9, 0.9f, 90, 3}}) {
        const SupportSkill skill(20, c.memberLevel);
        EXPECT_EQ(skill.CurrentLevel(), c.skillLevel) << "member level " << c.memberLevel;
        EXPECT_EQ(skill.ExpCurrent(), c.exp) << "member level " << c.memberLevel;
        EXPECT_FLOAT_EQ(skill.ExpProgress(), c.progress) << "member level " << c.memberLevel;
        EXPECT_EQ(skill.ExpProgressPercent(), c.percent) << "member level " << c.memberLevel;
        EXPECT_EQ(skill.Id(), c.rowId) << "member level " << c.memberLevel;
    }
    EXPECT_EQ(SupportSkill(20, 1).MaxLevel(), 8);
    EXPECT_EQ(SupportSkill(20, 1).Text(), "(passive 1)");

    const SupportSkill plain(99, 1);
    EXPECT_EQ(plain.Type(), SupportSkill::EffectType::ComboJudgement)
        << "a member without rows gets the plain skill";
    EXPECT_EQ(plain.Motion()->rate, 800);
    EXPECT_EQ(plain.Motion()->value1, 10000);
}

TEST_F(SkillsTest, SupportSkillTextsAndMotions) {
    EXPECT_EQ(lines(SupportSkill(20, 1).EffectTexts()),
              (std::vector<std::string>{"発動率: 80.0%", "効果: 15.0%"}));
    EXPECT_EQ(lines(SupportSkill(21, 1).EffectTexts()), std::vector<std::string>{"効果: 15.0%"})
        << "a combo-judgement skill has no rate line";
    // The random erase shows value1 and value2 unscaled as its range, so the shared 1150 and 3
    // appear as they are.
    EXPECT_EQ(lines(SupportSkill(22, 1).EffectTexts()),
              (std::vector<std::string>{"発動率: 80.0%", "消去: 1150〜3個"}));
    EXPECT_EQ(lines(SupportSkill(24, 1).EffectTexts()), std::vector<std::string>{"発動率: 80.0%"})
        << "a kind without a line ends after the rate";

    const SupportSkill changing(23, 1);
    // The type of 2 in the motion text becomes the attribute, and the absent skillValue keeps its
    // default of 1000. The raw pointer is used while the skill it came from is alive.
    const auto* motion =
        dynamic_cast<const SupportSkill::SupportMotion::ChangeType*>(changing.Motion().get());
    ASSERT_NE(motion, nullptr) << "a piece-changing skill reads the attribute too";
    EXPECT_EQ(motion->AttributeType(), SupportSkill::AttributeType::CausingExplosion);
    EXPECT_EQ(motion->skillValue, 1000);
    EXPECT_EQ(motion->rate, 500);
    // The temporary skill lives to the end of the full expression, long enough for the cast.
    EXPECT_EQ(
        dynamic_cast<const SupportSkill::SupportMotion::ChangeType*>(SupportSkill(20, 1).Motion().get()),
        nullptr);

    EXPECT_EQ(SupportSkillTypeExtension::GetBootGroup(SupportSkill::EffectType::RandomErase),
              SupportSkill::BootGroup::Later);
    EXPECT_EQ(SupportSkillTypeExtension::GetBootGroup(SupportSkill::EffectType::ScorePlus),
              SupportSkill::BootGroup::Immediate);
}

// Needs no tables or catalogs, hence no fixture. {0} stands for the title and {1} for the content.
TEST(SkillEffectTextTest, DelimitersAndFormats) {
    const SkillEffectText text("Rate", "80%");
    EXPECT_EQ(text.TitleText(), "Rate: ");
    EXPECT_EQ(text.TitleText(""), "Rate: ") << "an empty delimiter stands for the default";
    EXPECT_EQ(text.CreateText(" = "), "Rate = 80%");
    EXPECT_EQ(text.CreateTextWithFormat("[{0}] {1}"), "[Rate] 80%");
}

}  // namespace
}  // namespace SkillsTests

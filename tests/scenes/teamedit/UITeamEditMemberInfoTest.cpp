/*
 * Checks the member panel of the team edit screen: which growth block and level text it shows,
 * which group, unit and grade marks, and how its model turns under a finger. SetUp fills the
 * master tables before it builds the panel, because showAt reaches the member's master data
 * through them. showAt then puts a single member into DataManager and hands it to SetUI. The touch
 * tests inject a touch, step the loop and read the yaw, the angular velocity and the ids collected
 * in longPresses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Loop.h"
#include "engine/physics/Spinner.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfoTemplate.h"
#include "storage/master/BrevantConfigMst.h"
#include "support/TestCatalogs.h"

namespace {
namespace MemberInfoTests {

using Brevant::App::ClientData::Members;
using Brevant::Data::TypeMap::MasterData::BrevantConfigMst;
using Brevant::Data::TypeMap::MasterData::MemberExperienceMst;
using Brevant::Scenes::TeamEdit::UITeamEditMemberInfo;
using Brevant::Scenes::TeamEdit::UITeamEditMemberInfoTemplate;
using MemberListTests::DataManager;
using MemberListTests::MemberMasterTables;
using MemberListTests::MemberMst;
using MemberListTests::PersonalMst;

constexpr float kFrame = 1.0f / 60.0f;

// Member 1001 of the first group (sub-unit 2, third grade), 1002 of the collaboration group, 1003 of the
// second group (sub-unit 4, first grade). Levels 1 to 45 at 100 experience a level, the cap at 40, the top
// at 80. The panel in the middle of a touch canvas.
class UITeamEditMemberInfoTest : public MemberListTests::MemberListFixture {
protected:
    // Zero for unit and grade stands for none, as for the collaboration member 1002. The ids count
    // from 1 while the sprite lists count from 0, so unit 2 is expected at spriteUnit[1] and group
    // 1 at spriteGroup[0].
    struct Character {
        std::int32_t memberId, personalId, group, unit, grade;
    };
    static constexpr Character Characters[] = {{1001, 101, 1, 2, 3}, {1002, 901, 10001, 0, 0}, {1003, 201, 2, 4, 1}};

    void SetUp() override {
        MemberListFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::Screen::SetSize(1000, 2000);
        std::vector<MemberMst> members;
        std::vector<PersonalMst> personals;
        for (const Character& c : Characters) {
            MemberMst row;
            row.memberMstId = c.memberId;
            row.personalMstId = c.personalId;
            row.scoreInitial = 500;
            members.push_back(row);
            PersonalMst personal;
            personal.personalMstId = c.personalId;
            personal.personalName = "Chara" + std::to_string(c.personalId);
            personal.groupId = c.group;
            personal.unitId = c.unit;
            personal.classId = c.grade;
            personals.push_back(personal);
        }
        Fill(MemberMasterTables::Current().members, members);
        Fill(MemberMasterTables::Current().personals, personals);
        std::vector<MemberExperienceMst> levels;
        // Rows exist just for these levels, so a case at another level would find none of its own.
        // Level 40 stands at 4000 experience and level 41 at 4100, which puts 3999 just under the
        // row of level 40 and 4100 right on that of 41.
        for (std::int32_t level : {1, 10, 11, 39, 40, 41, 45, 80}) {
            MemberExperienceMst row;
            row.memberExperienceMstId = level;
            row.level = level;
            row.experience = level * 100;
            row.gold = level == 40 ? 5000 : 0;
            levels.push_back(row);
        }
        Fill(MemberMasterTables::Current().experiences, levels);
        BrevantConfigMst maxLevel;
        maxLevel.brevantConfigMstId = 1;
        maxLevel.configName = "maxValue_MemberLevel";
        maxLevel.configData = "80";
        Fill(MemberMasterTables::Current().configs, std::vector<BrevantConfigMst>{maxLevel});

        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        panel = UITeamEditMemberInfoTemplate::Build(canvas->GetTransform(), {});
        // Pictures of their own, so that each shown one can be told apart.
        panel->spriteGroup.clear();
        panel->spriteUnit.clear();
        const auto picture = [] { return Engine::Sprite::Whole(std::make_shared<Engine::Texture>(2, 2)); };
        for (int i = 0; i < 5; ++i) {
            panel->spriteGroup.push_back(picture());
        }
        for (int i = 0; i < 8; ++i) {
            panel->spriteUnit.push_back(picture());
        }
        // The model's load needs the screens' switch; the turning stage turns without a model.
        panel->trans3DParent = nullptr;
        panel->Init(nullptr);
        panel->ActionLongTapMember = [this](std::int32_t id) { longPresses.push_back(id); };
        Engine::Loop::Step(kFrame);
    }

    // Replaces the whole member list by one record, so the member is looked up anew on each call,
    // out of DataManager and not from the local record. A failed ASSERT_NE leaves only this
    // helper; the calling test runs on.
    void showAt(std::int32_t memberId, std::int32_t level, std::int32_t exp) {
        Members::ServerMemberData record;
        record.memberId = memberId;
        record.memberLevel = level;
        record.experience = exp;
        DataManager::Instance().SetMemberList(Members({record}));
        const auto* member = DataManager::Instance().MemberList().FindById(memberId);
        ASSERT_NE(member, nullptr);
        panel->SetUI(*member, *member->GetMemberMD());
        Engine::Loop::Step(kFrame);
    }

    // An unset reference counts as not shown, so callers need no null test. Activity is asked of
    // the hierarchy: a node that is itself active under an inactive parent still counts as hidden.
    static bool shown(const Engine::Ref<Engine::SceneObject>& node) { return node && node->ActiveInHierarchy(); }
    template <class Widget>
    static bool shown(const Engine::Ref<Widget>& widget) {
        return widget && widget->GetSceneObject()->ActiveInHierarchy();
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rectangle: edges
    // at 100 and 300 give 200. The tests pass this point to the touch injection unchanged.
    Engine::Vec2 modelArea() const {
        const auto corners = panel->GetTransform()
                                 ->Find(UITeamEditMemberInfoTemplate::ModelAreaPath)
                                 ->GetLayoutRect()
                                 ->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    float yaw() const { return panel->transModelCircleCover->LocalEulerAngles().y; }

    // Undoes SetUp in reverse: the catalogs, made after the base fixture was set up, go before it
    // is torn down.
    void TearDown() override {
        catalogs.reset();
        MemberListFixture::TearDown();
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    UITeamEditMemberInfo* panel = nullptr;
    std::vector<std::int32_t> longPresses;
};

// One panel goes through all four cases, so each step must also hide the block that the one before
// it showed. In every row exactly one of the three blocks is on.
TEST_F(UITeamEditMemberInfoTest, TheGrowthBlockFollowsTheLevelAndTheLevelTextItsCap) {
    struct Case {
        std::int32_t level, exp;
        bool levelUp, breakLimit, max;
        const char* levelText;
    };
    const Case cases[] = {
        {10, 200, true, false, false, "Lv10/40"},
        {40, 3999, true, false, false, "Lv40/40"},  // at the cap without the experience to break it
        {40, 4100, false, true, false, "Lv40/40"},  // capped with full experience
        {80, 0, false, false, true, "Lv80/80"},     // the top
    };
    for (const Case& c : cases) {
        showAt(1001, c.level, c.exp);
        EXPECT_EQ(shown(panel->nodeLevelUp), c.levelUp) << c.level << "/" << c.exp;
        EXPECT_EQ(shown(panel->nodeLevelLimitBreak), c.breakLimit) << c.level << "/" << c.exp;
        EXPECT_EQ(shown(panel->objExpMax), c.max) << c.level << "/" << c.exp;
        EXPECT_EQ(panel->textMemberLv->Text(), c.levelText);
    }
    EXPECT_TRUE(shown(panel->objOnData));
    EXPECT_FALSE(shown(panel->objNoData));
    EXPECT_EQ(panel->ShownMemberId(), 1001);
}

// Three members follow each other on the same panel. The grade stands in slot 0 for group 1 and in
// slot 1 for group 2, so the first label must go off when 1003 follows 1001. The collaboration
// member comes last, when unit and grade have already been on, which shows that they are hidden
// again and not merely never set.
TEST_F(UITeamEditMemberInfoTest, GroupMarksShowTheGroupsSubUnitAndGradeAndTheCollaborationGroupItsOwnMark) {
    showAt(1001, 10, 0);
    EXPECT_EQ(panel->imageGroup->GetSprite(), panel->spriteGroup[0]);
    EXPECT_EQ(panel->imageUnit->GetSprite(), panel->spriteUnit[1]);
    ASSERT_TRUE(shown(panel->textGrades[0]));
    EXPECT_EQ(panel->textGrades[0]->Text(), "3年生");
    for (std::size_t slot = 1; slot < UITeamEditMemberInfo::GradeSlots; ++slot) {
        EXPECT_FALSE(shown(panel->textGrades[slot])) << slot;
    }

    showAt(1003, 10, 0);
    EXPECT_EQ(panel->imageGroup->GetSprite(), panel->spriteGroup[1]);
    EXPECT_EQ(panel->imageUnit->GetSprite(), panel->spriteUnit[3]);
    EXPECT_FALSE(shown(panel->textGrades[0]));
    ASSERT_TRUE(shown(panel->textGrades[1]));
    EXPECT_EQ(panel->textGrades[1]->Text(), "1年生");

    showAt(1002, 10, 0);
    EXPECT_EQ(panel->imageGroup->GetSprite(), panel->spriteGroup[UITeamEditMemberInfo::CollaborationSprite]);
    EXPECT_TRUE(shown(panel->imageGroup));
    EXPECT_FALSE(shown(panel->imageUnit)) << "a collaboration member has no sub-unit";
    for (const auto& grade : panel->textGrades) {
        EXPECT_FALSE(shown(grade)) << "nor a grade";
    }
}

// The model is given a spin first, so that the zero after the touch shows the finger stopping it.
// Sixty frames of 1/60 make one second, enough for the press to fire, and the whole list is
// compared, so a second firing would fail. After that neither a move of 60 units nor the release
// may turn the model or fire again.
TEST_F(UITeamEditMemberInfoTest, ALongPressHeldStillFiresOnceAndStopsTheSpin) {
    showAt(1001, 10, 0);
    panel->rigidChara->SetAngularVelocity({0.0f, 90.0f, 0.0f});
    const Engine::Vec2 at = modelArea();
    Engine::Input::InjectTouchDown(1, at.x, at.y);
    Engine::Loop::Step(kFrame);
    EXPECT_EQ(panel->rigidChara->AngularVelocity().Magnitude(), 0.0f) << "the finger holds the model";
    // Within the tolerance the finger may shake.
    Engine::Input::InjectTouchMove(1, at.x + 5.0f, at.y);
    for (int frame = 0; frame < 60; ++frame) {
        Engine::Loop::Step(kFrame);
    }
    EXPECT_EQ(longPresses, std::vector<std::int32_t>{1001});
    const float held = yaw();
    Engine::Input::InjectTouchMove(1, at.x - 60.0f, at.y);
    Engine::Loop::Step(kFrame);
    EXPECT_FLOAT_EQ(yaw(), held) << "the long press ended the turning";
    Engine::Input::InjectTouchUp(1, at.x - 60.0f, at.y);
    Engine::Loop::Step(kFrame);
    EXPECT_EQ(longPresses.size(), 1u);
    EXPECT_EQ(panel->rigidChara->AngularVelocity().Magnitude(), 0.0f) << "nor is it left spinning";
}

// Four moves of 10 units to the left at 0.5 a unit turn the model by 40 * 0.5 = 20 degrees, and
// moving left raises the yaw. On release the body takes the last frame's 10 units as its velocity,
// without the factor 0.5; the step that follows wears it down a little, hence the tolerance of
// 0.05.
TEST_F(UITeamEditMemberInfoTest, ADragTurnsTheModelByTheCircleSpeedAndLeavesItSpinning) {
    showAt(1001, 10, 0);
    panel->fCircleSpeed = 0.5f;
    const Engine::Vec2 at = modelArea();
    Engine::Input::InjectTouchDown(1, at.x, at.y);
    Engine::Loop::Step(kFrame);
    const float start = yaw();
    for (int step = 1; step <= 4; ++step) {
        Engine::Input::InjectTouchMove(1, at.x - 10.0f * static_cast<float>(step), at.y);
        Engine::Loop::Step(kFrame);
    }
    // Adding 360 before fmod keeps the difference right when the yaw passes the wrap: from 350 to
    // 10 is -340, and plus 360 that is 20.
    EXPECT_NEAR(std::fmod(yaw() - start + 360.0f, 360.0f), 20.0f, 1e-3f) << "40 units at 0.5 a unit";
    const Engine::Vec3 angles = panel->transModelCircleCover->LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    Engine::Input::InjectTouchUp(1, at.x - 40.0f, at.y);
    Engine::Loop::Step(kFrame);
    EXPECT_NEAR(panel->rigidChara->AngularVelocity().y, 10.0f, 0.05f) << "the last frame's unscaled turn, one step worn";
    const float released = yaw();
    // The finger is up by now, so any further turn comes from the body's own velocity.
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Loop::Step(kFrame);
    }
    EXPECT_GT(std::fmod(yaw() - released + 360.0f, 360.0f), 0.5f) << "it keeps spinning";
    EXPECT_TRUE(longPresses.empty()) << "a drag is no long press";
}

}  // namespace MemberInfoTests
}  // namespace

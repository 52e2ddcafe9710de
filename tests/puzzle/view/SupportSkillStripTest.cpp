/*
 * Checks which member each icon of the support-skill strip shows and that the strip hands its left
 * limit to the icons it moves. Init fills the icons from a team in position order and stops at the
 * first missing icon. Shown turns the result into a list of ids that a test can compare whole.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillIcon.h"
#include "support/TestCatalogs.h"

namespace {
namespace SupportSkillStrip {

using namespace Brevant::Scenes::Puzzle;
using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::Unit;

class SupportSkillStripTest : public ::ViewTests::ViewFixture {
protected:
    void SetUpSession() override {
        ::ViewTests::ViewFixture::SetUpSession();
        // The icons' labels come from the sample content's catalog.
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestSupport::TestCatalogs>(
            std::string(BREVANT_CONTENT_DIR) + "/streaming/locales"));
    }

    // A missing icon is listed as -2, which keeps it apart from 0, the id of an icon that was
    // never filled.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (SupportSkillIcon* icon : supportSkill->icons) {
            ids.push_back(icon ? icon->memberId : -2);
        }
        return ids;
    }

    Member leader{10001101, 101};
    Member first{10001102, 102};
    Member second{10001103, 103};
};

TEST_F(SupportSkillStripTest, TheStripFillsInPositionOrderUpToTheFirstGap) {
    Unit team;
    // The leader comes first in the team but second on the strip, so the expected ids are not in
    // team order.
    team.Members = {&leader, &first, &second};
    supportSkill->Init(team, nullptr);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10001102, 10001101, 10001103, 0}))
        << "no helper, no fourth icon";

    // New icons start at 0 again; with the old ones, ids left from the first Init would hide where
    // the second one stopped.
    for (SupportSkillIcon*& icon : supportSkill->icons) {
        icon = ::SupportSkillTests::MakeSupportSkillIcon();
    }
    supportSkill->icons[1] = nullptr;
    supportSkill->Init(team, nullptr);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{10001102, -2, 0, 0}))
        << "nothing after a position without an icon";
}

TEST_F(SupportSkillStripTest, IconsMoveWithinTheStripsLeftLimit) {
    supportSkill->iconLeftLimit = -300.0f;
    // The limit reaches an icon through either call, so each is tried on a different icon: 2 is
    // moved and 0 is animated.
    supportSkill->MovePosition(2, 1);
    supportSkill->SetAnimation(0, 0, UISupportSkill::AnimationState::Active);
    EXPECT_EQ(supportSkill->icons[2]->leftLimit, -300.0f);
    EXPECT_EQ(supportSkill->icons[0]->leftLimit, -300.0f);
}

}  // namespace SupportSkillStrip
}  // namespace

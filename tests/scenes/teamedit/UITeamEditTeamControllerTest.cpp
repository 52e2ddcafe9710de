/*
 * Checks how the team view turns drags, arrows and icon taps into steps from one team to another.
 * In the first two tests a separate controller gets the page's context and a callback that only
 * records each step, so the shown team stays where it is. The last test uses the page's own
 * controller, where a step is carried out and the save button reacts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "scenes/teamedit/TeamDecisionFixture.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"

namespace {
namespace TeamPagingTests {

using Brevant::Scenes::TeamEdit::UITeamEditTeamController;
using TeamEditTests::DataManager;
using TeamEditTests::TeamDecisionFixture;

// The team view's paging over the page's model, hearing each move it asks of the page.
class UITeamEditTeamControllerTest : public TeamDecisionFixture {
protected:
    void SetUp() override {
        TeamDecisionFixture::SetUp();
        // Drags and arrows do nothing until the tutorial is over, so the flag is set before a test
        // pages.
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
        team = Engine::SceneObject::Create("TeamView")->AddComponent<UITeamEditTeamController>();
        team->Init(page->Context(), [this](std::int32_t amount) { moves.push_back(amount); });
    }

    UITeamEditTeamController* team = nullptr;
    std::vector<std::int32_t> moves;
};

TEST_F(UITeamEditTeamControllerTest, ASidewaysDragPagesOnlyPastFiftyAndThenSumsAgain) {
    team->onDragScrollView({30.0f, 0.0f});
    team->onDragScrollView({20.0f, 40.0f});
    EXPECT_TRUE(moves.empty()) << "50 is not past 50; the upward part counts for nothing";
    team->onDragScrollView({0.5f, 0.0f});
    EXPECT_EQ(moves, (std::vector<std::int32_t>{-1})) << "to the right: the team before";
    // A sum kept from before would stand at 100.5 and page again. The next drag takes 50 to 50 -
    // 100.5 = -50.5, just past the limit on the other side.
    team->onDragScrollView({50.0f, 0.0f});
    EXPECT_EQ(moves.size(), 1u) << "the sum started again";
    team->onDragScrollView({-100.5f, 0.0f});
    EXPECT_EQ(moves, (std::vector<std::int32_t>{-1, 1})) << "to the left: the team after";
    team->onDragScrollView({30.0f, 0.0f});
    team->onReleseTouch();
    team->onDragScrollView({30.0f, 0.0f});
    EXPECT_EQ(moves.size(), 2u) << "a release drops the sum";
}

TEST_F(UITeamEditTeamControllerTest, ATeamIconPagesByItsDistanceAndOnlyIconsPageInTheTutorial) {
    // The recorder leaves the shown team at index 0, so icon 2 asks for a step of 2 - 0 = 2 and
    // icon 0 for none.
    team->OnClickTeamListIcon(2);
    team->OnClickTeamListIcon(0);
    EXPECT_EQ(moves, (std::vector<std::int32_t>{2})) << "two ahead in one move; the shown team's icon none";
    team->OnClickArrorwLeft();
    team->OnClickArrorwRight();
    EXPECT_EQ(moves, (std::vector<std::int32_t>{2, -1, 1}));

    DataManager::Instance().Tutorial().IsTutorialEnd = false;
    moves.clear();
    team->onDragScrollView({60.0f, 0.0f});
    team->OnClickArrorwRight();
    team->OnClickTeamListIcon(1);
    EXPECT_EQ(moves, (std::vector<std::int32_t>{1})) << "the icon alone";
}

TEST_F(UITeamEditTeamControllerTest, ThePagesTeamViewMovesTheShownTeamAndTheSaveButtonFollows) {
    ASSERT_TRUE(page->uiTeam);
    // The view slides out before the team moves, and back in after.
    page->uiTeam->OnClickArrorwRight();
    ASSERT_TRUE(until([this] { return page->Context()->CurrenTeamIndex() == 1; }));
    EXPECT_TRUE(page->IsSaveShown()) << "another team chosen is a change";
    EXPECT_TRUE(page->uiTeam->view->objSaveBtn->ActiveSelf());
    // The team index changes before the slide has ended, so the second tap waits for the tween to
    // finish. Team 0 is the saved choice, and going back to it leaves nothing to save.
    ASSERT_TRUE(until([this] { return !page->uiTeam->IsTweening(); }));
    page->uiTeam->OnClickTeamListIcon(0);
    ASSERT_TRUE(until([this] { return page->Context()->CurrenTeamIndex() == 0; }));
    EXPECT_FALSE(page->IsSaveShown());
    EXPECT_FALSE(page->uiTeam->view->objSaveBtn->ActiveSelf());
}

}  // namespace TeamPagingTests
}  // namespace

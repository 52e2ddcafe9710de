/*
 * Checks the pool of arrow icons that show the player what to tap. The icon at an index belongs to
 * the group, or in the bomb step to the piece, at the same index, so the tests compare a list of
 * visible flags position by position. SetUI works from the board's groups and SetUIBom from a list
 * of pieces; both need InitList to have built the pool first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/tutorial/PuzzleTutorialIcon.h"
#include "puzzle/stage/tutorial/PuzzleTutorialView.h"

namespace {
namespace TutorialViewTests {

using namespace Brevant::Scenes::Puzzle;

class TutorialViewTest : public StageTests::PlacedBoardFixture {
protected:
    PuzzleTutorialView& NewView() {
        auto* view = Engine::SceneObject::Create("tutorialView")->AddComponent<PuzzleTutorialView>();
        // The parent and the template are set before InitList, which creates the icons from them.
        view->transParent = view->GetTransform();
        view->objPrefab = std::make_shared<const Engine::Template>(
            "Arrow", [](Engine::SceneObject& root) { root.AddComponent<PuzzleTutorialIcon>(); });
        view->InitList();
        return *view;
    }

    // Gives one flag for each pooled icon in pool order, hidden ones included, so the length of
    // the result is also the size of the pool.
    static std::vector<bool> Shown(const PuzzleTutorialView& view) {
        std::vector<bool> shown;
        for (const PuzzleTutorialIcon* icon : view.Icons()) {
            shown.push_back(icon->GetSceneObject()->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(TutorialViewTest, ThePoolStartsAtTenHiddenAndGrowsToTheGroups) {
    Board& board = NewBoard();
    PuzzleTutorialView& view = NewView();
    EXPECT_EQ(Shown(view), std::vector<bool>(10, false));
    view.SetUI(board.BlockGroups());
    EXPECT_EQ(Shown(view), std::vector<bool>(10, false)) << "no groups";
    for (int i = 0; i < 12; ++i) {
        // Neighbouring rows alternate between members 101 and 102 and lie 200 apart, so they do
        // not join and the board holds twelve groups of two. That is two more than the pool has at
        // the start.
        Row(101 + i % 2, 2, -400.0f + 70.0f * static_cast<float>(i), 200.0f * static_cast<float>(i));
    }
    view.SetUI(board.BlockGroups());
    EXPECT_EQ(view.Icons().size(), 12u);
    EXPECT_EQ(Shown(view), std::vector<bool>(12, true));
    view.SetActive(true);
    EXPECT_EQ(Shown(view), std::vector<bool>(12, false)) << "the view only hides";
    view.InitList();
    // Building the list again replaces the grown pool of twelve, so the count is back at ten and
    // does not add up to twenty-two.
    EXPECT_EQ(view.Icons().size(), 10u);
}

TEST_F(TutorialViewTest, GroupsATapCannotEraseShowNoIcon) {
    Board& board = NewBoard();
    PuzzleTutorialView& view = NewView();
    // Four groups in order, of which only the last can be tapped: a single piece is below the
    // smallest chain of 2, the second group is reserved and the third is already being deleted.
    // Hidden groups keep their place, so the visible icon is the fourth and not the first.
    Row(101, 1, -300.0f, 0.0f);
    for (Piece* held : Row(102, 2, -300.0f, 300.0f)) {
        held->SetBlockState(Piece::State::Reserved);
    }
    const std::vector<Piece*> erasing = Row(103, 3, -300.0f, 600.0f);
    erasing[0]->Group()->State = BlockGroup::EState::Deleting;
    Row(101, 2, -300.0f, 900.0f);
    view.SetUI(board.BlockGroups());
    EXPECT_EQ(Shown(view),
              (std::vector<bool>{false, false, false, true, false, false, false, false, false, false}));
}

TEST_F(TutorialViewTest, AnIconPointsAtThePieceNearestItsGroupsMiddleAndKeepsItWhileTheIdStays) {
    Board& board = NewBoard();
    PuzzleTutorialView& view = NewView();
    // An L: five across and two up from the left end; the box's middle, (120, 60), is nearest to the
    // middle piece across, no corner.
    std::vector<Piece*> l = Row(101, 5, 0.0f, 0.0f);
    l.push_back(Hold(board.CreateBlock(101, {0.0f, Spacing})));
    l.push_back(Hold(board.CreateBlock(101, {0.0f, 2.0f * Spacing})));
    // The two pieces placed by hand are joined to the row only by this regrouping; the corner
    // piece is shared, so the group has 5 + 2 = 7 pieces.
    board.GroupGroup({});
    ASSERT_EQ(l[0]->Group()->Blocks.size(), 7u);
    view.SetUI(board.BlockGroups());
    PuzzleTutorialIcon* icon = view.Icons()[0];
    // The middle piece across, at (120, 0), is 60 from the box's middle, while the piece above the
    // corner, at (0, 60), is 120 away.
    ASSERT_EQ(icon->Target(), l[2]->GetTransform());
    EXPECT_EQ(icon->GetTransform()->Position(), l[2]->GetTransform()->Position());
    Piece* joining = Hold(board.CreateBlock(101, {-Spacing, 2.0f * Spacing}));
    // The new piece leaves the group it was given on creation before it is added to this one, so
    // that it does not belong to two. Adding it directly keeps the group's id, which a regrouping
    // might not.
    board.BlockGroups().RemoveItem(joining);
    l[0]->Group()->BlockAdd(joining);
    ASSERT_EQ(l[0]->Group()->Blocks.size(), 8u);
    // The box now runs from -60 to 240 and its middle is (90, 60), as near to the piece at 60 as
    // to the one at 120. A new search could move the arrow, so the unchanged target shows that
    // none was made.
    view.SetUI(board.BlockGroups());
    EXPECT_EQ(icon->Target(), l[2]->GetTransform())
        << "the group grew under its id: the icon keeps its piece";
}

TEST_F(TutorialViewTest, InTheBombStepIconsStandOverTheBombsOnly) {
    NewBoard();
    PuzzleTutorialView& view = NewView();
    // Bombs stand at indexes 1 and 3, between ordinary pieces, to show that an icon follows the
    // index in the list and not the count of bombs.
    const std::vector<Piece*> pieces{Row(101, 1, 0.0f, 0.0f)[0], Bomb(200.0f, 0.0f),
                                     Row(102, 1, 0.0f, 300.0f)[0], Bomb(200.0f, 300.0f)};
    view.SetUIBom(pieces);
    EXPECT_EQ(Shown(view),
              (std::vector<bool>{false, true, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(view.Icons()[3]->Target(), pieces[3]->GetTransform());
    EXPECT_EQ(view.Icons()[3]->GetTransform()->LocalPosition().z, 0.0f);
}

}  // namespace TutorialViewTests
}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "support/EngineFixture.h"
#include "ui/list/ListScrollViewLoop.h"
#include "ui/list/ScrollLoopLogic.h"

namespace UITests {
namespace {
namespace LoopingGridTests {

using Brevant::UI::ListScrollViewLoop;
using Brevant::UI::ScrollLoopLogic;

constexpr float kCell = 100.0f;

std::vector<int> records(int count) {
    std::vector<int> list(count);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// A view three cells high over a grid of four fixed columns of 100-unit cells; each cell is named after
// the record it was last filled with.
class LoopingGridTest : public TestSupport::EngineFixture {
protected:
    LoopingGridTest() {
        view = Engine::SceneObject::Create("View");
        viewRect = Engine::LayoutRect::Ensure(view);
        viewRect->SetSize(4 * kCell, 3 * kCell);
        area = view->AddComponent<Engine::ScrollArea>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Grid", view->GetTransform());
        gridRect = Engine::LayoutRect::Ensure(content);
        gridRect->SetSize(4 * kCell, 3 * kCell);
        grid = content->AddComponent<ListScrollViewLoop>();
        grid->rectGrid = gridRect;
        grid->rectScroll = viewRect;
    }

    Engine::GridLayout* fourColumns() {
        auto* layout = gridRect->GetSceneObject()->AddComponent<Engine::GridLayout>();
        layout->SetCellSize({kCell, kCell});
        layout->SetConstraint(Engine::GridConstraint::FixedColumnCount, 4);
        return layout;
    }

    // What a card screen does: set the grid up, then fill the first cells itself.
    void start(int recordCount) {
        fourColumns();
        logic.Initialize(cellTemplate, grid, records(recordCount));
        const auto fill = [](Engine::SceneObject* cell, const int& record) {
            cell->SetName(std::to_string(record));
        };
        logic.OnScrollUp = fill;
        logic.OnScrollDown = fill;
        const std::vector<Engine::SceneObject*> cells = grid->GetObjList();
        for (int k = 0; k < recordCount && k < static_cast<int>(cells.size()); ++k) {
            fill(cells[k], k);
        }
        Frames(1);
    }

    void scrollTo(float y) {
        gridRect->SetAnchoredPosition({0.0f, y});
        Frames(1);
    }

    // The records the visible cells show, in sibling order.
    std::vector<int> shown() const {
        std::vector<int> names;
        for (Engine::SceneObject* cell : grid->GetObjList()) {
            if (cell->ActiveSelf()) {
                names.push_back(std::stoi(cell->Name()));
            }
        }
        return names;
    }

    static std::vector<int> range(int first, int last) {
        std::vector<int> values(last - first + 1);
        std::iota(values.begin(), values.end(), first);
        return values;
    }

    std::shared_ptr<Engine::Template> cellTemplate = std::make_shared<Engine::Template>(
        "Cell", [](Engine::SceneObject& root) { Engine::LayoutRect::Ensure(&root)->SetSize(kCell, kCell); });
    Engine::SceneObject* view = nullptr;
    Engine::LayoutRect* viewRect = nullptr;
    Engine::ScrollArea* area = nullptr;
    Engine::LayoutRect* gridRect = nullptr;
    ListScrollViewLoop* grid = nullptr;
    ScrollLoopLogic<int> logic;
};

TEST_F(LoopingGridTest, FewerRecordsThanCellsHideTheSurplusAndNoRowMoves) {
    start(7);
    ASSERT_EQ(grid->GetObjList().size(), 20u);
    EXPECT_EQ(shown(), range(0, 6));
    scrollTo(250.0f);
    scrollTo(520.0f);
    EXPECT_EQ(shown(), range(0, 6));
    EXPECT_EQ(grid->OffPieceCount(), 0);
    EXPECT_EQ(grid->GetObjList()[0]->Name(), "0");
}

TEST_F(LoopingGridTest, ThreeRowsInOneFrameMakeThreeStepsAndScrollingBackBringsRowsToTheTop) {
    start(100);
    auto* layout = gridRect->GetSceneObject()->GetComponent<Engine::GridLayout>();
    scrollTo(3 * kCell + 1.0f);
    EXPECT_EQ(grid->OffRowCount(), 3);
    EXPECT_EQ(shown(), range(12, 31));
    EXPECT_FLOAT_EQ(layout->Padding().top, 3 * kCell);
    EXPECT_EQ(logic.Top(), 12);
    EXPECT_EQ(logic.Bottom(), 31);

    scrollTo(kCell + 1.0f);
    EXPECT_EQ(grid->OffRowCount(), 1);
    EXPECT_EQ(grid->OffPieceCount(), 4);
    EXPECT_EQ(shown(), range(4, 23));
    EXPECT_FLOAT_EQ(layout->Padding().top, kCell);
    EXPECT_EQ(logic.Top(), 4);
}

TEST_F(LoopingGridTest, TheEndOfTheDataStopsTheStepsUntilTheListScrollsBackAboveIt) {
    start(30);
    scrollTo(4 * kCell + 50.0f);
    EXPECT_TRUE(grid->IsUpMax());
    EXPECT_EQ(grid->OffRowCount(), 3);
    EXPECT_EQ(shown(), range(12, 29));
    EXPECT_EQ(logic.Bottom(), 29);
    scrollTo(5 * kCell + 50.0f);
    EXPECT_EQ(grid->OffRowCount(), 3);
    EXPECT_TRUE(grid->IsUpMax());
    scrollTo(4 * kCell);
    EXPECT_FALSE(grid->IsUpMax());
}

TEST_F(LoopingGridTest, ResettingTheScrollRestoresTheCellsButKeepsTheLineUntilTheNextFrame) {
    start(100);
    scrollTo(3 * kCell + 1.0f);
    ASSERT_EQ(grid->OffPieceCount(), 12);
    grid->ResetScroll();
    EXPECT_EQ(grid->OffPieceCount(), 0);
    EXPECT_EQ(grid->NowLine(), 3);
    EXPECT_FLOAT_EQ(gridRect->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(gridRect->GetSceneObject()->GetComponent<Engine::GridLayout>()->Padding().top, 0.0f);
    // Back in the order they were made, each still showing the record it was filled with last.
    std::vector<int> expected = range(20, 31);
    const std::vector<int> unmoved = range(12, 19);
    expected.insert(expected.end(), unmoved.begin(), unmoved.end());
    EXPECT_EQ(shown(), expected);
    Frames(1);
    EXPECT_EQ(grid->NowLine(), 0);
    EXPECT_EQ(shown(), expected);
}

TEST_F(LoopingGridTest, TheScrollBarMapsOntoTheScrollRangeAndClampsItsValue) {
    start(100);
    area->SetContent(gridRect);
    grid->ScrollBar();
    const float range = 25 * kCell - 3 * kCell;
    for (const auto& [value, y] :
         {std::pair{1.0f, 0.0f}, std::pair{0.0f, range}, std::pair{0.25f, 0.75f * range},
          std::pair{1.5f, 0.0f}, std::pair{-2.0f, range}}) {
        grid->SetScrollBar(value);
        EXPECT_FLOAT_EQ(gridRect->AnchoredPosition().y, y) << value;
    }
}

TEST_F(LoopingGridTest, InitialisingAgainReplacesTheCells) {
    start(100);
    scrollTo(2 * kCell + 1.0f);
    logic.Initialize(cellTemplate, grid, records(50));
    EXPECT_EQ(grid->GetObjList().size(), 20u);
    EXPECT_EQ(grid->OffPieceCount(), 0);
    EXPECT_EQ(logic.Bottom(), 19);
    EXPECT_EQ(grid->iDataNum, 50);
}

TEST_F(LoopingGridTest, AColumnLayoutTakesItsPitchFromTheCellsPreferredHeight) {
    auto* column = gridRect->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    column->SetSpacing(10.0f);
    const auto sized = std::make_shared<Engine::Template>("Row", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(kCell, 20.0f);
        root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(kCell, 65.0f);
    });
    ASSERT_TRUE(grid->InitScrollLoop(sized, nullptr, nullptr));
    EXPECT_EQ(grid->LayoutMode(), ListScrollViewLoop::EnumLayoutMode::Vertical);
    EXPECT_FLOAT_EQ(grid->RowPitch(), 75.0f);
    EXPECT_EQ(grid->MadeCellCount(), 6);  // four rows in the view, two more
}

TEST_F(LoopingGridTest, AGridWithoutALayoutGroupOrFixedColumnsRefusesSetUp) {
    EXPECT_FALSE(grid->InitScrollLoop(cellTemplate, nullptr, nullptr));
    fourColumns()->SetConstraint(Engine::GridConstraint::Flexible);
    EXPECT_FALSE(grid->InitScrollLoop(cellTemplate, nullptr, nullptr));
    EXPECT_TRUE(grid->GetObjList().empty());
    EXPECT_FALSE(grid->IsScrolling());
    Frames(1);
}

}  // namespace LoopingGridTests
}  // namespace
}  // namespace UITests

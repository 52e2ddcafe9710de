// The recycled lists' frames, each beside a frame that moves the same rectangles directly in the same run:
// - a fling of 50 rows in one frame through a 9-row pool over 1,000 rows (forth, then back);
// - 1,000 frames scrolling a 4-column grid over 500 cards down and up again, a row pitch every 8 frames.
// Neither list should make a scene object while it scrolls ("objects_made").
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/layout/GridLayout.h"
#include "engine/loop/Loop.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "support/HeadlessRun.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"
#include "ui/list/ListScrollViewLoop.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/list/ScrollLoopLogic.h"

namespace {

using Run = BenchSupport::HeadlessRun;

constexpr float kFrame = 1.0f / 60.0f;
// Row height and pitch of the fling benches: a view 300 high shows six rows, so a pool of nine has
// three to spare.
constexpr float kRow = 50.0f;
constexpr float kCell = 100.0f;
// Must be even for gridOffset to climb and descend evenly. One benchmark iteration covers all of
// these frames, so a reported time of 1 ms means 1 µs per frame.
constexpr int kGridFrames = 1000;

std::shared_ptr<Engine::Template> rowTemplate(float size) {
    // The size is captured by value because the template outlives this call.
    return std::make_shared<Engine::Template>("Row", [size](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(size, size);
        root.AddComponent<Brevant::UI::ScrollListItemBase>();
    });
}

// Returns the content rather than the view, since the benches move and fill the content. The view
// is still reachable as its parent rectangle.
Engine::LayoutRect* scrollView(float width, float height) {
    Engine::SceneObject* view = Engine::SceneObject::Create("View");
    Engine::LayoutRect::Ensure(view)->SetSize(width, height);
    auto* area = view->AddComponent<Engine::ScrollArea>();
    area->SetMovement(Engine::ScrollMovement::Unrestricted);
    Engine::LayoutRect* content =
        Engine::LayoutRect::Ensure(Engine::SceneObject::Create("Content", view->GetTransform()));
    content->SetSize(width, height);
    area->SetContent(content);
    return content;
}

void reportObjectsMade(benchmark::State& state, size_t before) {
    // The net change over the whole run, not per iteration: an object made and destroyed in
    // between does not show. Each count becomes a double before the subtraction, so a drop gives a
    // negative number instead of wrapping around.
    state.counters["objects_made"] =
        static_cast<double>(Engine::SceneObject::AllLoaded().size()) - static_cast<double>(before);
}

// The distance of the fling: forth 50 rows, then back.
float flingTarget(int iteration) {
    // Even iterations go to 2,600 and odd ones to 100, which are rows 52 and 2, so each move
    // between them is exactly 50 rows.
    return (iteration % 2 == 0) ? 50 * kRow + 100.0f : 100.0f;
}

void BM_FlingMovingRowsDirectly(benchmark::State& state) {
    Run run;
    Engine::LayoutRect* content = scrollView(400.0f, 300.0f);
    // As tall as the 1,000 rows that the recycling list is started with.
    content->SetSize(400.0f, 1000 * kRow);
    std::vector<Engine::LayoutRect*> rows;
    for (int i = 0; i < 9; ++i) {
        rows.push_back(Engine::LayoutRect::Ensure(rowTemplate(kRow)->Instantiate(content->GetTransform())));
    }
    Engine::Loop::StepFrames(1, kFrame);
    const size_t before = Engine::SceneObject::AllLoaded().size();
    int iteration = 0;
    for (auto _ : state) {
        const float y = flingTarget(iteration++);
        content->SetAnchoredPosition({0.0f, y});
        const int first = static_cast<int>(y / kRow);
        // Fifty shifts over nine rows, each with one move and one item update: rows 0 to 4 are
        // touched six times, the others five.
        for (int shift = 0; shift < 50; ++shift) {
            Engine::LayoutRect* row = rows[shift % rows.size()];
            row->SetAnchoredPosition({0.0f, -static_cast<float>(first + shift % 9) * kRow});
            row->GetSceneObject()->GetComponent<Brevant::UI::ScrollListItemBase>()->UpdateItem(first + shift);
        }
        Engine::Loop::StepFrames(1, kFrame);
    }
    reportObjectsMade(state, before);
}
BENCHMARK(BM_FlingMovingRowsDirectly);

void BM_FlingThroughRecyclingList(benchmark::State& state) {
    Run run;
    Engine::LayoutRect* content = scrollView(400.0f, 300.0f);
    Engine::SceneObject* object = content->GetSceneObject();
    auto* scroll = object->AddComponent<Brevant::UI::InfiniteScroll>();
    scroll->itemPrototype = rowTemplate(kRow);
    auto* controller = object->AddComponent<Brevant::UI::ItemControllerLimited>();
    auto* list = object->AddComponent<Brevant::UI::CommonUIList>();
    list->infiniteScroll = scroll;
    list->itemControllerLimited = controller;
    // The list, its scroll and its controller are linked before this frame, so no frame steps them
    // half wired.
    Engine::Loop::StepFrames(1, kFrame);
    list->StartList(1000);
    // Starts from the near end of the fling, so that the first iteration also travels 50 rows,
    // from 100 to 2,600.
    content->SetAnchoredPosition({0.0f, 100.0f});
    Engine::Loop::StepFrames(1, kFrame);
    // Counted after the set-up frames, so that objects made while the list starts are left out.
    const size_t before = Engine::SceneObject::AllLoaded().size();
    int iteration = 0;
    for (auto _ : state) {
        content->SetAnchoredPosition({0.0f, flingTarget(iteration++)});
        Engine::Loop::StepFrames(1, kFrame);
    }
    reportObjectsMade(state, before);
}
BENCHMARK(BM_FlingThroughRecyclingList);

// Down the grid for the first half of the frames, up again for the second.
float gridOffset(int frame) {
    // Each frame moves 12.5, so a row of 100 passes every 8 frames. Frame 500 is the peak at
    // 6,250, and frame 999 is back at 12.5, within the first row, ready for the next iteration to
    // begin at 0.
    const int step = frame < kGridFrames / 2 ? frame : kGridFrames - frame;
    return static_cast<float>(step) * kCell / 8.0f;
}

Engine::GridLayout* fourColumns(Engine::LayoutRect* grid) {
    auto* layout = grid->GetSceneObject()->AddComponent<Engine::GridLayout>();
    layout->SetCellSize({kCell, kCell});
    layout->SetConstraint(Engine::GridConstraint::FixedColumnCount, 4);
    return layout;
}

// Both grid benches refill through here, so a recycled cell costs them the same update. The cell
// must carry the item component that rowTemplate adds, as the lookup is not checked.
void refill(Engine::Transform* cell, int card) {
    cell->GetSceneObject()->GetComponent<Brevant::UI::ScrollListItemBase>()->UpdateItem(card);
}

void BM_GridMovingCellsDirectly(benchmark::State& state) {
    Run run;
    Engine::LayoutRect* grid = scrollView(4 * kCell, 3 * kCell);
    Engine::GridLayout* layout = fourColumns(grid);
    const auto cell = rowTemplate(kCell);
    // Five rows of four, where the view shows three. The literals 19 and 20 below depend on this
    // count.
    for (int i = 0; i < 20; ++i) {
        cell->Instantiate(grid->GetTransform());
    }
    grid->SetSize(4 * kCell, 125 * kCell);
    Engine::Loop::StepFrames(1, kFrame);
    const size_t before = Engine::SceneObject::AllLoaded().size();
    for (auto _ : state) {
        // Rows of cells moved from the top to the bottom so far. Restarting at 0 is right because
        // the last frame of the previous iteration has already brought every row back.
        int rowsOff = 0;
        for (int frame = 0; frame < kGridFrames; ++frame) {
            const float y = gridOffset(frame);
            grid->SetAnchoredPosition({0.0f, y});
            const int line = static_cast<int>(y / kCell);
            // Going down, the first child is taken four times, since each move to the end brings
            // the next one to the front. With no row off yet, the moved cells get cards 20 to 23,
            // the ones after the 20 laid out.
            for (; rowsOff < line; ++rowsOff) {
                for (int k = 0; k < 4; ++k) {
                    Engine::Transform* moved = grid->GetTransform()->GetChild(0);
                    moved->SetAsLastSibling();
                    refill(moved, 20 + rowsOff * 4 + k);
                }
            }
            // Going up, the last child moves to the front, so the cards are dealt in reverse: with
            // one row off, they are 3, 2, 1, 0, which leaves the row reading 0 to 3.
            for (; rowsOff > line; --rowsOff) {
                for (int k = 0; k < 4; ++k) {
                    Engine::Transform* moved = grid->GetTransform()->GetChild(19);
                    moved->SetAsFirstSibling();
                    refill(moved, (rowsOff - 1) * 4 + 3 - k);
                }
            }
            Engine::LayoutPadding padding = layout->Padding();
            // Stands in for the rows taken off the top; without it the remaining cells would jump
            // up a row at each move. At the peak, 62 rows off give 6,200 of padding under an
            // offset of 6,250.
            padding.top = static_cast<float>(rowsOff) * kCell;
            layout->SetPadding(padding);
            Engine::Loop::StepFrames(1, kFrame);
        }
    }
    reportObjectsMade(state, before);
}
BENCHMARK(BM_GridMovingCellsDirectly)->Unit(benchmark::kMillisecond);

void BM_GridThroughLoopingGrid(benchmark::State& state) {
    Run run;
    Engine::LayoutRect* grid = scrollView(4 * kCell, 3 * kCell);
    fourColumns(grid);
    auto* loop = grid->GetSceneObject()->AddComponent<Brevant::UI::ListScrollViewLoop>();
    loop->rectGrid = grid;
    // The view that scrollView made around the grid.
    loop->rectScroll = grid->ParentRect();
    Brevant::UI::ScrollLoopLogic<int> logic;
    std::vector<int> cards(500);
    // Each card is its own index, so refill receives card numbers of the same kind as those the
    // direct bench computes.
    std::iota(cards.begin(), cards.end(), 0);
    logic.Initialize(rowTemplate(kCell), loop, cards);
    // One fill serves both directions.
    const auto fill = [](Engine::SceneObject* cell, const int& card) { refill(cell->GetTransform(), card); };
    logic.OnScrollUp = fill;
    logic.OnScrollDown = fill;
    Engine::Loop::StepFrames(1, kFrame);
    const size_t before = Engine::SceneObject::AllLoaded().size();
    for (auto _ : state) {
        for (int frame = 0; frame < kGridFrames; ++frame) {
            grid->SetAnchoredPosition({0.0f, gridOffset(frame)});
            Engine::Loop::StepFrames(1, kFrame);
        }
    }
    reportObjectsMade(state, before);
}
BENCHMARK(BM_GridThroughLoopingGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

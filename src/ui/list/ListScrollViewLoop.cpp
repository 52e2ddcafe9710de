/*
 * Scrolls a long list through a fixed pool of cells by reordering the grid's children.
 * InitScrollLoop reads the columns and row pitch from the layout, builds the pool and turns
 * updating on. From then on OnUpdate hides the cells beyond the data, sizes the grid for all
 * records and compares the scroll position with the last row line, moving a row of cells for each
 * line crossed. iOffPieceCounter counts the cells moved off the top and iOffCounter the rows;
 * writePadding turns the rows into top padding. The owner sets iDataNum and fills the cells in the
 * callbacks.
 */
#include "ui/list/ListScrollViewLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/LayoutQuery.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/log/Debug.h"

namespace Brevant::UI {

bool ListScrollViewLoop::InitScrollLoop(const std::shared_ptr<Engine::Template>& cell,
                                        ListScrollViewLoopPiece::Moved onUp,
                                        ListScrollViewLoopPiece::Moved onDown) {
    if (!rectGrid || !rectScroll || !cell) {
        Debug::LogError("ListScrollViewLoop needs its grid, its scroll view and a cell template", this);
        return false;
    }
    // The first cell gives the template's size; the rest follow once the pool's size is known.
    Engine::SceneObject* first = cell->Instantiate(rectGrid->GetTransform());
    if (!readLayout(*Engine::LayoutRect::Ensure(first))) {
        // Unparented as well as destroyed, so that a refused call leaves no child behind in the
        // grid.
        Engine::Destroy(first);
        first->GetTransform()->SetParent(nullptr, false);
        Debug::LogError("ListScrollViewLoop needs a grid layout with a fixed column count or a column layout",
                        this);
        return false;
    }
    v2ScrollSize = rectScroll->Size();
    v2StartSize = rectGrid->Size();
    v2StartPosition = rectGrid->AnchoredPosition();
    // Whole rows that fit, rounded down: a view 500 high with a pitch of 120 gives 4. The two
    // extra rows cover rows partly in view, so 3 columns make 3 * (4 + 2) = 18 cells. readLayout
    // has already refused a pitch of 0, which would break this division.
    iListLowNum = static_cast<int>(v2ScrollSize.y / fLowSize);
    iMakedObjNum = iConstantCount * (iListLowNum + 2);
    makeCells(cell, first, onUp, onDown);
    rectGrid->SetSize(v2StartSize.x,
                      fLowSize * static_cast<float>(iListLowNum + 1) + rectPadding.top + rectPadding.bottom);
    isScroll = true;
    return true;
}

// Takes columns, padding and row pitch from the layout; a grid layout wins over a column layout.
// False means no usable layout or a pitch that is not above 0.
bool ListScrollViewLoop::readLayout(const Engine::LayoutRect& cellRect) {
    gridLayout = rectGrid->GetComponent<Engine::GridLayout>();
    verticalLayout = rectGrid->GetComponent<Engine::ColumnLayout>();
    if (gridLayout) {
        if (gridLayout->Constraint() != Engine::GridConstraint::FixedColumnCount) {
            return false;
        }
        enumLayoutMode = EnumLayoutMode::Grid;
        iConstantCount = gridLayout->ConstraintCount();
        rectPadding = gridLayout->Padding();
        fLowSize = gridLayout->CellSize().y + gridLayout->Spacing().y;
    } else if (verticalLayout) {
        enumLayoutMode = EnumLayoutMode::Vertical;
        iConstantCount = 1;
        rectPadding = verticalLayout->Padding();
        // A column layout has no cell size to read, so the pitch is measured on the first cell:
        // its preferred height when it carries layout elements, with a negative one taken as 0,
        // otherwise the height of its rectangle.
        const float preferred =
            Engine::LayoutQuery::SizesOf(cellRect, Engine::LayoutRect::kVertical).preferred;
        const bool hasElement = !cellRect.LayoutElements().empty();
        fLowSize = (hasElement ? std::max(preferred, 0.0f) : cellRect.Height()) + verticalLayout->Spacing();
    } else {
        return false;
    }
    // Kept apart because writePadding overwrites rectPadding.top; the padding is worked out afresh
    // from this base each time, so it does not drift.
    iPaddingTop = static_cast<int>(rectPadding.top);
    return fLowSize > 0.0f;
}

void ListScrollViewLoop::makeCells(const std::shared_ptr<Engine::Template>& cell, Engine::SceneObject* first,
                                   const ListScrollViewLoopPiece::Moved& onUp,
                                   const ListScrollViewLoopPiece::Moved& onDown) {
    // This forgets the old cells without destroying them; DeleteChild has to run first when a pool
    // is built again.
    transListObj.clear();
    for (int i = 0; i < iMakedObjNum; ++i) {
        Engine::SceneObject* object = i == 0 ? first : cell->Instantiate(rectGrid->GetTransform());
        Engine::Transform* transform = object->GetTransform();
        transform->SetLocalPosition(Engine::Vec3{});
        transform->SetLocalScale(Engine::Vec3::One());
        auto* piece = object->GetComponent<ListScrollViewLoopPiece>();
        if (!piece) {
            piece = object->AddComponent<ListScrollViewLoopPiece>();
        }
        piece->SetScrollView(this);
        piece->onScrollUp = onUp;
        piece->onScrollDown = onDown;
        transListObj.emplace_back(transform);
    }
}

// Lists the grid's children in sibling order, top cell first, which differs from the creation
// order in transListObj once rows have moved.
std::vector<Engine::SceneObject*> ListScrollViewLoop::GetObjList() const {
    std::vector<Engine::SceneObject*> cells;
    if (rectGrid) {
        for (Engine::Transform* child : rectGrid->GetTransform()->Children()) {
            cells.push_back(child->GetSceneObject());
        }
    }
    return cells;
}

float ListScrollViewLoop::ScrollBar() {
    gridMaxSizeY = static_cast<float>(rowsOfData()) * fLowSize - v2ScrollSize.y - rectPadding.bottom +
                   static_cast<float>(iPaddingTop);
    Engine::ScrollArea* area = scrollArea();
    return area ? area->NormalizedPosition().y : 1.0f;
}

void ListScrollViewLoop::SetScrollBar(float value) {
    if (!rectGrid) {
        return;
    }
    // Turns the bar's value into a distance down the list: with a range of 700, a value of 0.25
    // gives y = 0.75 * 700 = 525. The range is 0 until ScrollBar has run, and it follows a new
    // iDataNum only when ScrollBar runs again.
    const float y = std::clamp(1.0f - value, 0.0f, 1.0f) * gridMaxSizeY;
    rectGrid->SetAnchoredPosition({rectGrid->AnchoredPosition().x, y});
}

void ListScrollViewLoop::ResetScroll() {
    iOffCounter = 0;
    writePadding();
    for (int i = 0; i < static_cast<int>(transListObj.size()); ++i) {
        if (transListObj[i]) {
            // Brings the cells back to creation order. After DeleteChild the list is empty and
            // nothing is moved.
            transListObj[i]->SetSiblingIndex(i);
        }
    }
    if (rectGrid) {
        rectGrid->SetAnchoredPosition(v2StartPosition);
    }
    if (Engine::ScrollArea* area = scrollArea()) {
        area->StopMovement();
    }
    // At 0 this also keeps followScroll from stepping up when it next sees the position jump back
    // to the start.
    iOffPieceCounter = 0;
}

void ListScrollViewLoop::DeleteChild() {
    std::vector<Engine::SceneObject*> cells = GetObjList();
    // Taken out of the grid at once, so that cells made next do not meet them before they are freed.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Engine::Destroy(*it);
        (*it)->GetTransform()->SetParent(nullptr, false);
    }
    transListObj.clear();
}

void ListScrollViewLoop::SetChildToBottom(Engine::Transform* cell) {
    if (cell) {
        cell->SetAsLastSibling();
        ++iOffPieceCounter;
    }
}

void ListScrollViewLoop::ClearCallbacks() {
    for (const Engine::Ref<Engine::Transform>& cell : transListObj) {
        if (auto* piece = cell ? cell->GetSceneObject()->GetComponent<ListScrollViewLoopPiece>() : nullptr) {
            piece->onScrollUp = nullptr;
            piece->onScrollDown = nullptr;
        }
    }
}

void ListScrollViewLoop::OnUpdate() {
    if (!isScroll || !rectGrid) {
        return;
    }
    hideSurplusCells();
    fitGridHeight();
    followScroll();
}

// With fewer records than cells no row has to leave the top, so the row offset is held at 0. For
// 18 cells and 5 records, the first 5 cells made stay active and the other 13 are hidden.
void ListScrollViewLoop::hideSurplusCells() {
    if (iDataNum >= iMakedObjNum) {
        return;
    }
    for (int k = 0; k < static_cast<int>(transListObj.size()); ++k) {
        if (transListObj[k]) {
            transListObj[k]->GetSceneObject()->SetActive(k < iDataNum);
        }
    }
    iOffCounter = 0;
}

void ListScrollViewLoop::fitGridHeight() {
    // The height covers all records, not just the pool, so that the scroll range matches the whole
    // list; it is at least the view's height. With 3 columns, 10 records count as 4 rows.
    const float height =
        std::max(static_cast<float>(rowsOfData()) * fLowSize + rectPadding.bottom, v2ScrollSize.y);
    if (rectGrid->Height() != height) {
        rectGrid->SetSizeAlong(Engine::LayoutRect::kVertical, height);
    }
}

void ListScrollViewLoop::followScroll() {
    const float y = rectGrid->AnchoredPosition().y;
    if (isUpMax && fUpMaxPosY - y > 0.0f) {
        isUpMax = false;
    }
    const int line = static_cast<int>(y / fLowSize);
    const int n = line - iNowLine;
    if (n >= 1 && ((y > 0.0f && iOffPieceCounter <= iDataNum) || (y < 0.0f && iOffPieceCounter >= 1))) {
        for (int i = 0; i < n; ++i) {
            stepDown(y);
        }
    }
    if (n < 0 && iOffPieceCounter >= 1 && iOffCounter > line) {
        for (int i = 0; i < iNowLine - line; ++i) {
            stepUp();
        }
    }
    iNowLine = line;
}

void ListScrollViewLoop::stepDown(float y) {
    // The sum is the index of the next record to show; at iDataNum or above, none is left.
    // fUpMaxPosY keeps the position where this first happened, and followScroll clears isUpMax
    // once y falls below it.
    if (iMakedObjNum + iOffPieceCounter >= iDataNum) {
        if (!isUpMax) {
            fUpMaxPosY = y;
        }
        isUpMax = true;
        return;
    }
    ++iOffCounter;
    const std::vector<Engine::Transform*>& children = rectGrid->GetTransform()->Children();
    const int count = std::min(iConstantCount, static_cast<int>(children.size()));
    // Copied first, because SetAsLastSibling reorders the very children being walked.
    listTransChangeObject.assign(children.begin(), children.begin() + count);
    for (Engine::Transform* cell : listTransChangeObject) {
        Engine::SceneObject* object = cell->GetSceneObject();
        object->SetActive(true);
        cell->SetAsLastSibling();
        // Tested before the counter grows, so the sum is this cell's own record index. With 18
        // cells, 20 records and 3 columns, the first step gives the cells 18, 19 and 20, and the
        // third is hidden. It is still counted and reported, so that rows stay whole.
        if (iMakedObjNum + iOffPieceCounter >= iDataNum) {
            object->SetActive(false);
        }
        ++iOffPieceCounter;
        if (auto* piece = object->GetComponent<ListScrollViewLoopPiece>(); piece && piece->onScrollUp) {
            piece->onScrollUp(object);
        }
    }
    writePadding();
}

void ListScrollViewLoop::stepUp() {
    iOffCounter = std::max(0, iOffCounter - 1);
    if (iOffPieceCounter != 0) {
        const std::vector<Engine::Transform*>& children = rectGrid->GetTransform()->Children();
        const int count = std::min(iConstantCount, static_cast<int>(children.size()));
        // Taken from the last child backwards, each going to the front, so the row keeps its
        // order: A B C D E F with 3 columns becomes D E F A B C.
        listTransChangeObject.assign(children.rbegin(), children.rbegin() + count);
        for (Engine::Transform* cell : listTransChangeObject) {
            Engine::SceneObject* object = cell->GetSceneObject();
            object->SetActive(true);
            cell->SetAsFirstSibling();
            // Lowered before the callback, since ScrollLoopLogic reads OffPieceCount there to
            // learn which record the cell held.
            iOffPieceCounter = std::max(0, iOffPieceCounter - 1);
            if (auto* piece = object->GetComponent<ListScrollViewLoopPiece>(); piece && piece->onScrollDown) {
                piece->onScrollDown(object);
            }
        }
    }
    writePadding();
}

void ListScrollViewLoop::writePadding() {
    // With a base of 10 and a pitch of 120, two rows off the top give 10 + 240 = 250, the space
    // those rows took.
    rectPadding.top =
        static_cast<float>(iPaddingTop + static_cast<int>(static_cast<float>(iOffCounter) * fLowSize));
    if (Engine::LayoutGroup* group = layoutGroup()) {
        group->SetPadding(rectPadding);
    }
}

Engine::LayoutGroup* ListScrollViewLoop::layoutGroup() const {
    if (gridLayout) {
        return gridLayout.Get();
    }
    return verticalLayout.Get();
}

Engine::ScrollArea* ListScrollViewLoop::scrollArea() const {
    return rectScroll ? rectScroll->GetComponent<Engine::ScrollArea>() : nullptr;
}

int ListScrollViewLoop::rowsOfData() const {
    // Rounds up so that a part-filled last row counts, and gives 0 rather than dividing by a
    // column count of 0.
    return iConstantCount > 0 ? (iDataNum + iConstantCount - 1) / iConstantCount : 0;
}

}  // namespace Brevant::UI

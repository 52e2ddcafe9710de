/*
 * Keeps a window, iTop to iBottom, over a list of records in step with the cells of a looping
 * grid. Initialize builds the pool, hands it callbacks and sets the window; UpdateData then fills
 * the cells in view. After that the grid reports each moved cell, and movedToBottom or movedToTop
 * shifts the window and has the screen fill that cell.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/list/ListScrollViewLoop.h"

namespace Brevant::UI {

// Binds a list of records to a looping grid: it keeps the indices of the records shown by the first and
// the last filled cell and asks the screen to fill a cell whenever the cell changes place.
template <class T>
class ScrollLoopLogic {
public:
    using Fill = std::function<void(Engine::SceneObject*, const T&)>;

    // Fills a cell that moved to the bottom, and also each cell in view when UpdateData runs, so
    // it must be set before that call.
    Fill OnScrollUp;
    Fill OnScrollDown;

    ScrollLoopLogic() = default;
    // The grid's callbacks hold this object's address, so a copy would not be the one they reach.
    ScrollLoopLogic(const ScrollLoopLogic&) = delete;
    ScrollLoopLogic& operator=(const ScrollLoopLogic&) = delete;
    // The grid's cells call back into this logic; they are told to stop when it goes first.
    ~ScrollLoopLogic() {
        if (scrolLoop) {
            scrolLoop->ClearCallbacks();
        }
    }

    void Initialize(const std::shared_ptr<Engine::Template>& cell, ListScrollViewLoop* grid,
                    std::vector<T> list) {
        if (init) {
            Reset();
        }
        if (!grid) {
            return;
        }
        grid->InitScrollLoop(
            cell, [this](Engine::SceneObject* moved) { movedToBottom(moved); },
            [this](Engine::SceneObject* moved) { movedToTop(moved); });
        // Set before ReInitData, which reads the pool's size from the grid and gives it the record
        // count.
        scrolLoop = grid;
        ReInitData(std::move(list));
        CheckDataToObject();
        init = true;
    }

    void ReInitData(std::vector<T> list) {
        dataList = std::move(list);
        iTop = 0;
        const int cells = scrolLoop ? scrolLoop->MadeCellCount() : 0;
        // The last filled cell's record: 18 cells and 20 records give 17, 5 records give 4, and an
        // empty list gives -1.
        iBottom = std::min(cells, size()) - 1;
        if (scrolLoop) {
            scrolLoop->iDataNum = size();
        }
    }

    // Refills in place and leaves the window and the grid's iDataNum alone; the grid learns a new
    // length from Expand or ReInitData.
    void UpdateData(std::vector<T> list) {
        dataList = std::move(list);
        if (!OnScrollUp || !scrolLoop) {
            return;
        }
        const std::vector<Engine::SceneObject*> cells = scrolLoop->GetObjList();
        for (int k = 0; iTop + k <= iBottom && k < static_cast<int>(cells.size()); ++k) {
            if (iTop + k < 0 || iTop + k >= size()) {
                continue;
            }
            cells[k]->SetActive(true);
            OnScrollUp(cells[k], dataList[iTop + k]);
        }
    }

    // Changes the length without refilling cells or moving the window, so the scroll position is
    // kept.
    void Expand(std::vector<T> list) {
        dataList = std::move(list);
        if (scrolLoop) {
            scrolLoop->iDataNum = size();
        }
    }

    void Empty() {
        if (!dataList.empty()) {
            Reset();
        }
    }

    void Reset() {
        if (scrolLoop) {
            scrolLoop->DeleteChild();
            scrolLoop->ResetScroll();
        }
    }

    // Moves the grid alone; iTop and iBottom return to the start through ReInitData.
    void ResetScroll() {
        if (scrolLoop) {
            scrolLoop->ResetScroll();
        }
    }

    // Hides the cells no record reaches.
    void CheckDataToObject() {
        if (!scrolLoop) {
            return;
        }
        const std::vector<Engine::SceneObject*> cells = scrolLoop->GetObjList();
        for (int k = size(); k < static_cast<int>(cells.size()); ++k) {
            cells[k]->SetActive(false);
        }
    }

    const std::vector<T>& DataList() const { return dataList; }
    int Top() const { return iTop; }
    int Bottom() const { return iBottom; }
    bool IsInitialized() const { return init; }

private:
    int size() const { return static_cast<int>(dataList.size()); }

    void movedToBottom(Engine::SceneObject* cell) {
        // Counts hidden cells too, while iBottom stops at the last record. With 18 cells, 20
        // records and 3 columns, one row down gives iTop 3 and iBottom 19.
        ++iTop;
        if (iBottom >= size() - 1) {
            return;
        }
        ++iBottom;
        if (OnScrollUp) {
            OnScrollUp(cell, dataList[iBottom]);
        }
    }

    void movedToTop(Engine::SceneObject* cell) {
        --iTop;
        if (iTop < 0) {
            iTop = 0;
            return;
        }
        // The sum is the index the cell had at the bottom. iBottom drops only if a record was
        // there: going back in that example, the indices are 20, 19 and 18, so iBottom goes from
        // 19 to 17.
        if (scrolLoop && scrolLoop->MadeCellCount() + scrolLoop->OffPieceCount() <= size() - 1) {
            --iBottom;
        }
        if (OnScrollDown && iTop < size()) {
            OnScrollDown(cell, dataList[iTop]);
        }
    }

    Engine::Ref<ListScrollViewLoop> scrolLoop;
    std::vector<T> dataList;
    bool init = false;
    int iTop = 0;
    int iBottom = 0;
};

}  // namespace Brevant::UI

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Component.h"
#include "ui/list/ListScrollViewLoopPiece.h"

namespace Engine {
class ColumnLayout;
class GridLayout;
class LayoutRect;
class SceneObject;
class ScrollArea;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::UI {

// A vertical grid of cards that scrolls through a pool of cells just large enough for the view and two
// rows more. A row that scrolls off the top moves to the bottom (and back when scrolling up) by its
// sibling order, and the top padding grows by a row pitch so that the cells left do not jump.
class ListScrollViewLoop : public Engine::Component {
public:
    enum class EnumLayoutMode { Grid = 0, Vertical = 1 };

    // The grid content, carrying a grid layout with a fixed column count or a column layout.
    Engine::Ref<Engine::LayoutRect> rectGrid;
    // The scroll view: its scroll area and its visible size.
    Engine::Ref<Engine::LayoutRect> rectScroll;

    int iDataNum = 0;

    // Makes the pool; refused with a logged error, and nothing made, when the grid has no layout group
    // to take the columns and the row pitch from.
    bool InitScrollLoop(const std::shared_ptr<Engine::Template>& cell, ListScrollViewLoopPiece::Moved onUp,
                        ListScrollViewLoopPiece::Moved onDown);
    std::vector<Engine::SceneObject*> GetObjList() const;
    // 1 at the top, 0 at the bottom. Reading also measures the range that writing maps onto.
    float ScrollBar();
    void SetScrollBar(float value);
    void ResetScroll();
    void DeleteChild();
    void SetChildToBottom(Engine::Transform* cell);
    // Drops every cell's callbacks, for an owner that goes away before the grid.
    void ClearCallbacks();

    int MadeCellCount() const { return iMakedObjNum; }
    int OffPieceCount() const { return iOffPieceCounter; }
    int OffRowCount() const { return iOffCounter; }
    int ConstantCount() const { return iConstantCount; }
    float RowPitch() const { return fLowSize; }
    EnumLayoutMode LayoutMode() const { return enumLayoutMode; }
    bool IsScrolling() const { return isScroll; }
    bool IsUpMax() const { return isUpMax; }
    int NowLine() const { return iNowLine; }

protected:
    void OnUpdate() override;

private:
    bool readLayout(const Engine::LayoutRect& cellRect);
    void makeCells(const std::shared_ptr<Engine::Template>& cell, Engine::SceneObject* first,
                   const ListScrollViewLoopPiece::Moved& onUp, const ListScrollViewLoopPiece::Moved& onDown);
    void hideSurplusCells();
    void fitGridHeight();
    void followScroll();
    void stepDown(float y);
    void stepUp();
    void writePadding();
    Engine::LayoutGroup* layoutGroup() const;
    Engine::ScrollArea* scrollArea() const;
    int rowsOfData() const;

    std::vector<Engine::Ref<Engine::Transform>> transListObj;
    std::vector<Engine::Transform*> listTransChangeObject;
    Engine::Vec2 v2StartSize;
    Engine::Vec2 v2StartPosition;
    Engine::Vec2 v2ScrollSize;
    int iMakedObjNum = 0;
    int iOffPieceCounter = 0;
    int iOffCounter = 0;
    float fLowSize = 0.0f;
    EnumLayoutMode enumLayoutMode = EnumLayoutMode::Grid;
    int iConstantCount = 1;
    int iListLowNum = 0;
    Engine::LayoutPadding rectPadding;
    int iPaddingTop = 0;
    Engine::Ref<Engine::GridLayout> gridLayout;
    Engine::Ref<Engine::ColumnLayout> verticalLayout;
    bool isScroll = false;
    float gridMaxSizeY = 0.0f;
    int iNowLine = 0;
    bool isUpMax = false;
    float fUpMaxPosY = 0.0f;
};

}  // namespace Brevant::UI

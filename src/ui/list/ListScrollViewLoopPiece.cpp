/*
 * Hands the cell's own transform to its grid, which moves it last and counts it.
 */
#include "ui/list/ListScrollViewLoopPiece.h"

#include "engine/scene/SceneObject.h"
#include "ui/list/ListScrollViewLoop.h"

namespace Brevant::UI {

void ListScrollViewLoopPiece::SetChildToBottom() {
    if (scrollViewLoop) {
        scrollViewLoop->SetChildToBottom(GetTransform());
    }
}

}  // namespace Brevant::UI

#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

class ListScrollViewLoop;

// On each cell of a looping grid: what to do when the cell moves to the bottom or back to the top.
class ListScrollViewLoopPiece : public Engine::Component {
public:
    using Moved = std::function<void(Engine::SceneObject*)>;

    Moved onScrollUp;
    Moved onScrollDown;
    Engine::Ref<ListScrollViewLoop> scrollViewLoop;

    void SetScrollView(ListScrollViewLoop* grid) { scrollViewLoop = grid; }
    void SetChildToBottom();
};

}  // namespace Brevant::UI

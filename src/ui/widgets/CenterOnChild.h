#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Brevant::UI {

// Snaps a horizontally scrolling row so that one of its children sits in the middle, and steps one
// child back or forward. The scrolling content moves opposite to the centred child's place in the row.
class CenterOnChild : public Engine::Component {
public:
    using OnFinish = std::function<void()>;

    // Takes the content's children as they stand; the centre goes back to the first.
    void Initialize();
    // Index outside the row: nothing. onFinished follows every move.
    void CenterOn(int index);
    void CenterOnBack() { CenterOn(centeredIndex - 1); }
    void CenterOnNext() { CenterOn(centeredIndex + 1); }
    int CenteredIndex() const { return centeredIndex; }
    int Count() const;

    Engine::Transform* content = nullptr;
    Engine::Transform* grid = nullptr;
    OnFinish onFinished;

private:
    int centeredIndex = 0;
};

}  // namespace Brevant::UI
